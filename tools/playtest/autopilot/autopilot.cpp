/*
 * Plays a running level to its summary and returns what the logbook gathered. PlayLevel sets up
 * the attendant, logbook, cab and crew, then hands over to DoTheJob, which picks the work by the
 * kind of level. Every cab tick calls back to update the logbook, close pop-ups and check for the
 * end; the cab turns a false answer into LevelOver, which unwinds to PlayLevel.
 */
#include "playtest/autopilot/autopilot.h"

#include "levels/delivery/level_manager.h"
#include "levels/tags.h"
#include "playtest/autopilot/attendant.h"
#include "playtest/autopilot/failure.h"
#include "playtest/autopilot/jobs/course.h"
#include "playtest/autopilot/jobs/deliveries.h"
#include "playtest/autopilot/jobs/rodeo.h"
#include "playtest/autopilot/jobs/snowball.h"
#include "playtest/autopilot/jobs/survival.h"
#include "playtest/autopilot/logbook.h"

namespace hn {
namespace {

using namespace autopilot;

/// Seconds after which a level counts as endless.
constexpr double kLongestLevel = 45 * 60;

// There is no normal way out: a level that ends throws LevelOver from a cab tick, and one that is
// still on 5 s after the task becomes a Failure.
[[noreturn]] void PlayRodeo(Crew& crew, RodeoLevelManager& rodeo, Finds& finds) {
  if (rodeo._isBowling) {
    Bowl(crew);
  } else if (rodeo._isBasketball) {
    SinkTheBall(crew);
  } else if (rodeo._isStacking) {
    Stack(crew, rodeo);
  } else {
    Deliveries(crew, rodeo, finds).Run();
  }
  crew.cab.Wait(5);
  throw Failure("the task is done, but the level does not end");
}

[[noreturn]] void DoTheJob(Crew& crew, const ActiveLevel& level, Finds& finds, Attendant& attendant, Logbook& logbook) {
  if (level._rlm) PlayRodeo(crew, *level._rlm, finds);
  LevelManager& manager = *level._lm;
  if (level.survival) {
    constexpr std::string_view kNextRound = "Button_NextRound";
    const Survival::Breaks breaks{[&] { return Attendant::IsShown(kNextRound); },
                                  [&] { attendant.TapIfShown(kNextRound); }};
    Survival(crew, *level.survival, manager).Run(finds, breaks);
  } else {
    PassCheckpoints(crew, manager, tags::kFinishCollider);
    Deliveries(crew, manager, finds).Run();
  }
  // Last of all: full grown, it would be in the way.
  if (const auto* ball = Scenes().FindComponent<SnowBall>(); ball && level._season == Season::Winter) {
    logbook.StopClock();
    // A snowball that goes wrong is noted and the truck still parks. LevelOver is not a Failure,
    // so it passes through this handler.
    try {
      RollSnowball(crew, *ball);
    } catch (const Failure& failure) {
      logbook.NoteFailure(failure.what());
    }
  }
  Park(crew, manager);
}

}  // namespace

Playthrough PlayLevel(Driver& driver) {
  const auto findHud = [] { return dynamic_cast<UIManager*>(LevelHud::Find()); };
  if (!driver.WaitUntil([&] { return findHud() && findHud()->GetForklift(); }, 5)) {
    throw Failure("no level is running in the scene \"" + Scenes().ActiveName() + '"');
  }
  UIManager& ui = *findHud();
  Attendant attendant(driver, ui);
  attendant.TakeOver();

  Logbook logbook(ui);
  // The deadline is fixed once, as the lambda is made: a takeover that ends at 10 s gives up at
  // 2710 s.
  Cab cab(driver, *ui.GetForklift(), [&, giveUp = Time().now + kLongestLevel] {
    logbook.Watch();
    attendant.ClosePopups();
    return !ui.tally._ended && Time().now < giveUp;
  });
  Crew crew(cab);
  Finds finds(crew);
  try {
    DoTheJob(crew, ui.level, finds, attendant, logbook);
  } catch (const LevelOver&) {
    // LevelOver also comes from the deadline above. An ended level gets 3 s for its result to
    // settle; without a settled result it is put down as too long.
    if (!driver.WaitUntil([&] { return ui.result.IsSettled(); }, 3)) logbook.NoteFailure("the level takes too long");
    for (const std::string& miss : finds.Missed()) logbook.NoteProblem(miss);
  } catch (const Failure& failure) {
    logbook.NoteFailure(failure.what());
  }
  return logbook.Close();
}

}  // namespace hn
