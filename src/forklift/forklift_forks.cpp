/*
 * Moves the fork targets step by step within their limits and keeps the motor and tilt sounds in
 * line with them. Lift and tilt go to the carriage's joint, while side-shift and reach go to the
 * joints of the tines. Each movement reports whether its motor runs, and the combined answer
 * starts or stops the sound. The mast is placed from where the carriage really is, not from the
 * targets.
 */
#include "forklift/forklift_forks.h"

#include <algorithm>
#include <cmath>

#include "forklift/forklift_sounds.h"

namespace hn {
namespace {

constexpr float kLeverLifting = -30;
constexpr float kLeverLowering = 40;

bool IsClearOfEnds(float value, float low, float high) {
  return value > low + ForkliftForks::TiltEps && value < high - ForkliftForks::TiltEps;
}

}  // namespace

void ForkliftForks::Create() {
  if (Widelki) _forkJoint = Widelki->Get<DrivenJoint>();
}

void ForkliftForks::UpdateForkControls(float dt, bool up, bool down) {
  bool moving = LiftAndLower(dt, up, down);
  // SideShift stands before moving in the expression so that the tines still shift when the lift
  // is already running. A refused shift skips the call, so the target stays put.
  if (_shiftDirection != 0) moving = !IsShiftRefused() && (SideShift(dt) || moving);
  if (_reachDirection != 0) moving |= Reach(dt);
  moving |= Tilt(dt);
  SetForkMoving(moving);
}

void ForkliftForks::UpdateMast() {
  if (!Widelki) return;
  if (Drabinka) {
    Vec3 position = Drabinka->LocalPosition();
    // The carriage's height drives the mast's own z. With drabinkaPoint at 2.15, a carriage at 2.5
    // raises it by 0.35, and one at 1.0 leaves it at 0.
    position.z = std::max(Widelki->LocalPosition().y - drabinkaPoint, 0.0f);
    Drabinka->SetLocalPosition(position);
  }
  if (Drabinka2) Drabinka2->SetRotation(Widelki->Rotation());
}

void ForkliftForks::TinesStopMoving() {
  _shiftDirection = 0;
  if (_sounds.IsForksSoundOn()) _sounds.PlayForkStopMoveSound();
}

void ForkliftForks::TinesStopMovingForwardBackward() {
  _reachDirection = 0;
  if (_sounds.IsForksSoundOn()) _sounds.PlayForkStopMoveSound();
}

bool ForkliftForks::LiftAndLower(float dt, bool up, bool down) {
  if (!up) _upStopLatched = false;
  if (!down) _downStopLatched = false;

  // Each sets the step's motor in turn, so with both held the lowering has the last word.
  bool moving = false;
  if (up) {
    // The last tenth is slower, so that the stop does not toss the load.
    const float ease = _forksTargetPosition < 0.9f * _maximumHeight ? 1 : 2.0f / 3;
    MoveLift(_tuning.liftUpSpeed * ease * dt, kLeverLifting);
    moving = StopAtEnd(_forksTargetPosition >= _maximumHeight, _upStopLatched);
  }
  if (down) {
    MoveLift(-_tuning.liftDownSpeed * dt, kLeverLowering);
    moving = StopAtEnd(_forksTargetPosition <= 0, _downStopLatched);
  }
  if (!up && !down && _shiftDirection == 0 && _reachDirection == 0) SwingLever(0);
  return moving;
}

// The latch remembers that the end was reached while the control is held, so this sound plays once
// per hold. Releasing the control clears it in LiftAndLower.
bool ForkliftForks::StopAtEnd(bool atEnd, bool& latched) {
  const bool wasLatched = std::exchange(latched, atEnd);
  if (atEnd && !wasLatched) _sounds.PlayForkStopMoveSound();
  return !(atEnd && wasLatched);
}

bool ForkliftForks::SideShift(float dt) {
  const float moved = _tinesTargetPosition + _shiftDirection * _tuning.sideshiftSpeed * dt;
  _tinesTargetPosition = std::clamp(moved, -_tinesMaxPos, _tinesMaxPos);
  _Tines->targetPosition.y = _tinesTargetPosition;
  return IsClearOfEnds(_tinesTargetPosition, -_tinesMaxPos, _tinesMaxPos);
}

bool ForkliftForks::Reach(float dt) {
  const float moved = _tinesForwardTargetPosition + _reachDirection * _tuning.forwardBackwardMoveSpeed * dt;
  _tinesForwardTargetPosition = std::clamp(moved, 0.0f, _tinesForwardMaxPos);
  _TinesBase->targetPosition.x = _tinesForwardTargetPosition;
  if (_ForksExtenderForReachTruck) {
    _ForksExtenderForReachTruck->SetLocalScale(
        {1, Lerp(0.1f, 0.9f, _tinesForwardTargetPosition / _tinesForwardMaxPos), 1});
  }
  return IsClearOfEnds(_tinesForwardTargetPosition, 0, _tinesForwardMaxPos);
}

bool ForkliftForks::Tilt(float dt) {
  if (Approximately(_currentRotation, _targetRotation)) {
    if (_sounds.IsForksAngleSoundOn()) _sounds.PlayForkAngleStopMoveSound();
    return false;
  }
  if (!_sounds.IsForksAngleSoundOn()) _sounds.PlayForkAngleStartMoveSound();
  _currentRotation =
      std::clamp(MoveTowards(_currentRotation, _targetRotation, _tuning.tiltSpeed * dt), _rearTiltMax, _frontTiltMax);
  // A rear limit of -0.09 comes to about 10.3 degrees, and a front limit of 0.05 to about 5.7.
  _forkJoint->targetRotation = Quat(1, 0, _currentRotation, 0);
  return true;
}

void ForkliftForks::MoveLift(float distance, float leverAngle) {
  _forksTargetPosition = std::clamp(_forksTargetPosition + distance, 0.0f, _maximumHeight);
  _forkJoint->targetPosition.z = -_forksTargetPosition;
  SwingLever(leverAngle);
}

void ForkliftForks::SwingLever(float angle) {
  if (_galaJoint) _galaJoint->spring.targetPosition = angle;
}

bool ForkliftForks::IsShiftRefused() const {
  // Tries a tiny move to see whether it leads away from the centre. At 0.2, direction 1 gives
  // 0.201 and is outwards, while -1 gives 0.199 and stays allowed. At exactly 0 both directions
  // count as outwards.
  const bool outwards = std::abs(_tinesTargetPosition + _shiftDirection * 0.001f) >= std::abs(_tinesTargetPosition);
  return _isReachTruck && _hasLoadOnForks && _tinesForwardTargetPosition < _loadedSideShiftMinReach && outwards;
}

void ForkliftForks::ToggleTilt(float limit) {
  // Compares with the target, not the current tilt, so a second press in mid-travel already sends
  // the forks back to level.
  _targetRotation = std::abs(_targetRotation - limit) < TiltEps ? 0 : limit;
}

void ForkliftForks::SetForkMoving(bool moving) {
  if (std::exchange(_forkMoving, moving) == moving) return;
  if (moving) {
    _sounds.PlayForkStartMoveSound();
  } else {
    _sounds.PlayForkStopMoveSound();
  }
}

}  // namespace hn
