/*
 * Gathers the outcome of one played level into a single `_record`. The constructor goes through
 * the scene once and keeps handles to whatever has to be looked at later, so it must run while
 * those objects are still there. Watch then compares the live state with the record frame by
 * frame, and Close reads the final state and returns a copy of the record.
 */
#include "playtest/autopilot/logbook.h"

#include <fmt/format.h>

#include "forklift/forklift_controller.h"
#include "levels/delivery/level_manager.h"
#include "levels/delivery/paleta_dolna.h"
#include "levels/props/collectible_object.h"
#include "levels/props/snow_ball.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "playtest/autopilot/failure.h"
#include "playtest/autopilot/jobs/finds.h"

namespace hn::autopilot {

Logbook::Logbook(const UIManager& ui) : _ui(ui), _start(Time().now) {
  for (const auto* obstacle : Scenes().FindComponents<TimePenaltyOnCollision>()) {
    // Watch does not report these as crashes; Close counts how many of them are no longer active.
    if (ui.level.IsSeasonal() && IsChallengeTarget(*obstacle)) {
      _targets.emplace_back(obstacle->Owner());
    } else {
      // The name is taken now, because the object may be gone by the time a crash is reported.
      _obstacles.push_back({obstacle->Owner(), Describe(obstacle->Owner())});
    }
  }
  for (const auto* item : Scenes().FindComponents<CollectibleObject>()) {
    if (item->_thisIsSafetyPoster) _poster = item->Owner();
  }
  for (const auto* pallet : Scenes().FindComponents<paletaDolna>()) {
    if (pallet->_isLootBox) _loot = pallet->Owner();
  }
}

void Logbook::Watch() {
  if (!_record.lettersSeconds && _ui.letters.AllCollected()) _record.lettersSeconds = _ui.clock.timer;
  // The exchange stores the new count and yields the old one, so the scan below runs only when the
  // count has changed: 2 then 3 goes on, 3 then 3 returns.
  if (std::exchange(_record.crashes, _ui.tally._totalTrueCrashesCount) == _ui.tally._totalTrueCrashesCount) return;
  // Erasing an obstacle as it is reported keeps later crashes from naming it again.
  std::erase_if(_obstacles, [&](const Obstacle& obstacle) {
    if (obstacle.object && obstacle.object->IsActive()) return false;
    NoteFailure("a crash with " + obstacle.name);
    return true;
  });
}

void Logbook::NoteFailure(std::string_view reason) {
  NoteProblem(fmt::format("after {:.0f} s, with the truck at {}: {}", Time().now - _start,
                          PlanPoint(_ui.GetForklift()->Owner().Position()), reason));
}

Playthrough Logbook::Close() {
  const ActiveLevel& level = _ui.level;
  if (_ui.tally._survivalFailed) NoteFailure("a falling pallet hit something: the drops come too fast");
  if (_ui.tally._rodeoFailed) NoteFailure("disqualified by a person, a zone or a dropped ball");
  _record.finished = _ui.result.IsSettled() && !_ui.tally.ModeFailed();
  _record.stars = level.StoredProgress();
  // In survival the clock counts down to the next drop.
  _record.seconds = level.survival ? static_cast<float>(Time().now - _start) : _jobSeconds.value_or(_ui.clock.timer);
  // Without a rodeo manager, `_lm` is dereferenced, so one of the two must be set.
  _record.hardLimit = level._rlm ? level._rlm->_timeForBestScore : level._lm->_finishInTimeHardChallenge;
  _record.letters = _ui.letters.GetLettersCollected();
  if (_poster) _record.poster = _poster->Get<CollectibleObject>()->IsCollected();
  if (_loot) _record.loot = !_loot->IsActive();
  if (!_targets.empty()) _record.targets = std::ranges::count(_targets, false, &Object::IsActive);
  if (const auto* ball = Scenes().FindComponent<SnowBall>()) _record.snowball = ball->Size();
  _record.pallets = _ui.tally._totalPalletsDelivered;
  return _record;
}

}  // namespace hn::autopilot
