#pragma once

#include <functional>
#include <memory>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace hn {

struct TweenState;

/// A running change, or a sequence of them. It plays from the moment it is made, on the game clock and with
/// `Ease::OutQuad` unless told otherwise, and ends with its object. This is a handle: empty by default, cheap to copy.
///
///     TweenSequence(tile).InRealTime()
///         .Then(TweenLocalScale(tile, Vec3(1.1f), 0.15f).Eased(Ease::InSine))
///         .ThenCall([this] { Swap(); })
///         .Then(TweenLocalScale(tile, Vec3(1), 0.15f));
class Tween {
public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween Eased(Ease ease) const;
  Tween InRealTime() const;
  Tween Delayed(float seconds) const;
  /// Starts over for ever.
  Tween Looping() const;
  /// Not called when it is stopped.
  Tween OnComplete(std::function<void()> call) const;

  // For sequences. A step is fully set up before it is added, and then runs on the sequence's clock.
  Tween Then(Tween step) const;
  /// Starts with the step added last.
  Tween With(Tween step) const;
  Tween At(float seconds, Tween step) const;
  Tween ThenWait(float seconds) const;
  Tween ThenCall(std::function<void()> call) const;

  bool IsRunning() const;
  /// Leaves the value where it is.
  void Stop() const;
  /// For `co_await`: over when it completes or is stopped.
  Wait Finished() const;

private:
  std::weak_ptr<TweenState> _state;
};

/// Calls `apply` every frame with the eased progress.
Tween TweenProgress(Object& owner, float seconds, std::function<void(float)> apply);
Tween TweenSequence(Object& owner);

template <class T, class Setter>
Tween TweenValue(Object& owner, T from, T to, float seconds, Setter set) {
  return TweenProgress(owner, seconds, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

/// From whatever `get` gives when the tween's turn comes.
template <class T, class Getter, class Setter>
Tween TweenTo(Object& owner, Getter get, Setter set, T to, float seconds) {
  return TweenProgress(owner, seconds, [=, from = to, begun = false](float t) mutable {
    if (!std::exchange(begun, true)) from = get();
    set(t == 1 ? to : Lerp(from, to, t));
  });
}

Tween TweenLocalPosition(Object& object, Vec3 to, float seconds);
Tween TweenLocalScale(Object& object, Vec3 to, float seconds);
/// Each angle goes the short way round.
Tween TweenLocalEuler(Object& object, Vec3 to, float seconds);

/// Stops the object's tweens and sequences, and its steps in the sequences of others.
void StopTweens(const Object& owner);

}  // namespace hn
