#include "levels/props/small_props.h"

#include "levels/tags.h"

namespace hn {

void StopAnimatingOnCollision::OnContactEnter(const Contact& contact) {
  if (!contact.other.HasTag(tags::kWalls)) _animator->SetBool("stopped", true);
}

void AnimationTrigger::OnTriggerEnter(Object&) {
  if (std::exchange(_active, false)) _animator->SetTrigger(_animationToPlay);
}

void DestroyOverTime::OnFirstFrame() {
  CallLater("Deactivate", _time, [this] { Owner().SetActive(false); });
}

}  // namespace hn
