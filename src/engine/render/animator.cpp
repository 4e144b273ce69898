/*
 * Chooses a clip each time Advance runs, then fades the bound objects towards its pose. A clip set
 * off by a trigger takes precedence over the first one whose flags match. Bindings and the set's
 * channels share their indices, so Bind must come before any pose. Position, rotation and scale
 * keys work relative to the pose found when binding.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/render/animation/animation_set.h"
#include "engine/scene/application.h"

namespace hn {

using Kind = AnimationChannel::Kind;

Animator::Animator(std::string_view animations) : _set(AnimationSet::Load(animations)) {}

void Animator::SetBool(std::string_view flag, bool value) {
  if (GetBool(flag) == value) return;
  if (value) {
    _flags.emplace(flag);
  } else {
    _flags.erase(_flags.find(flag));
  }
  _flagsChanged = true;
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto clip = std::ranges::find(_set.clips, trigger, &AnimationClip::trigger);
  // Clips without a trigger hold an empty one, so an empty name would match them.
  if (clip != _set.clips.end() && !trigger.empty()) _pendingTrigger = &*clip;
}

std::string_view Animator::CurrentClip() const { return _playing ? std::string_view(_playing->name) : ""; }

void Animator::OnUpdate() { Advance(realTime ? Time().realDelta : Time().delta); }

void Animator::Advance(float seconds) {
  if (_bindings.empty()) Bind();
  if (std::exchange(_flagsChanged, false)) FollowFlags();
  // After the flags, so that a gesture asked for together with a stop is not cut short by that stop.
  if (_pendingTrigger) Play(_triggered = std::exchange(_pendingTrigger, nullptr));
  // A trigger's clip ends once its time is up, unless it holds; then it lasts until the flags
  // choose another clip or a new trigger comes.
  if (_triggered && !_triggered->holds && _time >= _triggered->seconds) _triggered = nullptr;
  if (const AnimationClip* wanted = _triggered ? _triggered : _flagged; wanted != _playing) Play(wanted);

  _posed = true;
  if (_playing && _playing->freezes) return;
  seconds *= speed;
  _time += seconds;
  const float blend = _playing ? _playing->blend : AnimationClip().blend;
  const float weight = _fades && blend > 0 ? SmoothStep(_time / blend) : 1;
  Pose(weight);
  // The walk grows with the fade: speed 3 at weight 0.5 over 0.02 s moves the owner 0.03 forwards.
  if (_playing && _playing->speed != 0) {
    Owner().SetPosition(Owner().Position() + Owner().Forward() * (_playing->speed * weight * seconds));
  }
}

void Animator::Bind() {
  for (const AnimationChannel& channel : _set.channels) {
    Object* object = channel.object == "." ? &Owner() : Owner().Find(channel.object);
    // Added even when the object is missing, so that the indices still match.
    Binding& binding = _bindings.emplace_back();
    if (!object) continue;
    binding.object = object;
    binding.rest = object->Local();
    // Scale rests at 1, position and rotation at 0, and visibility at 1 or 0 as found.
    binding.restValue = Vec3(channel.kind == Kind::Scale || (channel.kind == Kind::Shown && object->IsActive()));
    binding.value = binding.restValue;
  }
}

void Animator::FollowFlags() {
  const auto holds = [this](const AnimationClip::Condition& wanted) { return GetBool(wanted.flag) == wanted.value; };
  // The first match in file order wins, so a clip without conditions or trigger hides the
  // untriggered ones after it.
  const auto found = std::ranges::find_if(_set.clips, [&](const AnimationClip& clip) {
    return clip.trigger.empty() && std::ranges::all_of(clip.conditions, holds);
  });
  const AnimationClip* flagged = found == _set.clips.end() ? nullptr : &*found;
  if (std::exchange(_flagged, flagged) != flagged) _triggered = nullptr;
}

void Animator::Play(const AnimationClip* clip) {
  _playing = clip;
  _time = 0;
  // Before the first pose there is nothing to fade from, so a clip started then has full weight at
  // once.
  _fades = _posed;
  // Fading starts from the values now shown, so a clip cut off in mid-fade does not jump.
  for (Binding& binding : _bindings) binding.fadeFrom = binding.value;
}

void Animator::Pose(float weight) {
  for (size_t channel = 0; channel < _bindings.size(); ++channel) {
    Binding& binding = _bindings[channel];
    const Kind kind = _set.channels[channel].kind;
    Vec3 value = binding.restValue;
    if (_playing && !_playing->tracks[channel].keys.empty()) {
      value = _playing->tracks[channel].Sample(_time / _playing->seconds, _playing->loops);
    }
    if (weight < 1 && kind != Kind::Shown) value = Lerp(binding.fadeFrom, value, weight);
    // A channel that stands still is left alone: that costs nothing, and others may drive it meanwhile.
    if (binding.object && std::exchange(binding.value, value) != value) Apply(channel, value);
  }
}

// A rest height of 1 with a key of 0.2 gives 1.2; a rest scale of 2 with a key of 1.5 gives 3.
void Animator::Apply(size_t channel, Vec3 value) {
  Object& object = *_bindings[channel].object;
  const Transform& rest = _bindings[channel].rest;
  switch (_set.channels[channel].kind) {
    case Kind::Position: return object.SetLocalPosition(rest.position + value);
    case Kind::Rotation: return object.SetLocalRotation(rest.rotation * Euler(value));
    case Kind::Scale: return object.SetLocalScale(rest.scale * value);
    case Kind::Shown: return object.SetActive(value.x != 0);
  }
}

}  // namespace hn
