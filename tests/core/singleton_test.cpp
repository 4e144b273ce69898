/*
 * Follows a Singleton through its life: Instance() makes one when there is none and keeps it
 * across scene loads, while one added to a scene by hand goes with that scene and leaves
 * Instance() null until the next TestRun.
 */
#include "core/singleton.h"

#include "support/test_run.h"

namespace hn {
namespace {

struct Foreman : Singleton<Foreman> {
  // Instance() must already give the object being created, not null or a second one.
  void OnCreate() override { seenWhileCreated = Instance(); }
  Foreman* seenWhileCreated = nullptr;
};

TEST(Singleton, IsMadeOnFirstUseEvenWhileASceneIsBuiltAndOutlivesIt) {
  TestRun run;
  Handle<Foreman> first;
  Scenes().Register("yard", [&] {
    if (!first) first = Foreman::Instance();
    EXPECT_EQ(first->seenWhileCreated, Foreman::Instance());
  });
  for (int i = 0; i < 2; ++i) {
    Scenes().Load("yard");
    run.Frames();
  }
  EXPECT_EQ(first->Owner().Name(), "Foreman (Singleton)");
  EXPECT_EQ(Scenes().FindComponents<Foreman>().size(), 1u);
}

TEST(Singleton, OnePlacedInASceneDiesWithItAndIsRefusedForTheRestOfThatRunOnly) {
  {
    TestRun run;
    const log::Capture log;
    Foreman& placed = Scenes().CreateObject("placed").Add<Foreman>();
    EXPECT_EQ(Foreman::Instance(), &placed);
    // Built once "placed" is gone, so this late addition must not become the instance either.
    Scenes().Register("yard", [] { Scenes().CreateObject("another").Add<Foreman>(); });
    Scenes().Load("yard");
    run.Frames();
    EXPECT_EQ(Foreman::Instance(), nullptr);
    EXPECT_EQ(log.lines.back(), "[Singleton] Instance 'Foreman' already destroyed. Returning null.");
  }
  TestRun next;
  EXPECT_NE(Foreman::Instance(), nullptr);
  next.app.Quit();
  EXPECT_EQ(Foreman::Instance(), nullptr);
}

}  // namespace
}  // namespace hn
