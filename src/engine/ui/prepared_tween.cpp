/*
 * Plays tweens as components whose enabled state is their playing state. The clock `_time`
 * includes the delay; OnUpdate() moves it forward or back, ShowNow() turns it into an eased
 * progress, and the subclass writes that to its object or widget. The functions that take an id
 * apply one call to every tween that shares it.
 */
#include "engine/ui/prepared_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"
#include "engine/ui/widget.h"

namespace hn {
namespace {

/// The frame that builds a scene is long, and would swallow a whole entrance.
constexpr float kLongestStep = 0.05f;
constexpr float kInstant = 1e-4f;

void ForEachTween(std::string_view id, void (PreparedTween::*act)()) {
  for (PreparedTween* tween : Scenes().FindComponents<PreparedTween>(Search::All)) {
    if (tween->id == id) (tween->*act)();
  }
}

}  // namespace

PreparedTween::PreparedTween() { SetEnabled(false); }

void PreparedTween::PlayForward() {
  _forward = true;
  SetEnabled(true);
}

void PreparedTween::PlayBackward() {
  _forward = false;
  SetEnabled(true);
}

void PreparedTween::Rewind() {
  Stop();
  _time = 0;
  _forward = true;
  ShowNow();
}

void PreparedTween::Restart() {
  Rewind();
  PlayForward();
}

void PreparedTween::Stop() { SetEnabled(false); }

// Shows the current state at once, before the first update moves the clock.
void PreparedTween::OnEnable() { ShowNow(); }

void PreparedTween::OnUpdate() {
  const float step = ignoreTimeScale ? std::min(Time().realDelta, kLongestStep) : Time().delta;
  _time += _forward ? step : -step;
  // Forward, a delay of 0.2 and a duration of 0.3 end at 0.5, and a repeating tween never ends.
  // Backward, every kind ends at 0, after running through the delay as well.
  const bool finished = _forward ? repeat == Repeat::kOnce && _time >= delay + Length() : _time <= 0;
  if (finished) _time = _forward ? delay + Length() : 0;
  ShowNow();
  if (!finished) return;
  // Stops before the event, so that a listener can play the tween again without having it switched
  // off afterwards.
  Stop();
  onFinished();
}

// Never zero, because ShowNow() divides by it.
float PreparedTween::Length() const { return std::max(duration, kInstant); }

void PreparedTween::ShowNow() {
  float progress = std::max(_time - delay, 0.f) / Length();
  // Set outright, since the division above may miss 1 by a rounding error.
  if (repeat == Repeat::kOnce && _time >= delay + Length()) progress = 1;
  if (repeat == Repeat::kLoop) progress = std::fmod(progress, 1.f);
  // Rises and falls over two lengths: 0.5 and 1.5 both give 0.5, 1 gives 1, and 2 is back at 0.
  if (repeat == Repeat::kPingPong) progress = 1 - std::abs(std::fmod(progress, 2.f) - 1);
  Show(Evaluate(ease, progress));
}

void PositionTween::Show(float progress) { Owner().SetLocalPosition(glm::mix(from, to, progress)); }

void ScaleTween::Show(float progress) { Owner().SetLocalScale(glm::mix(from, to, progress)); }

// Mixes the angles rather than the rotations, so that a turn from 0 to -360 goes all the way
// round.
void RotationTween::Show(float progress) { Owner().SetLocalRotation(Euler(glm::mix(from, to, progress))); }

void ColorTween::Show(float progress) {
  if (Widget* widget = Owner().Get<Widget>()) widget->color = Lerp(from, to, progress);
}

void AlphaTween::Show(float progress) {
  if (Widget* widget = Owner().Get<Widget>()) widget->alpha = glm::mix(from, to, progress);
}

void RestartTweens(std::string_view id) { ForEachTween(id, &PreparedTween::Restart); }
void PlayTweensForward(std::string_view id) { ForEachTween(id, &PreparedTween::PlayForward); }
void PlayTweensBackward(std::string_view id) { ForEachTween(id, &PreparedTween::PlayBackward); }
void RewindTweens(std::string_view id) { ForEachTween(id, &PreparedTween::Rewind); }

void RestartOnShow::OnEnable() {
  if (_tween) _tween->Restart();
}

}  // namespace hn
