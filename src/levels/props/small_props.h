#pragma once

#include <string>

#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace hn {

/// Switches its object off a while after its first frame.
class DestroyOverTime : public Component {
public:
  float _time = 1;  ///< Seconds.

  void OnFirstFrame() override;
};

/// Tells its animator that the prop has been knocked ("stopped"), at its first touch with anything but the walls.
class StopAnimatingOnCollision : public Component {
public:
  bool _active = true;
  Handle<Animator> _animator;

  void OnContactEnter(const Contact& contact) override;
};

/// Plays a clip of its animator once, when anything first enters its trigger.
class AnimationTrigger : public Component {
public:
  Handle<Animator> _animator;
  std::string _animationToPlay;  ///< The trigger's name.
  bool _active = true;

  void OnTriggerEnter(Object& other) override;
};

/// Moves its object under another on its first frame, where it stays in place in the world.
class ChangeParentScript : public Component {
public:
  Handle<Object> _newParent;

  void OnFirstFrame() override;
};

}  // namespace hn
