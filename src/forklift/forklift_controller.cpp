/*
 * Runs one forklift from creation to restart: it finds its partners and records its start poses on
 * the first frame, then on each physics step turns held controls into steering, fork and wheel
 * movement. The controls do nothing until ActivateControl is called, which the HUD does in answer
 * to EnterForklift. One steer value per step feeds both the wheels and the look-at target. The
 * mast is placed apart from that, once a frame.
 */
#include "forklift/forklift_controller.h"

#include "engine/render/graphics.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {

void Forklift_Controller::OnCreate() {
  _isMainMenuScene = Scenes().ActiveName() == "mainMenu";
  _isTutorialScene = Scenes().ActiveName() == "0";
  steering.Create();
  forks.Create();
  stats.ApplySavedUpgradeAndBonuses(_forkliftId, _isTutorialScene);
  WheelColliderApplier::ApplyProfile(drive._physicsProfile.get(), _rb, drive.axleInfos);
}

void Forklift_Controller::OnFirstFrame() {
  _views.Start(_forksCameraTransform);
  lookAt.Start();
  if (App().Get<Graphics>().QualityLevel() <= 1) HideSmoke();

  if (!_uiManager) _uiManager = Scenes().FindComponent<IForkliftControls>("UI Root");
  if (!_cameraScript && !_isMainMenuScene) _cameraScript = Scenes().FindComponent<IFollowCamera>();
  // The body has to be known before EnterForklift below, since that leads to ActivateControl,
  // which writes to it.
  _rb = Owner().Get<RigidBody>();
  _startPos = Owner().Position();
  _startRot = Owner().Rotation();
  if (forks.Widelki) {
    _widelkiStartPos = forks.Widelki->Position();
    _widelkiStartRot = forks.Widelki->Rotation();
  }
  if (!_isInMenu) EnterForklift();

  StartEngine();
  sounds.SetVolume(Sound().volume);
  if (Player().settings.GetPlayerSettings(SETTING_STEERING_TRAJECTORY) != 0) lookAt.DisableSteeringTrajectoryLines();
}

void Forklift_Controller::OnFixedStep() {
  if (!_isControlled) return;
  IForkliftControls& controls = *_uiManager;
  const float dt = Time().delta;
  const bool up = controls.GetControls(CONTROL_UP);
  const bool down = controls.GetControls(CONTROL_DOWN);

  // Runs before the forks are updated, so the camera works from the lift target of the step
  // before.
  _views.MoveForksCamera(_forksCameraTransform, forks._forksTargetPosition, dt);
  const float steer = steering.Step(controls, dt);
  forks.UpdateForkControls(dt, up, down);
  drive.Step(controls, *_rb, steer, dt);

  if (controls.GetSteeringWheelControl()) {
    lookAt.FollowWheel(controls.GetSteeringWheelInput());
  } else {
    lookAt.Drift(steer * drive.maxSteeringAngle, !_headCameraTransform || _headCameraTransform->IsActive());
  }
  const bool cameraDirty = up || down;
  if (cameraDirty && _cameraScript) _views.AdjustFollowOffset(*_cameraScript, forks._forksTargetPosition, dt);
}

// Does not depend on control: the mast is placed from the carriage itself, which can still be
// travelling to its target.
void Forklift_Controller::OnUpdate() { forks.UpdateMast(); }

void Forklift_Controller::EnterForklift() {
  if (_uiManager) _uiManager->EnterForklift(*this);
}

void Forklift_Controller::ActivateControl() {
  _isControlled = true;
  _rb->isKinematic = false;
}

void Forklift_Controller::DeactivateControl() {
  sounds.PlayEngineOffSound();
  sounds.TurnOffReverseSound();
  sounds.TurnOffForksAngleSound();
  sounds.TurnOffForksSound();
  _isControlled = false;
  _rb->isKinematic = true;
}

void Forklift_Controller::Restart() {
  StartEngine();
  Owner().SetPose(_startPos, _startRot);
  // Else it would come along at whatever lift and tilt it has; its servos still head for the fork targets.
  if (forks.Widelki) forks.Widelki->SetPose(_widelkiStartPos, _widelkiStartRot);
}

void Forklift_Controller::HideSmoke() {
  if (_smoke) _smoke->SetActive(false);
  for (Object* smoke : _smokeArray) {
    if (smoke) smoke->SetActive(false);
  }
}

// Silences the engine and forks first, and in the main menu leaves it at that. Elsewhere the start
// sound follows after 0.1 seconds and the running sound one second later, about 1.1 seconds after
// the call.
void Forklift_Controller::StartEngine() {
  sounds.ResetReverseDelay();
  sounds.TurnOffEngineSound();
  sounds.TurnOffForksSound();
  if (_isMainMenuScene) return;
  CallLater("SoundStart", 0.1f, [this] {
    sounds.PlayEngineStartSound();
    CallLater("TurnOnEngineSound", 1, [this] { sounds.TurnOnEngineSound(); });
  });
}

}  // namespace hn
