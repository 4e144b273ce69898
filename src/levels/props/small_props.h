#pragma once

#include <string>

#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace hn {

/// Sets its animator's flag "stopped" when anything but a wall or the floor touches it.
class StopAnimatingOnCollision : public Component {
public:
  Handle<Animator> _animator;

  void OnContactEnter(const Contact& contact) override;
};

/// Fires an animator's trigger the first time that anything enters it.
class AnimationTrigger : public Component {
public:
  Handle<Animator> _animator;
  std::string _animationToPlay;

  void OnTriggerEnter(Object& other) override;

private:
  bool _active = true;
};

/// Switches its object off a while after its first frame.
class DestroyOverTime : public Component {
public:
  float _time = 1;  ///< Seconds.

  void OnFirstFrame() override;
};

class ChangeParentScript : public Component {
public:
  Handle<Object> _newParent;

  void OnFirstFrame() override { Owner().SetParent(_newParent); }
};

}  // namespace hn
