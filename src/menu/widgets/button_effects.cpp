#include "menu/widgets/button_effects.h"

#include "engine/ui/control.h"
#include "engine/ui/ui_system.h"

namespace hn {

void ButtonPressScale::OnHover(bool over) {
  if (!over) ScaleTo(1);
}

void ButtonPressScale::OnDisable() {
  _tween.Stop();
  Owner().SetLocalScale(Vec3(1));
}

void ButtonPressScale::ScaleTo(float scale) {
  _tween.Stop();
  _tween = TweenLocalScale(Owner(), Vec3(scale), duration).Eased(Ease::OutQuad).InRealTime();
}

void PulseButton::OnEnable() {
  _sequence.Stop();
  _sequence = TweenSequence(Owner()).Looping();
  for (int pulse = 0; pulse < pulseCount; ++pulse) {
    _sequence.Then(TweenLocalScale(Owner(), _startScale * pulseScale, pulseDuration).Eased(Ease::OutQuad))
        .Then(TweenLocalScale(Owner(), _startScale, pulseDuration).Eased(Ease::InQuad));
  }
  _sequence.ThenWait(restTime);
}

void PulseButton::OnDisable() {
  _sequence.Stop();
  Owner().SetLocalScale(_startScale);
}

void IOSSubmitFix::OnEnable() {
  if (!submitAction) return;
  submitAction->performed.Subscribe(*this, [](const InputAction&) {});
  submitAction->Enable();
}

void IOSSubmitFix::OnDisable() {
  if (submitAction) submitAction->performed.Unsubscribe(*this);
}

void OnClickExecute::OnClickAction() const {
  if (const Button* button = Owner().Get<Button>()) button->onClick();
}

void SetThisAsFirstSelectedObject::OnEnable() {
  if (Control* control = Owner().Get<Control>()) Ui().focus.MoveTo(*control);
}

}  // namespace hn
