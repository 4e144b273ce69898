/*
 * Checks worker figures, operator models and paints against the content they are built from. The
 * figure test plays clips on a live figure, while the others compare loaded models and sampled
 * colours.
 */
#include "content/figures/figures.h"

#include <set>

#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "engine/render/palette.h"
#include "forklift/rules/paint_rules.h"
#include "support/test_run.h"

namespace hn {
namespace {

TEST(Figures, EachGaitMovesAWorkerAndEachGestureDoesNot) {
  TestRun run;
  Object& figure = *AddWorkerFigure(Scenes().CreateObject("walker"), 1).figure;
  Animator& animator = *figure.Get<Animator>();
  // Each clip must be new to this set. Starting with "standing" makes a gait or gesture that
  // leaves the figure idle fail as well.
  std::set<std::string_view> clips{"standing"};
  for (const char* gait : {"isWalking", "isWalkingSilently", "isRunning", "isRunningScared", "isJogging", "isCarrying",
                           "isCarryingBigBox"}) {
    const float start = figure.Position().z;
    animator.SetBool(gait, true);
    run.Run(1);
    EXPECT_GT(figure.Position().z - start, 0.4f) << gait;
    EXPECT_TRUE(clips.insert(animator.CurrentClip()).second) << gait;
    // Switched off so that the next gait is not mixed with this one.
    animator.SetBool(gait, false);
  }
  // Taken after the last gait, so the final check covers the gestures alone, and they may not
  // shift the figure at all.
  const Vec3 place = figure.Position();
  for (const char* gesture : {"Wave", "LookAround", "Shake", "ShoulderRubbing", "ArmStretching", "ArmGesture",
                              "Looking", "Pointing", "SearchPockets", "9"}) {
    animator.SetTrigger(gesture);
    run.Run(1);
    EXPECT_TRUE(clips.insert(animator.CurrentClip()).second) << gesture;
  }
  EXPECT_EQ(figure.Position(), place);
}

// Outfits are swapped on one skeleton, and a skinned mesh keeps only plain shapes.
TEST(Figures, AllOperatorsShareTheirJointsAndLoseNothingWhenSkinned) {
  // Node 0 is left out of the comparison; the rest must match operator 0 in name, order and
  // number.
  const auto groups = std::span(LoadModel(OperatorModel(0)).nodes).subspan(1);
  for (int id = 0; id < kOperatorModels; ++id) {
    const Model& model = LoadModel(OperatorModel(id));
    EXPECT_TRUE(
        std::ranges::equal(std::span(model.nodes).subspan(1), groups, {}, &Model::Node::name, &Model::Node::name))
        << id;
    int triangles = 0;
    for (const PlacedMesh& part : model.Meshes()) triangles += part.mesh->TriangleCount();
    // A shape that skinning dropped would make this count smaller than the sum over the placed
    // meshes.
    EXPECT_EQ(LoadSkinnedMesh(OperatorModel(id))->TriangleCount(), triangles) << id;
  }
}

TEST(Palette, EveryPaintFallsOnColoursOfItsOwn) {
  // A point taken as blank, so a paint that samples the same colour has missed its own.
  const Color unused = palette::Sample({0.999f, 0.001f});
  std::vector<std::pair<Color, Color>> looks;
  for (int paint = 0; paint < kPaintCount; ++paint) {
    const PaintPoints points = PointsOfPaint(paint, {});
    const std::pair look(palette::Sample(points[0]), palette::Sample(points[1]));
    EXPECT_TRUE(look.first != unused && look.second != unused) << paint;
    // Counted before the look is added, or it would find itself. Two paints may share one colour
    // as long as the pair differs.
    EXPECT_EQ(std::ranges::count(looks, look), 0) << paint;
    looks.push_back(look);
  }
  EXPECT_EQ(palette::Sample({0, 0}), palette::Named("trim"));
}

}  // namespace
}  // namespace hn
