/*
 * Small one-step reactions to a first frame, a contact or a trigger; the two that react to touch
 * clear _active so that they fire once.
 */
#include "levels/props/small_props.h"

#include "levels/tags.h"

namespace hn {

void DestroyOverTime::OnFirstFrame() {
  CallLater("Deactivate", _time, [this] { Owner().SetActive(false); });
}

void StopAnimatingOnCollision::OnContactEnter(const Contact& contact) {
  // Walls do not use up the single reaction.
  if (!_active || contact.other.HasTag(tags::kWalls)) return;
  _active = false;
  if (_animator) _animator->SetBool("stopped", true);
}

void AnimationTrigger::OnTriggerEnter(Object&) {
  if (!_active) return;
  _active = false;
  if (_animator) _animator->SetTrigger(_animationToPlay);
}

void ChangeParentScript::OnFirstFrame() {
  if (_newParent) Owner().SetParent(_newParent.Get());
}

}  // namespace hn
