#pragma once

#include "hud/challenges/challenges.h"
#include "hud/crashes/adrenaline_rush.h"
#include "hud/crashes/crash_fail_screen.h"
#include "hud/crashes/crash_streak.h"
#include "hud/widgets/crash_penalty_object.h"
#include "hud/widgets/ui_slow_through_center_move.h"

namespace hn {

class ParticleSystem;

/// Counts and shows what the forklift knocks over, and sets off the perks that react to it.
class Crashes {
public:
  struct View {
    Handle<UISlowThroughCenterMove> _crashPenaltyUI;
    Handle<Label> penaltyLabel;
    Handle<CrashPenaltyObject> _crashPenaltyObject;
    Handle<ParticleSystem> CollisitonFXObject;
    /// Bursts once where it is made, and then goes.
    Template collisionEffect;
  } view;

  Crashes(const ActiveLevel& level, const LevelClock& clock, RunTally& tally, StatusBar& status, Challenges& challenges,
          AdrenalineRush& rush, CrashFailScreen& crashFail)
      : _level(level),
        _clock(clock),
        _tally(tally),
        _status(status),
        _challenges(challenges),
        _rush(rush),
        _crashFail(crashFail) {}

  void OnCrash(Object& obstacle);
  /// Marks what made a rodeo or a survival level fail.
  void ShowFailure(Object& cause) const;
  void UpdateStreak();

private:
  bool IsSettling(const Object& obstacle) const;
  bool CountsAsChallenge(const Object& obstacle);
  void Count();

  const ActiveLevel& _level;
  const LevelClock& _clock;
  RunTally& _tally;
  StatusBar& _status;
  Challenges& _challenges;
  AdrenalineRush& _rush;
  CrashFailScreen& _crashFail;
  CrashStreak _streak;
};

}  // namespace hn
