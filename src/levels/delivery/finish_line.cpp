/*
 * Ends the level through the HUD when the first finish collider enters, and sets the delivered
 * flag on its own animator if present.
 */
#include "levels/delivery/finish_line.h"

#include "engine/render/animator.h"
#include "levels/delivery/delivery_flow.h"
#include "levels/tags.h"

namespace hn {

void FinishLine::OnTriggerEnter(Object& other) {
  if (_fired || !other.HasTag(tags::kFinishCollider)) return;
  if (auto* animator = Owner().Get<Animator>()) animator->SetBool(kDeliveredFlag, true);
  _fired = true;
  if (LevelHud* hud = LevelHud::Find()) hud->AdBeforeSummary(false);
}

}  // namespace hn
