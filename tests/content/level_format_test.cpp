/*
 * Checks the level format from both ends: small plans written here, which must fail with a given
 * message or give known positions, and the shipped levels and catalogue, which must load and agree
 * with each other. Plans go through MakeTestLevel, while shipped levels are read by their paths.
 */
#include <gmock/gmock.h>

#include "engine/core/content_error.h"
#include "engine/render/model.h"
#include "levels/ui_loader.h"
#include "playtest/level_list.h"
#include "support/test_level.h"

namespace hn::world {
namespace {

TEST(LevelFormat, AMistakeGivesItsFileLineAndReason) {
  const struct {
    const char *rows, *settings, *complaint;
  } cases[] = {
      {". @> .\n. .", "mode sandbox", "test.level:6: this row has 4 cells, the first has 5"},
      {". @> . }", "mode sandbox", "test.level:5: '}' at 4,1: '}' is not in the legend"},
      {". @ .", "mode sandbox", "test.level:5: '@' at 2,1: this needs an arrow"},
      {". @> s", "mode sandbox", "keep the cells before and behind it free"},
      {". @> .", "mode sandbox\nlode crate a", "test.level:9: unknown setting 'lode'"},
      {". @> . p<", "mode sandbox\nload gold p", "test.level:9: no thing 'gold'"},
      {". @> .", "mode sandbox\nwalker 1,1 &2", "the plan has no '&2'"},
      {". @> . a<", "", "this pallet has no place"},
      {". @> . b< B<", "", "the pallets are a, b, c"},
      {". @> . a< A<", "times 60", "test.level:1: letters '*': the level needs 4 and has 0"},
      {". @> . s p<", "mode sandbox", "two free cells in front"},
      {". @> . . p2<", "mode sandbox\nload timber p", "too bulky for a rack"},
      {". @> . /> M", "mode sandbox", "too steep"},
      {". @> . m", "mode sandbox", "'machine"},
      {". @> . U", "mode sandbox", "a door '|' and a switch 'U'"},
      {". @> . p< q< * * * *", "mode random\ndraw pallets 1-2", "test.level:9: up to 2 pallets for 1 slots"},
      {". @> . p< q< * * * * x", "mode random\ndraw pallets 1-1 cones 1-2", "up to 2 cones for 1 slots"},
  };
  for (const auto& [rows, settings, complaint] : cases) {
    // Only a part of the message has to match, but the type must be ContentError, and a plan that
    // loads without complaint fails the case.
    EXPECT_THAT([&] { MakeTestLevel(rows, settings); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
  }
}

TEST(LevelFormat, ThingsFindTheirFacingAndTheirHeight) {
  const auto level = MakeTestLevel(R"(R  p2 R  .  .  K
                                      .  .  .  .  .  T
                                      .  @> .  .  .  Tp
                                      p  .  .  .  .  T
                                      .  .  .  .  .  .)",
                                   "mode sandbox");
  // The checks by index rely on the order of the plan, row by row: p2, then Tp, then the p at the
  // left edge.
  const auto pallets = level->layout.With(Role::SparePallet);
  ASSERT_EQ(pallets.size(), 3u);
  // None of the three pallets has an arrow, so its facing must come from where it stands. Each
  // faces away from its edge: the top one south, the right one west, the left one east.
  EXPECT_EQ(pallets[0]->facing, Side::South);
  // The 2 in p2 sets the height; the pallet in Tp gets 1 without a digit.
  EXPECT_EQ(pallets[0]->position.y, 2);
  EXPECT_EQ(pallets[1]->facing, Side::West);
  EXPECT_EQ(pallets[1]->position.y, 1);
  EXPECT_EQ(pallets[2]->facing, Side::East);
  EXPECT_EQ(level->layout.With(Role::Cab).front()->facing, Side::North);
}

TEST(LevelFormat, EveryLevelFileIsSoundAndStandsInTheWarehouseOfItsScene) {
  for (const std::string& path : LevelPaths()) {
    SCOPED_TRACE(path);
    // Loading is itself the check for soundness, since a mistake in the file throws.
    const std::string home = LoadLevelFile(path)->file.warehouse->name;
    // The number follows the last '_'. Without one, npos + 1 is 0 and the whole path is parsed;
    // what is no number counts as 0.
    const int number = ParseInt(path.substr(path.rfind('_') + 1)).value_or(0);
    // Survival and random delivery number their levels by warehouse.
    const bool byNumber = path == LevelResourcePath("survival", number) || path == LevelResourcePath("random", number);
    if (byNumber) {
      EXPECT_EQ(home, std::to_string(number));
    } else if (!path.starts_with("Scenes/")) {
      // Other levels are named after their warehouse, so building the path from it must give the
      // same path back. Those under Scenes/ only have to load.
      EXPECT_EQ(path, LevelResourcePath(home, number));
    }
  }
}

TEST(LevelFormat, EveryLevelThatTheMenuOffersHasItsFile) {
  for (const ListedLevel& level : AllLevels()) EXPECT_TRUE(level.HasFile()) << level.path;
}

TEST(LevelFormat, EveryThingThatShowsItsModelHasOne) {
  for (const auto& [name, thing] : Catalogue::Standard().All()) {
    // Things in other roles are passed over, so a missing model there does not fail this test.
    const bool shown = thing.role == Role::Scenery || thing.role == Role::Load || thing.role == Role::Obstacle ||
                       thing.role == Role::Loose || thing.role == Role::Fence || thing.role == Role::Poster;
    if (shown) {
      EXPECT_NO_THROW(LoadModel(thing.model)) << name;
    }
    if (thing.role == Role::Load && !thing.bulky) {
      // Guards one direction only: a load 1.3 or wider must be marked, but a narrow one may be
      // marked too.
      EXPECT_LT(LoadModel(thing.model).bounds.Size().x, 1.3f) << name << " must be marked as bulky";
    }
  }
}

}  // namespace
}  // namespace hn::world
