#include "core/texts.h"
#include "engine/render/animator.h"
#include "forklift/vehicle_components.h"
#include "level_test.h"
#include "levels/ambience/human_animated_base.h"
#include "levels/ambience/moving_pallet.h"
#include "levels/props/big_door.h"
#include "levels/props/scales.h"
#include "levels/props/security_check_base.h"
#include "levels/props/small_props.h"
#include "player/missions/mission_manager.h"
#include "services/local_time.h"

namespace hn {
namespace {

class PropsTest : public LevelTest {
protected:
  static Object& Pallet() { return *Scenes().FindWithTag("Paleta"); }
  // The expiry lies an hour ahead of local time, so the power-up stays in force for the whole
  // test.
  static void Activate(int powerUp) {
    Missions().powerUps.ActivatePowerUp(powerUp, DateTimeText(LocalNow() + std::chrono::hours(1)));
  }
};

TEST_F(PropsTest, TheSlidingDoorBlocksUntilItsSwitchIsCrossed) {
  Start(R"(. . . . .  . # . .
           . . . . .  . # . .
           . U . . @> . | . .
           . . . . .  . | . .)");
  const BigDoor& door = *Scenes().FindComponent<BigDoor>("Door");
  // The drive aims past the door in column 7, so stopping short of 6.6 means that the door held
  // the truck.
  DriveTo(8);
  EXPECT_LT(ColumnOf(Truck()), 6.6f);

  // So slowly that the door has opened before the forks reach the switch too.
  DriveTo(3.2f);
  driver.Wait(4);
  DriveTo(2);
  EXPECT_EQ(door._state, BigDoor::State::Open);
  EXPECT_FALSE(door._wing1->IsEnabled());
  DriveTo(8);
  EXPECT_NEAR(ColumnOf(Truck()), 8, 0.1f);

  DriveTo(3);
  driver.Wait(4);
  EXPECT_EQ(door._state, BigDoor::State::Closed);
}

TEST_F(PropsTest, APalletOnThePlateHoldsTheBarrierUp) {
  Start(R"(. .  . . . . Y . .
           . .  . . . . Y . .
           . @> . p< . _ # . .)",
        "mode sandbox\nload swim_rings p");
  const Object& boom = *Scenes().Find("barrier_boom");
  Pick(4);
  // The height part of the boom's right axis is the sine of its tilt: 0 when level, 1 when
  // upright, and 0.97 at about 76 degrees.
  EXPECT_NEAR(boom.Right().y, 0, 0.02f);
  LiftTo(0.45f);
  DriveTo(6 - kReach);
  LiftTo(0.12f);
  DriveTo(4.5f);
  driver.Wait(3);
  EXPECT_GT(boom.Right().y, 0.97f);

  Pick(6, 0.12f);
  DriveTo(4);
  driver.Wait(3);
  EXPECT_NEAR(boom.Right().y, 0, 0.05f);
}

TEST_F(PropsTest, AClosedBarrierStopsAForklift) {
  Start(". @> . Y . . .\n_ . . Y . . .");
  DriveTo(6, 3);
  EXPECT_LT(ColumnOf(Truck()), 4);
}

TEST_F(PropsTest, AConveyorCarriesAnyLoadRoundABendToWhereForksReachIt) {
  for (const char* load : {"swim_rings", "steel_coil"}) {
    SCOPED_TRACE(load);
    Start(R"(. @> . p< . => => =v
             . .  . .  . .  .  =v
             . .  . .  . .  =< =<)",
          fmt::format("mode sandbox\nload {} p", load));
    Pick(4);
    Set(6, 0.4f);
    // The belts run right from column 6 to 8, down to row 3 and back left, so the load comes to
    // rest in cell 7,3.
    driver.Wait(14);
    EXPECT_LT(glm::distance(Pallet().Position(), world::PlanToWorld(7, 3) + kUp * 0.4f), 0.2f);
    EXPECT_GT(std::abs(Pallet().Forward().x), 0.99f);
    EXPECT_LT(glm::length(Pallet().Get<RigidBody>()->Velocity()), 0.01f);
  }
}

TEST_F(PropsTest, APalletIsPickedOffTheEndOfALine) {
  for (const char* line : {"=< =< =<p", "-< -< -<p"}) {
    for (const char* load : {"swim_rings", "steel_coil"}) {
      SCOPED_TRACE(fmt::format("{} with {}", line, load));
      Start(fmt::format(". @> . . {}", line), fmt::format("mode sandbox\nload {} p", load));
      // The pallet starts in column 7 and rides left until the line ends in column 5, on the
      // forklift's side.
      driver.Wait(9);
      EXPECT_NEAR(ColumnOf(Pallet()), 5, 0.1f);
      Pick(ColumnOf(Pallet()), 0.4f);
      DriveTo(3);
      EXPECT_TRUE(hud->forklift->forks._hasLoadOnForks);
      EXPECT_NEAR(ColumnOf(Pallet()), 3 + kReach, 0.15f);
    }
  }
}

TEST_F(PropsTest, ScalesShowTheWeightOfThePalletOnThem) {
  Start(". @> . p< . W<", "mode sandbox\nload bricks p");
  const Scales& scales = *Scenes().FindComponent<Scales>();
  Pick(4);
  Set(6, 0.02f);
  EXPECT_EQ(scales._finalWeight, 485);
  Pick(6, 0.02f);
  EXPECT_EQ(scales._finalWeight, 0);

  // A cell holds its digit plus one, or 0 where no digit is shown, so 7 gives three blanks and an
  // 8. Four cells show the last four digits: 10234 keeps 0234, whose zero becomes a 1 and not a
  // blank.
  EXPECT_THAT(DisplayCells(0), ElementsAre(0, 0, 0, 1));
  EXPECT_THAT(DisplayCells(7), ElementsAre(0, 0, 0, 8));
  EXPECT_THAT(DisplayCells(10234), ElementsAre(1, 3, 4, 5));
}

TEST_F(PropsTest, TheSecurityGateScansPalletsOnly) {
  Start(". @> . p< . X . . .\n. . . . . X . . .");
  const SecurityCheckBase& gate = *Scenes().FindComponent<SecurityCheckBase>();
  Pick(4);
  EXPECT_TRUE(gate._monitorIdle->IsActive());
  DriveTo(6 - kReach);
  EXPECT_TRUE(gate._monitorProcessing->IsActive());
  // The truck itself is now in the gate in column 6, with the pallet already kReach ahead, and the
  // monitor is idle again.
  DriveTo(6.3f);
  EXPECT_TRUE(gate._monitorIdle->IsActive());
}

TEST_F(PropsTest, APushedSnowballGrowsPastSixAndFasterOnSnow) {
  const auto roll = [&](const char* ground) {
    std::string row = ". @> . S";
    for (int cell = 0; cell < 32; ++cell) row += ground;
    Start(row, "mode sandbox", "snowing");
    DriveTo(30, 2.5f);
    return hud->snowballSize;
  };
  const float onSnow = roll(" ;");
  EXPECT_GT(onSnow, 6);
  // Growth is measured from a size of 2: reaching 8 on snow against 4 on bare ground would give 6
  // / 2 = 3.
  EXPECT_NEAR((onSnow - 2) / (roll(" .") - 2), 3, 0.5f);
}

TEST_F(PropsTest, AKnockedObstacleCrashesOnceAndALooseBoxNever) {
  Start(". @> . x . y . n . . . .");
  driver.Wait(3);
  EXPECT_THAT(hud->reports, IsEmpty());
  DriveTo(9);
  // Three things stand in the path, and the exact list allows two crashes, so the third stays
  // silent and neither obstacle reports twice.
  EXPECT_THAT(hud->reports, ElementsAre("crash traffic_cone", testing::StartsWith("crash")));
}

TEST_F(PropsTest, ThePowerUpRemovesObstaclesAndZonesButNotChallengeTargets) {
  // Set before Start, so that the power-up already counts when the level is built.
  prepare = [] { Activate(POWERUP_NO_OBSTACLES); };
  Start(". @> . x Z n . .", "mode sandbox\nkey n nutcracker");
  EXPECT_FALSE(Scenes().Find("DisqualifyZone"));
  DriveTo(6.5f);
  // The path also crosses x and Z, so a single report means that just the challenge figure was
  // left to hit.
  EXPECT_THAT(hud->reports, ElementsAre("crash Nutcracker"));
}

TEST_F(PropsTest, AChallengeTargetRocksUntilItIsTouched) {
  Start(". @> . . . n .", "mode sandbox\nkey n nutcracker");
  const Object& figure = Scenes().Find("Nutcracker")->Child(0);
  const auto lean = [&] { return glm::angle(figure.LocalRotation()); };
  float most = 0;
  // The largest lean so far is kept in most. The wait ends once it passes 3 degrees, or after 3
  // seconds, in which case the check below fails.
  driver.WaitUntil([&] { return (most = std::max(most, lean())) > glm::radians(3.0f); }, 3);
  EXPECT_GT(most, glm::radians(3.0f));
  EXPECT_FALSE(figure.Get<Animator>()->GetBool("stopped"));
  DriveTo(6.5f);
  EXPECT_TRUE(figure.Get<Animator>()->GetBool("stopped"));
}

TEST_F(PropsTest, AStandingWorkerWavesOnceWhenAForkliftDrivesUp) {
  Start(". @> . . . . .\n. . . . . . w^");
  const AnimationTrigger& greeting = *Scenes().FindComponent<AnimationTrigger>();
  const Animator& worker = *greeting._animator;
  driver.Wait(1);
  EXPECT_TRUE(greeting._active);
  hud->pedal = 1;
  ASSERT_TRUE(driver.WaitUntil([&] { return !greeting._active; }, 6));
  hud->pedal = 0;
  driver.Wait(0.1f);
  EXPECT_EQ(worker.CurrentClip(), "wave");
}

TEST_F(PropsTest, AParkedTugStandsOnItsSprungWheelsAndRocksWhenKnocked) {
  Start(". @> . . K( T T", "mode sandbox\nkey K air_tractor\nkey T air_dolly\nkey ( air_tug_kit");
  const TruckBasic& tug = *Scenes().FindComponent<TruckBasic>();
  const Object& kit = Scenes().FindComponent<ChangeParentScript>()->Owner();
  const auto wheelsFollow = [&] {
    for (const AxleInfo& axle : tug.axleInfos) {
      for (const auto& [collider, mesh] : {std::pair{axle.leftWheelCollider, axle.leftWheelMesh},
                                           std::pair{axle.rightWheelCollider, axle.rightWheelMesh}}) {
        if (glm::distance(mesh->Position(), collider->WorldPosition()) > 1e-3f || !collider->IsGrounded()) return false;
      }
    }
    return true;
  };
  driver.Wait(1);
  EXPECT_EQ(tug.axleInfos.size(), 2);
  EXPECT_TRUE(wheelsFollow());
  const float parked = tug.axleInfos[0].leftWheelMesh->Position().y;
  EXPECT_NEAR(tug.Owner().Position().y, 0, 0.05f);

  float highest = parked;
  hud->pedal = 1;
  // The condition is never true, so the wait runs its full 4 seconds and serves to sample the
  // wheel's height for its peak.
  driver.WaitUntil(
      [&] {
        highest = std::max(highest, tug.axleInfos[0].leftWheelMesh->Position().y);
        return false;
      },
      4);
  hud->pedal = -1;
  driver.Wait(1);
  hud->pedal = 0;
  driver.Wait(2);
  EXPECT_TRUE(wheelsFollow());
  EXPECT_GT(highest, parked + 0.002f) << "the knock rocks it on its springs";
  EXPECT_EQ(kit.Parent(), &tug.Owner()) << "what stands on the tug rides with it";
  EXPECT_NEAR(kit.Position().y - tug.Owner().Position().y, 0.9f, 0.01f);
}

TEST_F(PropsTest, LettersAndThePosterAreCollectedWithoutStoppingTheForklift) {
  Start(". @> . * * P * .\n. . . . . . * .");
  DriveTo(7);
  // The route passes three letters; a fourth, one row aside, stays uncollected because no magnet
  // is active.
  EXPECT_EQ(hud->letters, "FOR");
  EXPECT_THAT(hud->reports, ElementsAre("poster"));
}

TEST_F(PropsTest, TheMagnetDrawsInALetterFromBesideTheWay) {
  prepare = [] { Activate(POWERUP_MAGNET); };
  Start(". @> . . . .\n. . . . * .");
  hud->forklift->Magnet->SetActive(true);
  DriveTo(5);
  driver.Wait(1);
  EXPECT_EQ(hud->letters, "F");
}

TEST_F(PropsTest, AWalkerFollowsTheRouteAndItsEnding) {
  // The numbers are waypoint indices from 0, and the first target is 1. With no ending the walker
  // turns back at the last point, with loop it goes from 2 to 0, and with once it stops at 2.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {1, 2, 1, 0, 1}}, {"loop", {1, 2, 0, 1, 2}}, {"once", {1, 2}}};
  for (const auto& [ending, expected] : cases) {
    SCOPED_TRACE(ending);
    Start(". @> . . . . .\n. . . . . . .", fmt::format("mode sandbox\nwalker {} 5,1 7,1 jog 7,2", ending));
    const HumanAnimatedBase& walker = *Scenes().FindComponent<HumanAnimatedBase>();
    std::vector<int> visited{walker.CurrentWaypoint()};
    // An entry is added when the target changes. With once there are never five, so the wait runs
    // to its limit and the list stays at two.
    driver.WaitUntil([&] {
      if (walker.CurrentWaypoint() != visited.back()) visited.push_back(walker.CurrentWaypoint());
      return visited.size() == 5;
    });
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(walker.IsWalking(), expected.size() == 5);
  }
}

TEST_F(PropsTest, WalkersAndShuttlesShoveTheForkliftOnButNeverThroughAWall) {
  for (const char* kind : {"walker", "mover"}) {
    SCOPED_TRACE(kind);
    Start(". . . . . . .\n. . . . . . .\n. . . @> . . .\n# # # # # # #",
          fmt::format("mode sandbox\n{} once 4,1 4,3.75", kind));
    const auto* walker = Scenes().FindComponent<HumanAnimatedBase>();
    const Object& mover = walker ? *walker->_BaseTransform : Scenes().FindComponent<movingPallet>()->Owner();
    const float parked = Truck().Position().z;
    const float wall = world::PlanToWorld(0, 4).z;
    float nearest = std::abs(wall - parked);
    // Sampled through all 12 seconds, because the final position alone would miss a truck that
    // went into the wall and came back.
    driver.WaitUntil(
        [&] {
          nearest = std::min(nearest, std::abs(wall - Truck().Position().z));
          return false;
        },
        12);
    EXPECT_GT(std::abs(Truck().Position().z - parked), 0.5f) << "it does not wait for the forklift";
    EXPECT_GT(nearest, 0.6f) << "the forklift stays on its side of the wall";
    // The truck is caught between mover and wall, so the mover cannot finish its route until
    // DriveTo(2) clears the way.
    EXPECT_GT(glm::distance(mover.Position(), world::PlanToWorld(4, 3.75f)), 1);

    DriveTo(2);
    driver.Wait(8);
    EXPECT_LT(glm::distance(mover.Position(), world::PlanToWorld(4, 3.75f)), 0.55f);
  }
}

TEST_F(PropsTest, TheLootPalletShowsOnePrizeAtATimeTurningClockwise) {
  Start(". @> . . L<");
  Object& prizes = *Scenes().Find("LootShow")->Find("Prizes");
  const auto shown = [&] {
    std::vector<int> on;
    for (int i = 0; i < prizes.ChildCount(); ++i) on.push_back(prizes.Children()[i]->IsActive());
    return on;
  };
  // The starting direction is kept for the last check, whose sign is right only while the display
  // has turned less than half a circle.
  const Vec3 ahead = prizes.Parent()->Forward();
  driver.Wait(0.55f);
  const std::vector<int> first = shown();
  driver.Wait(1);
  EXPECT_EQ(std::ranges::count(first, 1), 1);
  EXPECT_NE(shown(), first);
  EXPECT_EQ(std::ranges::count(shown(), 1), 1);
  // Seen from above, clockwise turns forward towards the right.
  EXPECT_LT(glm::cross(ahead, prizes.Parent()->Forward()).y, 0.0f);
}

TEST_F(PropsTest, AStandingWorkerIsNotThereInSurvival) {
  for (const char* scene : {"1", "survival"}) {
    SCOPED_TRACE(scene);
    prepare = [&] { Player().run._currentResourcesScene = scene; };
    Start(". @> . w . V<", "mode survival\nrounds 1x20");
    EXPECT_EQ(Scenes().FindComponent<HumanAnimatedBase>() != nullptr, std::string_view(scene) != "survival");
  }
}

TEST_F(PropsTest, ATutorialCueOpensItsPopUpOnceAndParkingEndsTheLesson) {
  Start(". @> . . a< . A<", "mode tutorial\ncue 2 4,1 4,1");
  Pick(5);
  Set(7);
  DriveTo(2);
  ASSERT_GE(hud->reports.size(), 2u);
  EXPECT_EQ(hud->reports[0], "popup 2");
  // The route crosses the cue's column 4 on the way out and again on the way back, so an ending as
  // the second report shows that the pop-up did not repeat.
  EXPECT_EQ(hud->reports[1], "finished");
}

}  // namespace
}  // namespace hn
