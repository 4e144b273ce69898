/*
 * Works out how many things the level asks for, keeps the delivered count in the shared tally and
 * shows both, as in "2/6". After SetUp, a change passes through Count, which stores it, redraws
 * and blinks the label, and then logs it. The total is worked out anew at each redraw, so it
 * follows a container whose children change.
 */
#include "hud/level/pallet_counter.h"

#include <algorithm>

#include "engine/ui/world_anchor.h"
#include "hud/hud_helpers.h"
#include "levels/delivery/level_manager.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "levels/survival/survival_manager.h"

namespace hn {
namespace {

constexpr int kBowlingPins = 6;
constexpr int kStackHeight = 5;

int ChildrenOf(const Object* container) { return container ? container->ChildCount() : 0; }

}  // namespace

int PalletCounter::TotalToDeliver() const {
  // A rodeo is asked first, and its mode decides: one ball, six pins, a stack of five, or the
  // pallets in its container.
  if (const RodeoLevelManager* rodeo = _level._rlm) {
    if (rodeo->_isBasketball) return 1;
    if (rodeo->_isBowling) return kBowlingPins;
    return rodeo->_isStacking ? kStackHeight : ChildrenOf(rodeo->_palletsContainer);
  }
  if (_level.survival) return _level.survival->_totalPalletsCount;
  if (_level.Is(LevelKind::CheckpointTraining)) return static_cast<int>(_level._lm->_Checkpoints.size());
  return _level._lm ? ChildrenOf(_level._lm->_palletsContainer) : 0;
}

void PalletCounter::SetUp() {
  if (const RodeoLevelManager* rodeo = _level._rlm) {
    if (rodeo->_isBasketball) view.icon->picture = view.basketball;
    if (rodeo->_isBowling) view.icon->picture = view.bowlingPin;
    if (rodeo->_isStacking) _tally._totalPalletsDelivered = 1;  // A pallet on the floor is a stack of one.
  }
  // This also stores the total in the tally, so survival needs the call although its label is
  // overwritten next.
  ShowCount();
  if (_level.survival) view._palletsDeliveryStatusLabel->SetText("0");
}

void PalletCounter::Count(int delivered, const char* progressType, bool negative) {
  if (_tally._ended) return;
  // Taking a pallet away at a count of 0 would give -1; the count stays at 0.
  _tally._totalPalletsDelivered = std::max(0, delivered);
  UpdatePalletsDeliveryStatusUI(negative);
  _analytics.LogLevelProgress(progressType);
}

void PalletCounter::ShowCount() {
  _tally._totalPalletsToDeliver = TotalToDeliver();
  view._palletsDeliveryStatusLabel->SetText(
      fmt::format("{}/{}", _tally._totalPalletsDelivered, _tally._totalPalletsToDeliver));
}

void PalletCounter::UpdatePalletsDeliveryStatusUI(bool negative) {
  ShowCount();
  const StatusBar::View& colors = _status.view;
  Blink(*view._palletsDeliveryStatusLabel, negative ? colors._blinkRedIconColor : colors._blinkGreenIconColor,
        colors._baseIconColor);
  // Raised after the count is stored, so handlers find all the pins in the tally.
  if (_level._rlm && _level._rlm->_isBowling && _tally._totalPalletsDelivered >= kBowlingPins) onAllPinsDown();
}

void PalletCounter::ShowTickAfterPalletDelivered(Object& anchor) {
  Object& tick = Scenes().Instantiate(view._tickAfterPalletDelivery, Vec3(0), kNoRotation, view.tickLayer);
  tick.Get<WorldAnchor>()->point = anchor.Position();
}

}  // namespace hn
