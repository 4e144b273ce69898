#pragma once

#include "engine/physics/driven_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/object.h"
#include "forklift/rules/stat_rules.h"

namespace hn {

class ForkliftSounds;

/// The hydraulics: lift, side-shift, reach and tilt. It only moves the targets that the joints' servos follow.
class ForkliftForks {
public:
  static constexpr float TiltEps = 0.0001f;
  /// Tilts are the y of an unnormalised quaternion whose w is 1: the tangent of half the angle.
  static constexpr float _rearTiltMax = -0.09f;
  static constexpr float _frontTiltMax = 0.05f;
  static constexpr float _tinesForwardMaxPos = 0.7f;

  ForkliftForks(const ForkliftTuning& tuning, ForkliftSounds& sounds) : _tuning(tuning), _sounds(sounds) {}

  Handle<Object> Widelki;          ///< The carriage, a child of the body. Its joint lifts and tilts.
  Handle<DrivenJoint> _TinesBase;  ///< Reaches.
  Handle<DrivenJoint> _Tines;      ///< Shifts sideways.
  /// Stretched along its y axis with the reach. Optional.
  Handle<Object> _ForksExtenderForReachTruck;
  Handle<Object> Drabinka;   ///< The inner mast, which rises along its z axis.
  Handle<Object> Drabinka2;  ///< The whole mast, which tilts with the carriage.
  /// The lift lever in the cab.
  Handle<HingeJoint> _galaJoint;
  float _tinesMaxPos = 0;    ///< Metres of side-shift either way.
  float _maximumHeight = 0;  ///< Metres of lift.
  /// The carriage's height above the body's origin at which the inner mast starts to rise with it.
  float drabinkaPoint = 2.15f;
  bool _isReachTruck = false;
  /// A reach truck shifts a load outwards only when it has reached this far.
  float _loadedSideShiftMinReach = 0.25f;

  // Targets, in metres. Read them; the controls move them.
  float _forksTargetPosition = 0;
  float _tinesTargetPosition = 0;
  float _tinesForwardTargetPosition = 0;
  float _currentRotation = 0;
  float _targetRotation = 0;
  bool _hasLoadOnForks = false;

  void Create();
  /// One physics step with the lift controls that are held.
  void UpdateForkControls(float dt, bool up, bool down);
  /// Every frame: the mast follows the carriage.
  void UpdateMast();

  // Each holds until its stop.
  void TinesLeft() { _shiftDirection = -1; }
  void TinesRight() { _shiftDirection = 1; }
  void TinesStopMoving();
  void TinesForward() { _reachDirection = 1; }
  void TinesBackward() { _reachDirection = -1; }
  void TinesStopMovingForwardBackward();

  /// Tilts back or forward, or level again when already going there.
  void ToggleRotation() { ToggleTilt(_rearTiltMax); }
  void ToggleRotationFront() { ToggleTilt(_frontTiltMax); }

  void SetHasLoadOnForks(bool hasLoad) { _hasLoadOnForks = hasLoad; }

private:
  // Each gives whether the forks' motor runs.
  bool LiftAndLower(float dt, bool up, bool down);
  bool StopAtEnd(bool atEnd, bool& latched);
  bool SideShift(float dt);
  bool Reach(float dt);
  bool Tilt(float dt);

  void MoveLift(float distance, float leverAngle);
  void SwingLever(float angle);
  bool IsShiftRefused() const;
  void ToggleTilt(float limit);
  void SetForkMoving(bool moving);

  const ForkliftTuning& _tuning;
  ForkliftSounds& _sounds;
  Handle<DrivenJoint> _forkJoint;
  float _shiftDirection = 0;
  float _reachDirection = 0;
  bool _upStopLatched = false;
  bool _downStopLatched = false;
  bool _forkMoving = false;
};

}  // namespace hn
