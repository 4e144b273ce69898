#pragma once

#include "hud/level/pallet_counter.h"
#include "hud/screens/pause_screen.h"
#include "hud/screens/start_popup.h"
#include "hud/summary/level_end.h"

namespace hn {

/// A developer's ways to be done with a level.
class DebugHooks {
public:
  /// Shown when the developer menu allows it.
  Handle<Object> finishButton;

  DebugHooks(Component& host, ActiveLevel& level, LevelClock& clock, RunTally& tally, PalletCounter& counter,
             Challenges& challenges, StartPopup& startPopup, PauseScreen& pause, LevelEnd& end)
      : _host(host),
        _level(level),
        _clock(clock),
        _tally(tally),
        _counter(counter),
        _challenges(challenges),
        _startPopup(startPopup),
        _pause(pause),
        _end(end) {}

  void SetUp();
  /// A perfect run, up to the parking.
  void DebugFinishLevel();

  static void LoadFirstWarehouse() { Scenes().Load("1"); }
  static void LoadSecondWarehouse() { Scenes().Load("2"); }
  static void DeleteAllPreferences();

private:
  void FakePerfectRun();

  Component& _host;
  ActiveLevel& _level;
  LevelClock& _clock;
  RunTally& _tally;
  PalletCounter& _counter;
  Challenges& _challenges;
  StartPopup& _startPopup;
  PauseScreen& _pause;
  LevelEnd& _end;
};

}  // namespace hn
