/*
 * Checks the life cycle of objects, scenes, routines and delayed calls by the order in which they
 * leave notes. A Probe writes a line for each hook it receives, and the routines write one as they
 * pass each wait. Tests advance time through the run, then compare the notes, usually with Take,
 * which also empties the list for the next stage.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/test_run.h"

namespace hn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

struct Probe : Component {
  // The probe keeps a reference, so the list must outlive it.
  Probe(Notes& notes, int order = 0) : notes(notes), order(order) {}

  void Note(const char* what) { notes.push_back(Owner().Name() + what); }
  // Whether the partner is known at this moment shows if the hook ran before or after the wiring.
  void OnCreate() override { Note(partner ? " created, wired" : " created"); }
  void OnEnable() override { Note(" on"); }
  void OnFirstFrame() override { Note(" first"); }
  void OnDisable() override { Note(" off"); }
  void OnDestroy() override { Note(" destroyed"); }
  int StartOrder() const override { return order; }

  Notes& notes;
  int order;
  Handle<Object> partner;
};

Routine Inner(Notes& notes) {
  co_await RealSeconds(0.5f);
  notes.push_back("real");
}

// The inner wait runs on real time and the outer on game time, so with the time scale at zero the
// routine gets past "real" and stops short of "game".
Routine Outer(Notes& notes) {
  notes.push_back("begun");
  co_await Inner(notes);
  co_await Seconds(0.5f);
  notes.push_back("game");
}

// The wait puts the fault inside a later step of the application, not inside the StartRoutine
// call.
Routine Failing() {
  co_await NextFrame();
  Handle<Object>()->Destroy();
}

struct SceneTest : testing::Test {
  Notes Take() { return std::exchange(notes, {}); }

  // Declared before the run and so destroyed after it: a probe that hears of its end while the run
  // is torn down still has a list to write to.
  Notes notes;
  TestRun run;
};

TEST_F(SceneTest, ATemplateIsWiredBeforeItsComponentsHearOfItAndInactiveOnesWait) {
  Object& root = Scenes().Instantiate([&](Object& made) {
    Probe& probe = made.AddChild("a").Add<Probe>(notes, 5);
    probe.partner = made.AddChild("b");
    probe.partner->Add<Probe>(notes, 1);
    made.AddChild("c").Add<Probe>(notes).Owner().SetActive(false);
  });
  // The first probe already sees a partner that was made after it, so no hook runs until the whole
  // template is built. The inactive "c" has heard nothing yet.
  EXPECT_THAT(Take(), ElementsAre("a created, wired", "a on", "b created", "b on"));
  run.Frames(2);
  // The lower start order goes first: 1 for "b", then 5 for "a", against the order of creation.
  EXPECT_THAT(Take(), ElementsAre("b first", "a first"));
  EXPECT_EQ(Scenes().Find("c"), nullptr);
  root.Find("c")->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("c created", "c on"));
}

TEST_F(SceneTest, HandlesEmptyAtTheEndOfTheFrameAndStayEmptyWhenTheirSlotIsReused) {
  Handle<Object> parent = Scenes().CreateObject("parent");
  Handle<Probe> probe = parent->AddChild("child").Add<Probe>(notes);
  run.Frames();
  Take();
  // The child is destroyed twice, through its parent and by itself, yet must note its end once.
  // Both handles stay good until the frame is over.
  probe->Owner().Parent()->Destroy();
  probe->Owner().Destroy();
  EXPECT_TRUE(parent && probe);
  run.Frames();
  EXPECT_THAT(Take(), ElementsAre("child off", "child destroyed"));
  // New objects may take the freed slots, and the old handles must not come to point at them.
  for (int i = 0; i < 8; ++i) Scenes().CreateObject("later");
  EXPECT_FALSE(parent || probe);
}

TEST_F(SceneTest, AnAddedSceneStandsBeforeAnyFirstFrameAndSurvivorsStay) {
  Scenes().Register("hud", [&] { Scenes().CreateObject("hud").Add<Probe>(notes); });
  Scenes().Register("level", [&] {
    Scenes().CreateObject("level").Add<Probe>(notes);
    Scenes().LoadAdditive("hud");
  });
  Handle<Object> old = Scenes().CreateObject("old"), survivor = Scenes().CreateObject("survivor");
  survivor->SurviveSceneLoads();
  Scenes().Load("level");
  // Load only asks for the change; the old scene stands until a frame runs.
  EXPECT_TRUE(old);
  run.Frames(2);
  EXPECT_THAT(notes, ElementsAre("level created", "level on", "hud created", "hud on", "level first", "hud first"));
  EXPECT_TRUE(!old && survivor && Scenes().IsLoaded("hud"));
  EXPECT_EQ(Scenes().ActiveName(), "level");
}

TEST_F(SceneTest, AFailingSceneIsReportedAndLeftEmpty) {
  log::Capture quiet;
  Scenes().Register("bad", [&] {
    Scenes().CreateObject("half").Add<Probe>(notes);
    assets::Read("missing.txt");
  });
  Scenes().sceneFailed.Subscribe([&](const auto&, const std::string& reason) { notes.push_back(reason); });
  Scenes().Load("bad");
  run.Frames(2);
  // The reason is the only note: the probe made before the failure never heard that it was
  // created.
  EXPECT_THAT(notes, ElementsAre("missing.txt: cannot be read"));
  EXPECT_EQ(Scenes().Find("half"), nullptr);
}

TEST_F(SceneTest, GameWaitsAndDelayedCallsStandStillAtTimeScaleZero) {
  Component& owner = Scenes().CreateObject("owner").Add<Component>();
  const RoutineHandle routine = owner.StartRoutine(Outer(notes));
  owner.CallLater("kept", 0.2f, [&] { notes.push_back("kept"); });
  owner.CallLater("dropped", 0.1f, [&] { notes.push_back("dropped"); });
  owner.CancelCall("dropped");
  Time().scale = 0;
  run.Run(3);
  // The delayed call was due after 0.2 seconds, but three real seconds at scale zero do not count
  // towards it.
  EXPECT_THAT(Take(), ElementsAre("begun", "real"));
  Time().scale = 1;
  run.Run(0.5f);
  EXPECT_THAT(Take(), ElementsAre("kept", "game"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, DeactivatingEndsRoutinesAndDestroyingEndsDelayedCalls) {
  Component& owner = Scenes().CreateObject("owner").Add<Component>();
  owner.StartRoutine(Outer(notes));
  owner.CallLater("soon", 0.5f, [&] { notes.push_back("soon"); });
  owner.CallLater("late", 3, [&] { notes.push_back("late"); });
  owner.Owner().SetActive(false);
  run.Run(2);
  // "begun" is there although the owner went inactive before any frame, so a routine runs up to
  // its first wait as it is started. The call due at 0.5 still comes on an inactive owner.
  EXPECT_THAT(Take(), ElementsAre("begun", "soon"));
  owner.Owner().Destroy();
  // Four seconds have now passed in all, beyond the 3 that "late" was waiting for.
  run.Run(2);
  EXPECT_THAT(notes, IsEmpty());
}

TEST(Faults, AnEmptyHandleIsReportedAndTheRunGoesOn) {
  log::Capture quiet;
  Application app({});
  Scenes().CreateObject("owner").Add<Component>().StartRoutine(Failing());
  app.Step(0.1f);
  app.Step(0.1f);
  EXPECT_THAT(app.Faults(), ElementsAre("used an empty Handle<Object>"));
}

TEST_F(SceneTest, TransformsFollowOurAxesAndReparentingKeepsTheWorldPose) {
  Object& truck = Scenes().CreateObject("truck");
  Object& fork = truck.AddChild("fork", {0, 0, 2});
  EXPECT_EQ(fork.Position(), Vec3(0, 0, 2));
  truck.SetPose({1, 0, 0}, Euler(0, 90, 0));
  // A yaw of 90 turns +z into +x, so the fork's offset of 2 is added to the truck's x of 1.
  EXPECT_LT(glm::distance(fork.Position(), Vec3(3, 0, 0)), 1e-5f);
  fork.SetParent(nullptr);
  EXPECT_LT(glm::distance(fork.LocalPosition(), Vec3(3, 0, 0)), 1e-5f);
  // At a pitch of 90, yaw and roll turn about the same axis, so the angles can come back only if
  // all of that turn is given to the yaw.
  for (const Vec3& angles : {Vec3(30, 200, 10), Vec3(90, 135, 0), Vec3(300, 45, 335)}) {
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f);
  }
}

}  // namespace
}  // namespace hn
