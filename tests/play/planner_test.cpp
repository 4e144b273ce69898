/*
 * Asks FindPath for routes through small halls built from boxes and checks whether a plan exists,
 * and once whether it can really be driven. PlanIn turns solids into a Terrain, then an
 * ObstacleMap, then a search. Plan positions are two-dimensional; Raised adds the height to make
 * points and sizes in space.
 */
#include "playtest/autopilot/planning/planner.h"

#include <gtest/gtest.h>

namespace hn::autopilot {
namespace {

// Rectangles are corner, then size, seen from above: a body 1.2 m wide from -2.1 to 0.5, and forks
// 0.6 m wide from there to 1.6, 3.7 m in all.
const Footprint kTruck{{{-0.6f, -2.1f, 1.2f, 2.6f}, {-0.3f, 0.5f, 0.6f, 1.1f}}};

PlacedShape Block(Vec2 min, Vec2 max, float height) {
  // Centred at half its height, the block stands with its underside on the floor's top, at height
  // 0.
  return {BoxShape{Raised(max - min, height)}, Raised((min + max) / 2.0f, height / 2)};
}

/// A floor of 30 x 30 m around the origin.
std::vector<PlacedShape> Hall(std::vector<PlacedShape> fittings) {
  fittings.push_back({BoxShape{{30, 1, 30}}, {0, -0.5f, 0}});
  return fittings;
}

std::optional<Plan> PlanIn(const std::vector<PlacedShape>& solids, const Pose& from, const Pose& to) {
  return FindPath(ObstacleMap(Terrain(solids, Raised(from.position, 0), 2.3f)), kTruck, {}, from, {{to}});
}

TEST(Planner, ShuntsRoundInABlindAisleWithoutTouchingIt) {
  // The aisle is 4.4 m wide, little more than the truck's length, and the goal faces the opposite
  // way.
  const std::vector<PlacedShape> walls{Block({-15, -15}, {-2.2f, 15}, 3), Block({2.2f, -15}, {15, 15}, 3)};
  const Pose goal{{0, 5}, kPi};
  const auto plan = PlanIn(Hall(walls), {}, goal);
  ASSERT_TRUE(plan);

  Pose pose = plan->path.start;
  for (const Arc& arc : plan->path.arcs) {
    for (int step = 0; step < 20; ++step) {
      // Replays the arcs in twentieths. The pose is carried from arc to arc, so the checks after
      // the loop measure the end of the whole path.
      pose = pose.After({arc.curvature, arc.length / 20});
      for (const Rect& part : kTruck.parts) {
        // The test box spans heights 0.5 to 1.5, where the walls are solid.
        const PlacedShape box{BoxShape{Raised(part.Size(), 1)}, Raised(pose.ToWorld(part.Centre()), 1),
                              pose.Rotation()};
        for (const PlacedShape& wall : walls) ASSERT_FALSE(Overlap(box, wall));
      }
    }
  }
  EXPECT_LT(glm::distance(pose.position, goal.position), 0.02f);
  // Wrapped is needed because headings of pi and -pi are the same direction but differ by a full
  // turn.
  EXPECT_LT(std::abs(Wrapped(pose.heading - goal.heading)), 0.01f);
}

TEST(Planner, GoesOnlyWhereATruckFitsAndCanClimb) {
  const PlacedShape deck = Block({-15, 4}, {15, 15}, 0.5f);
  const auto wallWithGap = [](float gap) {
    // The truck is 1.2 m wide: a gap of 1.6 leaves 20 cm on either side, one of 1.3 only 5 cm.
    return std::vector{Block({-15, 4}, {-gap / 2, 5}, 3), Block({gap / 2, 4}, {15, 5}, 3)};
  };
  // The height is that of the underside. The cases at 2.6 and 2 lie on either side of the 2.3
  // given to Terrain.
  const auto lintel = [](float height) { return PlacedShape{BoxShape{{30, 1, 1}}, {0, height + 0.5f, 4}}; };
  const struct {
    const char* what;
    std::vector<PlacedShape> fittings;
    bool passable;
  } cases[] = {
      {"a gap", wallWithGap(1.6f), true},
      {"a slit", wallWithGap(1.3f), false},
      {"a high lintel", {lintel(2.6f)}, true},
      {"a low lintel", {lintel(2)}, false},
      {"a deck", {deck}, false},
      {"a deck with a ramp", {deck, {WedgeShape{{2, 0.5f, 4}}, {8, 0.25f, 2}}}, true},
  };
  for (const auto& [what, fittings, passable] : cases) {
    EXPECT_EQ(PlanIn(Hall(fittings), {{-5, -5}}, {{5, 10}}).has_value(), passable) << what;
  }
}

TEST(Planner, ASlimTruckDrivesOnOutOfAGapThatOnlyJustFitsIt) {
  // 1.04 m wide in a gap of 1.3 m, whose middle lies between two rows of the planner's coarsest lattice.
  const Footprint slim{{{-0.52f, -1.56f, 1.04f, 2.06f}, {-0.275f, 0.5f, 0.55f, 1.1f}}};
  constexpr float kMiddle = 0.05f;
  const std::vector<PlacedShape> sides{Block({-2, -10}, {2, kMiddle - 0.65f}, 3),
                                       Block({-2, kMiddle + 0.65f}, {2, 10}, 3)};
  // Turned a quarter, the 3.16 m truck starts wholly inside the 4 m passage. Goals 8 m ahead and
  // behind lie clear of it, so it must get out both ways.
  const Pose inside{{0, kMiddle}, kPi / 2};
  const ObstacleMap map(Terrain(Hall(sides), Raised(inside.position, 0), 2.3f));
  for (const float ahead : {8.0f, -8.0f}) {
    EXPECT_TRUE(FindPath(map, slim, {}, inside, {{inside.Ahead(ahead)}})) << ahead;
  }
}

}  // namespace
}  // namespace hn::autopilot
