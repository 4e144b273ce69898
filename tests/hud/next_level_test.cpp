/*
 * Checks how one level leads to the next and which code leads back to the menu. LevelAfter turns
 * an address into its successor, SceneOf turns that successor into the scene to load, and
 * ReturnCodeFor works apart from both, from a level's kind and id. The tables feed them plain
 * values, so no scene or player has to be set up.
 */
#include "hud/rules/next_level.h"

#include <gtest/gtest.h>

namespace hn {
namespace {

// The 6 handed to LevelAfter shows up only in the random row, where it becomes the next level
// number and the scene while the id stays 179. Career ids do not run on with the level numbers:
// level 8 of scene 1 has id 8, but level 9 has 251.
TEST(NextLevelTest, EachModeGoesOnInItsOwnOrder) {
  const struct {
    LevelAddress from, to;
    const char* scene;
  } cases[] = {
      {{"tutorial", 0, 0}, {"1", 1, 1}, "1"},
      {{"1", 8, 8}, {"1", 9, 251}, "1"},
      {{"1", 14, 256}, {"2", 1, 9}, "2"},
      {{"5", 10, 270}, {"6", 1, 201}, "6"},
      {{"training", 16, 116}, {"training", 17, 117}, "training"},
      {{"winter", 11, 130}, {"winter", 12, 131}, "winter"},
      {{"haloween", 1, 156}, {"haloween", 2, 157}, "haloween"},
      {{"rodeo", 7, 178}, {"rodeo", 8, 179}, "r_8"},
      {{"survival", 2, 182}, {"survival", 3, 183}, "3"},
      {{"random", 2, 179}, {"random", 6, 179}, "6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LevelAfter(c.from, 6), c.to) << "after " << c.from.levelId;
    EXPECT_EQ(SceneOf(c.to), c.scene);
  }
}

TEST(NextLevelTest, TheLastLevelOfAModeHasNoSuccessor) {
  const LevelAddress lasts[] = {{"10", 10, 250},   {"training", 17, 117}, {"winter", 12, 131},
                                {"rodeo", 8, 179}, {"survival", 10, 190}, {"3", 1, 180}};
  for (const LevelAddress& last : lasts) EXPECT_FALSE(LevelAfter(last, 1)) << last.levelId;
}

// Within the career the id alone picks the list: 257 gives 2, while 120 and 167 share 103. Id 300
// falls back to 0, the code of the tutorial.
TEST(NextLevelTest, TheMenuReopensTheListThatTheLevelCameFrom) {
  using enum LevelKind;
  const std::tuple<LevelKind, int, int> cases[] = {{Career, 257, 2},
                                                   {Career, 250, 10},
                                                   {Career, 120, 103},
                                                   {Career, 167, 103},
                                                   {Career, 300, 0},
                                                   {Tutorial, 0, 0},
                                                   {Rodeo, 172, 199},
                                                   {Survival, 183, 264},
                                                   {Sandbox, 180, 200},
                                                   {Random, 179, 200},
                                                   {CheckpointTraining, 100, 100},
                                                   {PalletsTraining, 106, 101},
                                                   {TimeTraining, 114, 102}};
  for (const auto& [kind, id, code] : cases) EXPECT_EQ(ReturnCodeFor(kind, id), code) << id;
}

}  // namespace
}  // namespace hn
