/*
 * Runs small button behaviours off the enabling and disabling of their objects: a looping beat, a
 * subscription to the submit action, and a move of the focus.
 */
#include "menu/widgets/button_effects.h"

#include "engine/ui/control.h"
#include "engine/ui/ui_system.h"

namespace hn {

void PulseButton::OnEnable() {
  _sequence.Stop();
  _sequence = TweenSequence(Owner()).Looping();
  for (int pulse = 0; pulse < pulseCount; ++pulse) {
    _sequence.Then(TweenLocalScale(Owner(), _startScale * pulseScale, pulseDuration).Eased(Ease::OutQuad))
        .Then(TweenLocalScale(Owner(), _startScale, pulseDuration).Eased(Ease::InQuad));
  }
  // The rest is part of the loop, so it follows each group of beats, not each single beat.
  _sequence.ThenWait(restTime);
}

void PulseButton::OnDisable() {
  _sequence.Stop();
  // Stopped in mid-beat, the object would otherwise keep a scale between _startScale and its
  // enlarged size.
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

void SetThisAsFirstSelectedObject::OnEnable() {
  if (Control* control = Owner().Get<Control>()) Ui().focus.MoveTo(*control);
}

}  // namespace hn
