#pragma once

#include <span>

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

/// The part of the screen that the forks camera and the rear camera fill, in shares from the bottom left: the top
/// right, or its mirror image in the top left.
Rect ForksCameraViewport(float aspect, bool left = false);

/// A stretch of the main view that the player needs to see, such as the floor ahead of the forks or the way to the
/// goal, in the view's shares from the bottom left.
struct Sightline {
  Vec2 from{0}, to{0};
};

/// Whether that window should stand in the top left, given where it stands now: it changes sides only when it would
/// cut fewer of the sightlines there, so that it does not hop about in a turn.
bool ForksCameraGoesLeft(float aspect, std::span<const Sightline> sightlines, bool left);

/// Gives the camera on its object that part of the screen.
class ForksCamera : public Component {
public:
  void OnFirstFrame() override;
};

}  // namespace hn
