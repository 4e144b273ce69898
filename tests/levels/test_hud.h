/*
 * Takes the HUD's place in level tests, working in two directions. A test sets pedal, wheel and
 * lift, and the forklift reads them back through the control queries; the level calls the
 * reporting methods, which turn events into counters, letters and lines of text. EnterForklift has
 * to run before the forklift can be reached through this object. Calls that merely change the
 * display do nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "forklift/forklift_controller.h"
#include "forklift/forklift_controls.h"
#include "levels/level_hud.h"

namespace hn {

/// In the HUD's place: it works the forklift's controls for a test, and writes down what the level reports.
class TestHud : public Component, public LevelHud, public IForkliftControls {
public:
  /// From -1 to 1.
  float pedal = 0, wheel = 0, lift = 0;

  Handle<Forklift_Controller> forklift;
  Handle<Object> arrow;
  // Deliveries and checkpoints share this counter, and SetTotalPalletsDelivered overwrites it.
  int count = 0;
  // The last size reported, which is not necessarily the largest.
  float snowballSize = 0;
  bool finished = false;
  std::string letters;
  /// All else that was reported, in order.
  std::vector<std::string> reports;

  // The handle is stored first, then control is switched on through it.
  void EnterForklift(Forklift_Controller& entered) override { (forklift = entered)->ActivateControl(); }
  // Zero presses nothing, and one signed value drives each pair, so forward and brake are never
  // held together.
  bool GetControls(std::string_view control) const override {
    return (control == CONTROL_FORWARD && pedal > 0) || (control == CONTROL_BRAKE && pedal < 0) ||
           (control == CONTROL_UP && lift > 0) || (control == CONTROL_DOWN && lift < 0);
  }
  // The pedal is split by sign: 0.4 gives 0.4 forward and 0 in reverse, while -0.4 gives 0 and
  // 0.4.
  float GetForwardButtonSpeed() const override { return std::max(pedal, 0.0f); }
  float GetReverseButtonSpeed() const override { return std::max(-pedal, 0.0f); }
  void ZeroButtonSliders() override {}
  // Wheel steering is on, so wheel carries the steering and GetSteerAction stays at 0.
  bool GetSteeringWheelControl() const override { return true; }
  float GetSteeringWheelInput() const override { return wheel; }
  bool IsUsingJoystickControls() const override { return false; }
  float GetSteerAction() const override { return 0; }
  float GetMainCameraAspect() const override { return 1.6f; }

  // The answer is fixed, whatever mode the test's level text names.
  bool IsTutorialLevel() const override { return false; }
  bool IsWinterLevel() const override { return false; }
  bool IsLevelFinished() const override { return finished; }
  Forklift_Controller* GetForklift() const override { return forklift; }
  void SetDirectionalArrowTarget(Object* target) override { arrow = target; }
  Object* GetDirectionalArrowTarget() const override { return arrow; }
  void ShowChallengeCompletedPopup(const std::string&, const std::string&, bool) override {}
  void ShowPopup(int id) override { reports.push_back("popup " + std::to_string(id)); }
  void EnableFirstPopup() override {}

  void RegisterPalletDelivery() override { ++count; }
  void UnregisterPalletDelivery() override { --count; }
  void SetTotalPalletsDelivered(int total) override { count = total; }
  void RegisterCheckpointCollection() override { ++count; }
  void PlayCheckpointCollectSound() override {}
  void ShowTickAfterPalletDelivered(Object&) override {}

  // The object's name becomes part of the line, as in "crash traffic_cone", so tests can tell what
  // was hit.
  void OnCrash(Object& obstacle, float) override { reports.push_back("crash " + obstacle.Name()); }
  void CollectLetters(const std::string& letter) override { letters += letter; }
  void CompletePostersChallenge() override { reports.push_back("poster"); }
  void SetSnowballSize(float size) override { snowballSize = size; }
  void ShowBoxCollectPanel() override { reports.push_back("loot"); }

  void AdBeforeSummary(bool failed) override { End(failed ? "failed" : "finished"); }
  void FailRodeoMode(Object& cause) override { End("failed by " + cause.Name()); }
  void FailSurvivalMode(Object& pallet) override { End("failed by " + pallet.Name()); }

  void SetNextSpawnTime(float) override {}
  void ShowNextPalletLabel() override {}
  void HideNextPalletLabel() override {}
  void SetDelivery(int, int) override {}
  void SetPauseBetweenDeliveries() override { reports.push_back("between rounds"); }
  void RemovePauseBetweenDeliveries() override {}
  void NewPalletSpawnedNotification() override {}
  void NewLootPalletSpawnedNotification() override { reports.push_back("loot dropped"); }
  void PlayPalletDropFX(Object&) override { reports.push_back("landed"); }

private:
  // Each ending adds its own line, so a level that ended twice would show it in reports.
  void End(std::string how) {
    finished = true;
    reports.push_back(std::move(how));
  }
};

}  // namespace hn
