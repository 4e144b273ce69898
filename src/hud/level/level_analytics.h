#pragma once

#include <set>
#include <string>

#include "hud/level/level_clock.h"
#include "hud/level/run_tally.h"
#include "player/analytics.h"

namespace hn {

/// The events of one level, and the new player's funnel through the tutorial.
class LevelAnalytics {
public:
  LevelAnalytics(const ActiveLevel& level, const LevelClock& clock, const RunTally& tally)
      : _level(level), _clock(clock), _tally(tally) {}

  // The funnel: only for new players, and each name once a level.
  bool IsNewPlayerAnalytics() const;
  void TrackOnce(const std::string& name, AnalyticsParameters parameters = {});
  void TrackTutorialLevelStart();
  /// With "seconds_from_tutorial_start".
  void TrackTutorialStep(const std::string& name);
  int SecondsFromTutorialStart() const;

  std::string GetDifficultyString() const;

  void LogLevelStart();
  void LogLevelFirstInput(const std::string& inputType, const std::string& controls, const std::string& camera);
  void LogLevelProgress(const std::string& type);
  void LogLevelPauseOpen() const { LogWhilePlaying("level_pause_open"); }
  void LogLevelPauseResume() const { LogWhilePlaying("level_pause_resume"); }
  void LogLevelRestart(const std::string& source) const;
  void LogLevelExit(const std::string& reason);
  void LogLevelEnd(bool failed) const;
  void LogCrashesCleared() const;
  void LogActiveLevelBackgrounded();

private:
  bool IsPlaying() const { return !_level.Is(LevelKind::Tutorial) && _clock.IsUnderWay(); }
  void LogWhilePlaying(const std::string& name) const;
  /// Which level this is, then `own`.
  AnalyticsParameters OfLevel(const AnalyticsParameters& own) const;
  /// The same, followed by how the run stands.
  AnalyticsParameters OfRun(const AnalyticsParameters& own = {}) const;
  std::string LevelIdText() const { return std::to_string(_level.address.levelId); }

  const ActiveLevel& _level;
  const LevelClock& _clock;
  const RunTally& _tally;

  std::set<std::string> _analyticsEventsSent;
  std::string _lastNewPlayerStep = "unknown";
  double _tutorialStartTime = 0;
  double _levelStartRealtime = 0;
  bool _levelStartLogged = false;
  bool _levelFirstInputLogged = false;
  bool _levelEndedAnalyticsLogged = false;
  bool _pauseOrQuitLoggedThisSession = false;
  int _lastLoggedPalletsDelivered = -1;
  std::string _lastLoggedProgressType;
  double _lastProgressAnalyticsTime = 0;
};

}  // namespace hn
