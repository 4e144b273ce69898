#pragma once

#include <string_view>

namespace hn {

class Forklift_Controller;

inline constexpr std::string_view CONTROL_FORWARD = "forward";
inline constexpr std::string_view CONTROL_BRAKE = "brake";
inline constexpr std::string_view CONTROL_LEFT = "left";
inline constexpr std::string_view CONTROL_RIGHT = "right";
inline constexpr std::string_view CONTROL_LEFT_RIGHT_SLIDER = "leftRightSlider";
inline constexpr std::string_view CONTROL_UP = "up";
inline constexpr std::string_view CONTROL_DOWN = "down";
inline constexpr std::string_view CONTROL_FORKS_LEFT = "Forks_Left";
inline constexpr std::string_view CONTROL_FORKS_RIGHT = "Forks_Right";

/// What a forklift needs of the HUD. It is looked for on the scene object "UI Root".
class IForkliftControls {
public:
  virtual ~IForkliftControls() = default;

  /// The forklift's first frame: bind it to the HUD and the camera, then call its `ActivateControl`.
  virtual void EnterForklift(Forklift_Controller& forklift) = 0;

  /// Whether the control of that `CONTROL_` name is held.
  virtual bool GetControls(std::string_view control) const = 0;
  /// Pedal amounts, 0..1.
  virtual float GetForwardButtonSpeed() const = 0;
  virtual float GetReverseButtonSpeed() const = 0;
  /// Called on every step in which neither pedal is held.
  virtual void ZeroButtonSliders() = 0;

  /// Whether the on-screen wheel steers, and where it stands: -1 (full left) to 1 (full right).
  virtual bool GetSteeringWheelControl() const = 0;
  virtual float GetSteeringWheelInput() const = 0;
  /// Whether the gamepad steers, and the value of its `Steer` action, -1..1.
  virtual bool IsUsingJoystickControls() const = 0;
  virtual float GetSteerAction() const = 0;

  /// Width over height of the main camera; the forks camera sizes its window by it.
  virtual float GetMainCameraAspect() const = 0;
};

}  // namespace hn
