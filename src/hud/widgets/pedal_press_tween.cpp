/*
 * Squeezes and lowers the pedal's face on a press and returns it on release, measuring both from
 * the pose taken in OnCreate so that repeated presses do not add up.
 */
#include "hud/widgets/pedal_press_tween.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace hn {

void PedalPressTween::OnCreate() { _rest = face->Local(); }

void PedalPressTween::OnPress(bool pressed) {
  if (!pressed) return TweenTo(_rest.scale, _rest.position, releaseDuration);
  TweenTo(_rest.scale * Vec3(pressScaleX, pressScaleY, 1), _rest.position - Vec3(0, pressNudgePixels, 0),
          pressDuration);
}

void PedalPressTween::OnDisable() {
  // A tween still running would move the face away from its resting pose again.
  StopTweens(*face);
  face->SetLocal(_rest);
}

void PedalPressTween::TweenTo(Vec3 scale, Vec3 position, float seconds) const {
  StopTweens(*face);
  TweenLocalScale(*face, scale, seconds).Eased(Ease::OutQuad).InRealTime();
  TweenLocalPosition(*face, position, seconds).Eased(Ease::OutQuad).InRealTime();
}

}  // namespace hn
