/*
 * Blinks a pallet's meshes on delivery and removes the pallet by switching its object off. One
 * routine handle lets a new delivery or a cancellation stop a running blink.
 */
#include "levels/delivery/pallet_base.h"

#include "engine/render/mesh_renderer.h"
#include "levels/delivery/level_manager.h"

namespace hn {
namespace {

constexpr int kBlinks = 8;
constexpr float kBlinkSeconds = 0.2f;

}  // namespace

// Before the first frame, when the marker joins the pallet: it does not blink along.
void palletBase::OnCreate() {
  for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) listOfChildren.emplace_back(renderer);
}

void palletBase::OnFirstFrame() { _lm = LevelManager::Find(); }

void palletBase::DeliverMe() {
  _blink.Stop();
  _blink = StartRoutine(Blink());
}

void palletBase::StopDeliveringMe() {
  _blink.Stop();
  _lm->UnmarkDeliveryLocationAsDeliveredReversed();
  // The blink may have been stopped while hidden, or have ended with the object off, so both are
  // undone.
  SetVisible(true);
  Owner().SetActive(true);
}

void palletBase::CollectMe() {
  Owner().SetActive(false);
  if (_lm) _lm->CollectLootboxOnThisLevel();
}

Routine palletBase::Blink() {
  // Eight rounds of 0.2 s shown and 0.2 s hidden take 3.2 s in all.
  for (int blink = 0; blink < kBlinks; ++blink) {
    co_await Seconds(kBlinkSeconds);
    SetVisible(false);
    co_await Seconds(kBlinkSeconds);
    SetVisible(true);
  }
  _lm->UnmarkDeliveryLocationAsDeliveredReversed();
  _lm->ShowFinishLocationReversed();
  _lm->_uiManager->ShowTickAfterPalletDelivered(Owner().Child(0));
  Owner().SetActive(false);
}

void palletBase::SetVisible(bool visible) {
  for (MeshRenderer* renderer : listOfChildren) renderer->SetEnabled(visible);
}

}  // namespace hn
