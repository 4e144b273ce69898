#pragma once

#include <memory>
#include <vector>

#include "forklift/axle_info.h"
#include "forklift/physics_profile.h"
#include "forklift/rules/stat_rules.h"

namespace hn {

class ForkliftSounds;
class IForkliftControls;

/// Turns pedals and steering into torques and angles on the wheels.
class ForkliftDrive {
public:
  ForkliftDrive(const ForkliftTuning& tuning, ForkliftSounds& sounds) : _tuning(tuning), _sounds(sounds) {}

  std::shared_ptr<const PhysicsProfile> _physicsProfile;  ///< Optional.
  std::vector<AxleInfo> axleInfos;                        ///< The front axle comes last.
  float maxSteeringAngle = 0;                             ///< Degrees.
  /// Drives on at full pedal without the accelerator.
  bool _autoAccelerate = false;
  /// The speed cap of the last step.
  float maxSpeedBasedOnInput = 0;

  /// One physics step; `steer` is -1 for full left and 1 for full right.
  void Step(IForkliftControls& controls, const RigidBody& body, float steer, float dt);

private:
  /// Sets the speed cap and the sounds, and gives the motor's torque.
  float WorkPedals(IForkliftControls& controls, Pedals pedals, float speed, float dt);
  void BrakeToCap();
  bool WheelModelsAreDue(bool busy);

  const ForkliftTuning& _tuning;
  ForkliftSounds& _sounds;
  int _wheelPoseFrameSkip = 0;
};

}  // namespace hn
