/*
 * Lets a test drive a forklift without the real HUD. The test sets the fields of TestControls, the
 * forklift reads them through IForkliftControls while frames run, and the test then looks at the
 * speed, the tines or the time taken.
 */
#pragma once

#include <set>

#include "content/forklift/forklift_template.h"
#include "engine/physics/collider.h"
#include "forklift/forklift_controller.h"
#include "levels/camera/camera_gate.h"
#include "player/player_data_manager.h"
#include "support/test_run.h"

namespace hn {

/// The HUD as a forklift and a camera see it, worked by a test.
class TestControls : public Component, public IForkliftControls, public ICameraGate {
public:
  // Views, not copies: the text behind each name must outlive its stay in the set, as string
  // literals do.
  std::set<std::string_view> held;
  float pedal = 1;
  // Empty means that no steering wheel is in use, which differs from a wheel in use with an input
  // of 0.
  std::optional<float> wheel;
  bool cameraLocked = false;

  void EnterForklift(Forklift_Controller& forklift) override { forklift.ActivateControl(); }
  bool GetControls(std::string_view control) const override { return held.contains(control); }
  float GetForwardButtonSpeed() const override { return pedal; }
  float GetReverseButtonSpeed() const override { return pedal; }
  void ZeroButtonSliders() override {}
  bool GetSteeringWheelControl() const override { return wheel.has_value(); }
  float GetSteeringWheelInput() const override { return wheel.value_or(0); }
  bool IsUsingJoystickControls() const override { return false; }
  float GetSteerAction() const override { return 0; }
  float GetMainCameraAspect() const override { return App().display.Aspect(); }
  bool IsCameraControlLocked() const override { return cameraLocked; }
  bool GetTouchingControls() const override { return !held.empty(); }
};

/// A real forklift on an endless floor, facing +z from the origin.
class ProvingGround : public TestRun {
public:
  explicit ProvingGround(int type = 0, int tier = 0) {
    RegisterForklifts(app);
    // Set before the truck is instantiated, as the controls are, so that both are there when it
    // starts.
    Player().items.ChangeUnlockData(type, kItemBought + tier);
    Scenes().CreateObject("Floor").Add<Collider>(BoxShape{{200, 1, 200}}, Vec3(0, -0.5f, 0));
    controls = Scenes().CreateObject("UI Root").Add<TestControls>();
    truck = Scenes().Instantiate(Scenes().LoadTemplate(std::to_string(type)));
    forklift = truck->Get<Forklift_Controller>();
    Run(0.5f);
  }

  void Hold(std::set<std::string_view> held, float seconds) {
    // These stay held after the call, unlike in HoldUntil, which lets go at its end.
    controls->held = std::move(held);
    Run(seconds);
  }

  /// The seconds that it took; the limit when it never came true.
  float HoldUntil(std::set<std::string_view> held, const std::function<bool()>& done, float limit = 15) {
    controls->held = std::move(held);
    float seconds = 0;
    // The condition is tested before each frame, so one that already holds gives 0 seconds and
    // runs no frame.
    for (; seconds < limit && !done(); seconds += kFrame) Frames();
    controls->held.clear();
    return seconds;
  }

  /// Along the truck; negative in reverse.
  float Speed() const { return glm::dot(forklift->_rb->Velocity(), truck->Forward()); }
  Object& Tines() const { return forklift->forks._Tines->Owner(); }

  Handle<TestControls> controls;
  Handle<Object> truck;
  Handle<Forklift_Controller> forklift;
};

}  // namespace hn
