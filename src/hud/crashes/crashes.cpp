/*
 * Turns each collision into sound, effects, counts and perks. A hit is first dropped if the level
 * is over or still settling, then tested as a seasonal or poster challenge, and only what is left
 * can cost a penalty. Counting feeds the shared tally, the status bar, achievements and missions,
 * and also the clown's streak, which UpdateStreak must keep timing.
 */
#include "hud/crashes/crashes.h"

#include "core/rounding.h"
#include "engine/render/particle_system.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kSettlingSeconds = 1;
constexpr float kRushSeconds = 20;
constexpr int kClownOperator = 8;

int CountedPerCrash() { return Player().run.bonuses.RiskTaker() ? 2 : 1; }

}  // namespace

void Crashes::OnCrash(Object& obstacle) {
  if (_tally._ended || IsSettling(obstacle)) return;
  Sound().PlaySelectedSound("crash");
  if (CountsAsChallenge(obstacle)) {
    // A burst of its own, since the shared one may still be playing at the last thing that was hit.
    Scenes().Instantiate(view.collisionEffect, obstacle.Position());
    return;
  }
  view.CollisitonFXObject->Owner().SetPosition(obstacle.Position());
  view.CollisitonFXObject->Play();

  const OperatorBonuses& perks = Player().run.bonuses;
  // A crash-proof operator still gets the sound and the burst, but no penalty, count, rush or fail
  // screen.
  if (perks.CrashProof()) return;

  // The penalty is rounded before it is doubled: 7.6 becomes 8, and a risk taker reads "-16", not
  // "-15".
  view.penaltyLabel->SetText(fmt::format("-{}", CountedPerCrash() * RoundToInt(_level.bonuses._crashPenalty)));
  view._crashPenaltyUI->Play();
  view._crashPenaltyObject->ShowAt(obstacle);
  Count();
  if (perks.AdrenalineRush()) _rush.AdrenalineRushStart(kRushSeconds);
  if (perks.AllOrNothing()) _crashFail.ShowCrashFailScreen();
}

// What moves in the first second was badly placed, not hit. Survival's clock counts down, so it tells nothing.
bool Crashes::IsSettling(const Object& obstacle) const {
  // At 0.4 seconds a career crash is logged and dropped, whereas a survival crash with 0.4 seconds
  // left is logged and still counted.
  if (_clock.timer >= kSettlingSeconds) return false;
  const bool survival = _level.Is(LevelKind::Survival);
  log::Error("{}{} level iD={} resources level iD={} resources scene iD={}",
             survival ? "Crash at SURVIVAL, object name: " : "Crash silently at start, object name: ", obstacle.Name(),
             _level.address.levelId, _level.address.resourcesLevel, _level.address.resourcesScene);
  return !survival;
}

bool Crashes::CountsAsChallenge(const Object& obstacle) {
  const std::string& name = obstacle.Name();
  const bool haloween = _level._season == Season::Haloween;
  if ((name == "Nutcracker" && _level._season == Season::Winter) || (name == "Scarecrow" && haloween)) {
    _challenges.CompleteNutcrackersChallenge();
    return true;
  }
  if (name == "SafetyPoster" || (name == "PumpkinBucket" && haloween)) {
    _challenges.CompletePostersChallenge();
    return true;
  }
  return false;
}

void Crashes::Count() {
  // A risk taker's crash adds 2 to each tally, but the achievements, the mission and the streak
  // below advance by one.
  _tally._currentCrashesCount += CountedPerCrash();
  _tally._totalCrashesCount += CountedPerCrash();
  _tally._totalTrueCrashesCount += CountedPerCrash();
  _status.BlinkCrashCount(_tally._currentCrashesCount);

  for (const int counter : {1, 2, 3}) Player().achievements.AchievementIncrement(counter, 1);
  Missions().Advance(MISSION_CRASHES, 1);
  if (Player().items.GetCurrentDriver() == kClownOperator) _streak.CountCrash();
}

void Crashes::ShowFailure(Object& cause) const {
  Sound().PlaySelectedSound("crash");
  view._crashPenaltyObject->ShowAt(cause);
  view.CollisitonFXObject->Clear();
}

void Crashes::UpdateStreak() {
  if (_streak.Update(Time().delta)) Player().achievements.UnlockAchievement(kAchievementClownCrashes);
}

}  // namespace hn
