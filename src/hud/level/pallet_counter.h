/*
 * Declares the single route by which reports of progress become a count. A report is first turned
 * into a new absolute count, so one step can write the shared tally, refresh the label and log the
 * kind of progress. SetUp belongs before the first report, since in a stacking rodeo it sets the
 * count to one.
 */
#pragma once

#include "engine/ui/sprite.h"
#include "hud/level/level_analytics.h"
#include "hud/level/status_bar.h"

namespace hn {

/// Counts what the level is about: pallets, checkpoints, pins or the ball.
class PalletCounter {
public:
  struct View {
    Handle<Label> _palletsDeliveryStatusLabel;
    Handle<Sprite> icon;
    Picture basketball;
    Picture bowlingPin;
    Handle<Object> tickLayer;
    Template _tickAfterPalletDelivery;
  } view;

  /// The last pin of a bowling rodeo is down.
  Event<> onAllPinsDown;

  // Keeps references only, so all four objects must outlive the counter.
  PalletCounter(const ActiveLevel& level, RunTally& tally, const StatusBar& status, LevelAnalytics& analytics)
      : _level(level), _tally(tally), _status(status), _analytics(analytics) {}

  void SetUp();

  void RegisterPalletDelivery() { Count(_tally._totalPalletsDelivered + 1, "pallet_delivered"); }
  void RegisterCheckpointCollection() { Count(_tally._totalPalletsDelivered + 1, "checkpoint_collected"); }
  void SetTotalPalletsDelivered(int count) { Count(count, "pallet_delivery_count_set"); }
  // The one report that blinks red; the others leave `negative` false and blink green.
  void UnregisterPalletDelivery() { Count(_tally._totalPalletsDelivered - 1, "pallet_removed_from_delivery", true); }

  void ShowTickAfterPalletDelivered(Object& anchor);

private:
  void Count(int delivered, const char* progressType, bool negative = false);
  void UpdatePalletsDeliveryStatusUI(bool negative);
  void ShowCount();
  int TotalToDeliver() const;

  const ActiveLevel& _level;
  RunTally& _tally;
  const StatusBar& _status;
  LevelAnalytics& _analytics;
};

}  // namespace hn
