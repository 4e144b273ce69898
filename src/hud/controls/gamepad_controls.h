#pragma once

#include "forklift/hn_input_actions.h"
#include "hud/controls/control_schemes.h"
#include "hud/controls/driver_controls.h"
#include "hud/views/camera_views.h"
#include "hud/views/forks_camera_window.h"

namespace hn {

/// Turns the gamepad into presses of the same controls that a finger works, and offers it to a player who has one.
class GamepadControls {
public:
  Handle<Object> detectedPopup;

  HN_InputActions _input;
  /// A tutorial pop-up has the gamepad.
  bool _joystickControlsTempDisabled = false;
  Event<> onPausePressed;

  GamepadControls(const ActiveLevel& level, DriverControls& controls, ControlSchemes& schemes, CameraViews& views,
                  ForksCameraWindow& forksCamera)
      : _level(level), _controls(controls), _schemes(schemes), _views(views), _forksCamera(forksCamera) {}

  /// While `screenIsUp`, the sticks and buttons belong to that screen, and only Pause is read. The gamepad question
  /// is no such screen: while it waits, the truck is driven and paused by gamepad.
  void UpdateJoystickControls(bool screenIsUp);
  /// Keeps the press that opened a screen from closing it again.
  void StartPauseCooldown();

  float SteerAmount() const;
  /// How far a trigger is pulled; a shoulder button drives flat out.
  float AccelerateAmount() const;
  float BrakeAmount() const;

  /// Asks once in a run, when a gamepad is connected but not chosen.
  void OfferGamepad();
  void GamepadDetectedPopup_Question_Yes();
  void GamepadDetectedPopup_Question_No();
  /// The level has ended: the question can wait for the next.
  void Dismiss();

private:
  void ShowGamepadDetectedPopup();
  void LetGo();
  void ReadSticks();
  void ReadPedals();
  void ReadReach();
  void ReadCamera();
  void ReadButtons();

  const ActiveLevel& _level;
  DriverControls& _controls;
  ControlSchemes& _schemes;
  CameraViews& _views;
  ForksCameraWindow& _forksCamera;

  const InputAction& _steer = _input.Gameplay().Steer();
  const InputAction& _forkLift = _input.Gameplay().ForkLift();
  const InputAction& _forkShift = _input.Gameplay().ForkShift();
  const InputAction& _accelerate = _input.Gameplay().Accelerate();
  const InputAction& _brake = _input.Gameplay().Brake();
  const InputAction& _cameraZoom = _input.Gameplay().CameraZoom();
  const InputAction& _cameraRotate = _input.Gameplay().CameraRotate();
  const InputAction& _pause = _input.Gameplay().Pause();
  const InputAction& _toggleCameras = _input.Gameplay().ToggleCameras();
  const InputAction& _shoulderLeft = _input.Gameplay().ShoulderLeft();
  const InputAction& _shoulderRight = _input.Gameplay().ShoulderRight();
  const InputAction& _toggleForksCamera = _input.Gameplay().ToggleForksCamera();
  const InputAction& _toggleRotation = _input.Gameplay().ToggleRotation();
  const InputAction& _toggleRotationFront = _input.Gameplay().ToggleRotationFront();
  const InputAction& _lightsToggle = _input.Gameplay().LightsToggle();

  bool _mayAsk = true;
  float _pauseCooldown = 0;
  bool _driving = false;
  bool _asking = false;
};

}  // namespace hn
