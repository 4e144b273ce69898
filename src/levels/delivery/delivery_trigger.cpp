/*
 * Turns crossings of a place's edge into deliveries and undeliveries once they have lasted _timout
 * seconds. Cross records whether a pallet is in or out and restarts its countdown; OnUpdate runs
 * the countdown while that differs from what was last reported, then tells the flow.
 */
#include "levels/delivery/delivery_trigger.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"
#include "levels/delivery/paleta_dolna.h"
#include "levels/tags.h"

namespace hn {

void DeliveryTrigger::ResetThisTrigger() {
  // A pallet still inside has to enter again to count.
  std::erase_if(_dwells, [](const Dwell& dwell) { return dwell._delivered; });
}

bool DeliveryTrigger::Holds(const palletBase& pallet) const {
  return std::ranges::any_of(_dwells,
                             [&](const Dwell& dwell) { return dwell._colliding && dwell._currentPb == &pallet; });
}

bool DeliveryTrigger::IsOver(Vec3 position) const {
  // Measured in the place's own frame, so its rotation matters and the height along its y axis
  // does not.
  const Vec3 offset = Owner().InverseTransformPoint(position);
  return std::abs(offset.x) <= kPlaceTolerance && std::abs(offset.z) <= kPlaceTolerance;
}

void DeliveryTrigger::Cross(const Object& other, bool inward) {
  if (!other.HasTag(tags::kDeliveryPoint)) return;
  palletBase* pallet = other.Parent()->Get<paletaDolna>()->_pb;
  auto dwell = std::ranges::find_if(_dwells, [&](const Dwell& known) { return known._currentPb == pallet; });
  if (dwell == _dwells.end()) dwell = _dwells.insert(dwell, {pallet});
  dwell->_colliding = inward;
  dwell->_currentTimeout = _timout;
}

void DeliveryTrigger::OnUpdate() {
  std::erase_if(_dwells,
                [](const Dwell& dwell) { return !dwell._currentPb || !(dwell._colliding || dwell._delivered); });

  // Reported afterwards, because the manager may reset this trigger in return.
  std::vector<Dwell> settled;
  for (Dwell& dwell : _dwells) {
    // With a timeout of 1 and frames of 0.25 s the fourth update reports. If a delivered pallet
    // leaves and returns sooner, both flags agree again and nothing is sent.
    if (dwell._colliding == dwell._delivered || (dwell._currentTimeout -= Time().delta) > 0) continue;
    dwell._delivered = dwell._colliding;
    settled.push_back(dwell);
  }
  for (const Dwell& dwell : settled) {
    if (dwell._delivered) {
      _flow->DeliverPallet(*dwell._currentPb, Owner());
    } else {
      _flow->UndeliverPallet(*dwell._currentPb, Owner());
    }
  }
}

}  // namespace hn
