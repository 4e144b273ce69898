/*
 * Builds and sends the analytics events of a level, from its start through input and progress to
 * its end. OfLevel and OfRun supply the common parameters, and flags or remembered values keep
 * events from being sent twice. New players also get a trail of named steps, the last of which is
 * reported if they leave. The start methods must run before the others, because they set the real
 * times from which elapsed seconds are measured.
 */
#include "hud/level/level_analytics.h"

#include <utility>

#include "core/rounding.h"
#include "core/texts.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr double kProgressRepeatSeconds = 1;

int SecondsSince(double realTime) { return RoundToInt(Time().realNow - realTime); }

std::string FirstSession() { return YesNo(Player().run.thisIsFirstSession); }

// Takes the first list by value and appends to that copy, so the caller's lists stay unchanged and
// the order is kept.
AnalyticsParameters Joined(AnalyticsParameters first, const AnalyticsParameters& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

bool LevelAnalytics::IsNewPlayerAnalytics() const {
  return Player().run.thisIsFirstSession || Player().run._justCreatedFirstSave;
}

void LevelAnalytics::TrackOnce(const std::string& name, AnalyticsParameters parameters) {
  // The new-player test comes first, so a name is marked as sent only when its event really goes
  // out.
  if (!IsNewPlayerAnalytics() || !_analyticsEventsSent.insert(name).second) return;
  _lastNewPlayerStep = name;
  HNAnalytics::Log(name, std::move(parameters));
}

void LevelAnalytics::TrackTutorialLevelStart() {
  if (!IsNewPlayerAnalytics()) return;
  // Set before any step is tracked, since TrackTutorialStep measures from it.
  _tutorialStartTime = Time().realNow;
  TrackOnce("tutorial_level_start", {{"level_id", _level.address.levelId}, {"scene", Player().run.ResourcesSceneId()}});
}

void LevelAnalytics::TrackTutorialStep(const std::string& name) {
  TrackOnce(name, {{"seconds_from_tutorial_start", SecondsFromTutorialStart()}});
}

int LevelAnalytics::SecondsFromTutorialStart() const { return SecondsSince(_tutorialStartTime); }

// Rodeo and random levels report their mode in place of a difficulty, even though a difficulty is
// stored for them too.
std::string LevelAnalytics::GetDifficultyString() const {
  if (_level.Is(LevelKind::Rodeo)) return "rodeo_mode";
  if (_level.Is(LevelKind::Random)) return "random_mode";
  switch (_level._currentDifficulty) {
    case Difficulty::Normal: return "normal";
    case Difficulty::Hard: return "hard";
    case Difficulty::Easy: return "easy";
    case Difficulty::Zen: return "zen";
  }
  return "";
}

AnalyticsParameters LevelAnalytics::OfLevel(const AnalyticsParameters& own) const {
  return Joined({{"level_id", LevelIdText()}, {"difficulty", GetDifficultyString()}}, own);
}

AnalyticsParameters LevelAnalytics::OfRun(const AnalyticsParameters& own) const {
  // The level time comes from the level's clock, while the seconds from the start are real time,
  // so the two can differ. The event's own parameters stand between the level's and the run's.
  return Joined(OfLevel(own), {{"level_time", RoundToInt(_clock.timer)},
                               {"seconds_from_level_start", SecondsSince(_levelStartRealtime)},
                               {"pallets_delivered", _tally._totalPalletsDelivered},
                               {"pallets_total", _tally._totalPalletsToDeliver},
                               {"crashes", _tally._totalCrashesCount},
                               {"true_crashes", _tally._totalTrueCrashesCount},
                               {"first_session", FirstSession()}});
}

void LevelAnalytics::LogWhilePlaying(const std::string& name) const {
  if (IsPlaying()) HNAnalytics::Log(name, OfRun());
}

void LevelAnalytics::LogLevelStart() {
  // The exchange returns the old flag and sets it in one step, so only the first call passes. The
  // tutorial returns before it and leaves the flag alone.
  if (_level.Is(LevelKind::Tutorial) || std::exchange(_levelStartLogged, true)) return;
  _levelStartRealtime = Time().realNow;
  HNAnalytics::Log("level_start", OfLevel({{"first_session", FirstSession()}}));
}

void LevelAnalytics::LogLevelFirstInput(const std::string& inputType, const std::string& controls,
                                        const std::string& camera) {
  // The tutorial has an event of its own, for new players only, which leaves out the input type,
  // controls and camera.
  if (_level.Is(LevelKind::Tutorial)) {
    return TrackOnce("tutorial_first_input",
                     {{"level_id", LevelIdText()}, {"seconds_from_tutorial_start", SecondsFromTutorialStart()}});
  }
  if (std::exchange(_levelFirstInputLogged, true)) return;
  HNAnalytics::Log("level_first_input", OfLevel({{"first_session", FirstSession()},
                                                 {"input_type", inputType},
                                                 {"seconds_from_level_start", SecondsSince(_levelStartRealtime)},
                                                 {"controls", controls},
                                                 {"camera", camera}}));
}

void LevelAnalytics::LogLevelProgress(const std::string& type) {
  if (!IsPlaying()) return;
  const bool repeats = _tally._totalPalletsDelivered == _lastLoggedPalletsDelivered && type == _lastLoggedProgressType;
  // The same type with the same number of pallets is dropped within a second, so a repeat after
  // 0.4 seconds is not sent, but a new delivery is sent at once. A dropped repeat doesn't renew
  // the time, so a steady stream still gets through about once a second.
  if (repeats && Time().realNow - _lastProgressAnalyticsTime < kProgressRepeatSeconds) return;
  _lastLoggedPalletsDelivered = _tally._totalPalletsDelivered;
  _lastLoggedProgressType = type;
  _lastProgressAnalyticsTime = Time().realNow;
  HNAnalytics::Log("level_progress", OfRun({{"progress_type", type}}));
}

// Neither limited to one event nor tied to the level being in play, unlike the exit below.
void LevelAnalytics::LogLevelRestart(const std::string& source) const {
  if (!_level.Is(LevelKind::Tutorial)) HNAnalytics::Log("level_restart", OfRun({{"source", source}}));
}

void LevelAnalytics::LogLevelExit(const std::string& reason) {
  // Play is tested first, so a call outside it doesn't use up the single exit event.
  if (!IsPlaying() || std::exchange(_levelEndedAnalyticsLogged, true)) return;
  HNAnalytics::Log("level_exit", OfRun({{"exit_reason", reason}}));
}

void LevelAnalytics::LogLevelEnd(bool failed) const {
  // A failure sends the level id alone; the time, crashes and session details go only with a
  // completed level.
  if (failed) return HNAnalytics::Log("level_fail", {{"level_id", LevelIdText()}});
  HNAnalytics::Log("level_complete",
                   OfLevel({{"level_time", RoundToInt(_clock.timer)},
                            {"crashes", std::to_string(_tally._totalCrashesCount)},
                            {"first_session", FirstSession()},
                            {"levels_completed_this_session", std::to_string(Player().run.levelsPlayedThisSession)}}));
}

void LevelAnalytics::LogCrashesCleared() const {
  HNAnalytics::Log("summary_clear_crashes_used", OfLevel({{"first_session", FirstSession()}}));
}

void LevelAnalytics::LogActiveLevelBackgrounded() {
  // Once an exit has been logged, going to the background no longer counts as leaving a level.
  if (!_levelEndedAnalyticsLogged) LogWhilePlaying("level_app_background");
  // Sent at most once, and for new players only. It names the last step that TrackOnce recorded,
  // which shows how far they got.
  if (!IsNewPlayerAnalytics() || std::exchange(_pauseOrQuitLoggedThisSession, true)) return;
  HNAnalytics::Log("new_player_pause_or_quit",
                   {{"last_step", _lastNewPlayerStep},
                    {"level_id", LevelIdText()},
                    {"seconds_from_session_start", SecondsSince(Player().run._sessionStartTime)}});
}

}  // namespace hn
