#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hn {

struct AnimationClip;
struct AnimationSet;

/// Poses its object and those below it by the clips of assets/animations/NAME.anim, chosen by named flags and
/// triggers. See docs/models.md.
class Animator : public Component {
public:
  /// Throws ContentError when the file is missing or has a mistake.
  explicit Animator(std::string_view animations);
  /// The set must outlive the animator.
  explicit Animator(const AnimationSet& set) : _set(set) {}

  /// Flags and triggers that no clip knows are harmless.
  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const { return _flags.contains(flag); }
  void SetTrigger(std::string_view trigger);

  /// The name of the clip that plays; empty when none does.
  std::string_view CurrentClip() const;
  /// Runs the animation on, as every frame does. Call it to pose a figure that is not in a running scene.
  void Advance(float seconds);

  float speed = 1;
  /// Runs on while the game is paused.
  bool realTime = false;

  void OnUpdate() override;

private:
  /// One channel of one object.
  struct Binding {
    Handle<Object> object;
    Transform rest;
    Vec3 restValue;  ///< What the channel holds when no clip drives it.
    Vec3 value;
    Vec3 fadeFrom;
  };

  void Bind();
  void FollowFlags();
  void Play(const AnimationClip* clip);
  void Pose(float weight);
  void Apply(size_t channel, Vec3 value);

  const AnimationSet& _set;
  std::set<std::string, std::less<>> _flags;
  std::vector<Binding> _bindings;
  const AnimationClip* _flagged = nullptr;
  const AnimationClip* _triggered = nullptr;
  const AnimationClip* _pendingTrigger = nullptr;
  const AnimationClip* _playing = nullptr;
  float _time = 0;
  bool _flagsChanged = true;
  bool _posed = false;
  bool _fades = false;
};

}  // namespace hn
