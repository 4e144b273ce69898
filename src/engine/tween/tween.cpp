/*
 * Moves values over time through shared TweenState records, to which the Tween handles point only
 * weakly, so a chained call on a freed tween changes nothing. Each frame Animate advances the
 * listed tweens, and Seek turns the time into progress for `apply` and passes it on to the steps.
 * A tween that becomes a step leaves the list; its sequence then keeps it alive and drives it on
 * the sequence's own clock.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"

namespace hn {

struct TweenState {
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsOver() const { return stopped || complete || !owner; }
  void Seek(float time);
  void Advance(float seconds);
  void Rewind();
  void StopFor(const Object& object);

  // TweenProgress fills the first three fields by position, so their order matters.
  Handle<Object> owner;
  float duration = 0;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  std::vector<Step> steps;  // by start
  float lastStart = 0;
  float delay = 0;
  // Includes the delay.
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  bool looping = false;
  bool inSequence = false;
  bool complete = false;
  bool stopped = false;
};

void TweenState::Seek(float time) {
  time -= delay;
  if (IsOver() || time < 0) return;
  // The slack lets a rounding error count as the end. A duration of 0 is at its end as soon as the
  // delay is over, so the division below is not reached.
  const bool atEnd = time >= duration - 1e-5f;
  if (apply) apply(atEnd ? 1 : Evaluate(ease, time / duration));
  for (const Step& step : steps) {
    // At the end the steps get a time beyond the sequence's own, so that rounding leaves none
    // unfinished. A callback may stop the sequence between two steps.
    if (!stopped) step.tween->Seek(atEnd ? duration + 1 : time - step.start);
  }
  complete = atEnd;
  if (complete && !stopped && !looping && onComplete) onComplete();
}

void TweenState::Advance(float seconds) {
  Seek(elapsed += seconds);
  if (!complete || !looping || duration <= 0) return;
  Rewind();
  // Carries the overshoot into the next round without repeating the delay: with delay 1, duration
  // 2 and elapsed 3.5, elapsed becomes 1 + 0.5. The max covers an end reached early through the
  // slack.
  Seek(elapsed = delay + std::fmod(std::max(elapsed - delay - duration, 0.0f), duration));
}

void TweenState::Rewind() {
  complete = false;
  // Seek passes over completed steps, so they are reopened for the next round.
  for (const Step& step : steps) step.tween->Rewind();
}

void TweenState::StopFor(const Object& object) {
  stopped |= owner.Get() == &object;
  // Steps may belong to other objects than their sequence does, and once off the list they are
  // reached through it.
  for (const Step& step : steps) step.tween->StopFor(object);
}

namespace {

struct Tweens : System {
  void Animate() override {
    // Tweens started by a callback are appended and first advance in the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
      TweenState& tween = *all[i];
      const float seconds = tween.realTime ? Time().realDelta : Time().delta;
      if (!tween.inSequence && seconds > 0) tween.stopped |= !App().Guard([&] { tween.Advance(seconds); });
    }
    std::erase_if(all, [](const auto& tween) { return tween->inSequence || tween->IsOver(); });
  }

  std::vector<std::shared_ptr<TweenState>> all;
};

template <class Change>
Tween Edit(const std::weak_ptr<TweenState>& handle, Change change) {
  if (const auto state = handle.lock()) change(*state);
  return Tween(handle);
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
  return Edit(_state, [&](TweenState& self) { self.ease = ease; });
}

Tween Tween::InRealTime() const {
  return Edit(_state, [](TweenState& self) { self.realTime = true; });
}

Tween Tween::Delayed(float seconds) const {
  return Edit(_state, [&](TweenState& self) { self.delay = seconds; });
}

Tween Tween::Looping() const {
  return Edit(_state, [](TweenState& self) { self.looping = true; });
}

Tween Tween::OnComplete(std::function<void()> call) const {
  return Edit(_state, [&](TweenState& self) { self.onComplete = std::move(call); });
}

Tween Tween::At(float seconds, Tween step) const {
  return Edit(_state, [&](TweenState& self) {
    const auto added = step._state.lock();
    if (!added) return;
    added->inSequence = true;
    self.steps.insert(std::ranges::upper_bound(self.steps, seconds, {}, &TweenState::Step::start), {seconds, added});
    self.lastStart = seconds;
    // The step's delay and duration are read now; changing them later does not lengthen the
    // sequence.
    self.duration = std::max(self.duration, seconds + added->delay + added->duration);
  });
}

Tween Tween::Then(Tween step) const {
  return Edit(_state, [&](TweenState& self) { At(self.duration, step); });
}

Tween Tween::With(Tween step) const {
  // After Then(A of 1 second) and Then(B of 2 seconds), With(C) starts C at 1, together with B.
  return Edit(_state, [&](TweenState& self) { At(self.lastStart, step); });
}

Tween Tween::ThenWait(float seconds) const {
  return Edit(_state, [&](TweenState& self) { self.duration += seconds; });
}

Tween Tween::ThenCall(std::function<void()> call) const {
  // A sequence without steps has no length, so it completes and makes the call when its start is
  // reached, once in each round of a loop.
  return Edit(_state, [&](TweenState& self) { Then(TweenSequence(*self.owner).OnComplete(std::move(call))); });
}

bool Tween::IsRunning() const {
  const auto state = _state.lock();
  return state && !state->IsOver();
}

void Tween::Stop() const {
  Edit(_state, [](TweenState& self) { self.stopped = true; });
}

Wait Tween::Finished() const {
  return Until([self = *this] { return !self.IsRunning(); });
}

Tween TweenProgress(Object& owner, float seconds, std::function<void(float)> apply) {
  return Tween(App().Get<Tweens>().all.emplace_back(new TweenState{owner, seconds, std::move(apply)}));
}

// The duration grows as steps are added. Left empty, the sequence is over the first time it
// advances.
Tween TweenSequence(Object& owner) { return TweenProgress(owner, 0, {}); }

Tween TweenLocalPosition(Object& object, Vec3 to, float seconds) {
  // The bound pointer is not used after the object is gone, because the object is also the owner
  // and Seek then returns early.
  return TweenTo(object, std::bind_front(&Object::LocalPosition, &object),
                 std::bind_front(&Object::SetLocalPosition, &object), to, seconds);
}

Tween TweenLocalScale(Object& object, Vec3 to, float seconds) {
  return TweenTo(object, std::bind_front(&Object::LocalScale, &object),
                 std::bind_front(&Object::SetLocalScale, &object), to, seconds);
}

Tween TweenLocalEuler(Object& object, Vec3 to, float seconds) {
  const auto nearestToTarget = [&object, to] {
    const Vec3 now = EulerAngles(object.LocalRotation());
    // Shifts the start by whole turns to the side nearest the target: from 350 to 10 it starts at
    // 10 - 20 = -10 and turns 20 degrees, not 340.
    return to + Vec3(DeltaAngle(to.x, now.x), DeltaAngle(to.y, now.y), DeltaAngle(to.z, now.z));
  };
  const auto set = [&object](Vec3 angles) { object.SetLocalRotation(Euler(angles)); };
  return TweenTo(object, nearestToTarget, set, to, seconds);
}

void StopTweens(const Object& owner) {
  for (const auto& tween : App().Get<Tweens>().all) tween->StopFor(owner);
}

}  // namespace hn
