#pragma once

#include "engine/scene/object.h"

namespace hn {

class IFollowCamera;

/// Keeps raised forks in sight: the forks camera ducks under the load, and the main camera looks higher.
class ForkViews {
public:
  /// The forks camera's place as it stands is its rest. It ducks along its parent's z axis.
  void Start(const Object* forksCamera);
  void MoveForksCamera(Object* forksCamera, float lift, float dt) const;
  /// For a step in which the forks rose or sank.
  void AdjustFollowOffset(IFollowCamera& camera, float lift, float dt);

private:
  static constexpr float _liftAtFull = 3.34f;
  static constexpr float _startAtPercent = 0.5f;
  static constexpr float _maxBack = 1.5f;
  static constexpr float _zSmooth = 10;

  Vec3 _forksCameraBasePosition{0};
  Vec3 _forksCameraLoweredPosition{0};
  float _yCurrentExtra = 0;
};

/// The part of the screen in the top right that the forks camera and the rear camera fill, in shares from the bottom
/// left. Wider screens give it less of their width.
Rect ForksCameraViewport(float aspect);

/// Gives the camera on its object that part of the screen, once, on its first frame.
class ForksCamera : public Component {
public:
  void OnFirstFrame() override;
};

}  // namespace hn
