/*
 * Turns raw contacts into pickups and drops. Contacts fill currentCollisions, the fixed step
 * derives _touching from that list, and the frame update reports a pickup once a touched pallet
 * has been raised long enough. The fixed step then counts the release and reports the drop. Both
 * counts share _delayBeforeActionCurrent, and no pickup counts until a forklift's touch or a
 * survival landing sets _activated.
 */
#include "levels/delivery/paleta_dolna.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "forklift/forklift_controller.h"
#include "levels/tags.h"

namespace hn {
namespace {

/// Metres off its rest height at which a pallet is off the ground.
constexpr float kLiftTolerance = 0.005f;

}  // namespace

void paletaDolna::OnFirstFrame() {
  _delayBeforeActionCurrent = _delayBeforeAction;
  _baseYposition = Height();
  _uiManager = LevelHud::Find();
  _flow = DeliveryFlow::Find();
}

void paletaDolna::FinishOnPalletDemand() {
  if (_uiManager) _uiManager->AdBeforeSummary(false);
}

void paletaDolna::OnContactEnter(const Contact& contact) {
  const bool falling = _thisIsSurvivalPallet && !_activated;
  if (falling) JudgeLanding(contact.other);
  if (tags::IsForklift(contact.other)) {
    // A forklift that meets a survival pallet before it lands neither activates it nor enters the
    // contact list.
    if (falling) return;
    _activated = true;
    _currentForklift = contact.other.GetInParents<Forklift_Controller>();
  }
  currentCollisions.emplace_back(contact.other);
  _baseYposition = Height();
}

void paletaDolna::OnContactExit(const Contact& contact) {
  std::erase_if(currentCollisions, [&](const Object* other) { return !other || other == &contact.other; });
}

void paletaDolna::JudgeLanding(const Object& other) {
  if (other.HasTag(tags::kWalls)) {
    _activated = _landedOnGround = true;
    _uiManager->PlayPalletDropFX(Owner());
  } else if (tags::IsForkliftOrPallet(other)) {
    _uiManager->FailSurvivalMode(Owner());
  }
}

void paletaDolna::OnUpdate() {
  if (!_activated) return;
  if (_picked) {
    if (_touching && _flow && !_flow->ComparePallets(*_pb)) {
      log::Warn("Compare pallets false, picking again");
      ReportPickup();
    }
  } else if (_touching) {
    // Only time spent off the rest height counts, so pushing a pallet along a level floor picks
    // nothing up. From a base of 0.100, a height of 0.104 is within the tolerance and 0.106 is
    // not.
    if (std::abs(Height() - _baseYposition) > kLiftTolerance) _delayBeforeActionCurrent -= Time().delta;
    if (_delayBeforeActionCurrent > 0) return;
    // _picked must be set before the report: CollectMe switches the loot pallet off, and OnDisable
    // frees the forks only of a picked pallet.
    SetPicked(true);
    ReportPickup();
  } else if (_delayBeforeActionCurrent != _delayBeforeAction) {
    _delayBeforeActionCurrent = _delayBeforeAction;
    _baseYposition = Height();
  }
}

void paletaDolna::OnFixedStep() {
  if (currentCollisions.empty()) return;
  _touching = std::ranges::any_of(currentCollisions,
                                  [](const Object* other) { return other && other->HasTag(tags::kForklift); });
  if (!_picked) return;
  // Any step with forklift contact refills the count, so a short bounce on the forks is no drop.
  _delayBeforeActionCurrent = _touching ? _delayBeforeAction : _delayBeforeActionCurrent - kFixedStep;
  if (_delayBeforeActionCurrent > 0) return;
  SetPicked(false);
  _baseYposition = Height();
  if (_flow) _flow->DropPallet(*_pb);
}

// The loot pallet vanishes from the forks, and so may one in reversed mode.
void paletaDolna::OnDisable() {
  if (_picked) SetPicked(false);
  currentCollisions.clear();
  _touching = false;
}

void paletaDolna::SetPicked(bool picked) {
  _picked = picked;
  _delayBeforeActionCurrent = _delayBeforeAction;
  if (_currentForklift) _currentForklift->forks.SetHasLoadOnForks(picked);
}

void paletaDolna::ReportPickup() {
  if (_isLootBox) {
    _pb->CollectMe();
  } else if (_flow) {
    _flow->PickupPallet(*_pb);
  }
}

}  // namespace hn
