/*
 * Checks where widgets end up on screens of several shapes, when a grid moves its children, and
 * how a tween started by its id moves a panel.
 */
#include "engine/ui/prepared_tween.h"
#include "ui_fixture.h"

namespace hn {
namespace {

TEST_F(UiTest, AnAnchoredWidgetKeepsItsDistanceFromTheCornerAtEveryShape) {
  // The group has no widget of its own, so the anchor must reach through it to the screen.
  auto& corner = Add(root.AddChild("Group"), "Corner", {-40, 40});
  corner.anchor = corner.pivot = kBottomRight;
  // The scale is the smaller of the two ratios to 1920 by 1080: 960 / 1920 = 0.5, though the
  // height alone would allow 0.67.
  for (const auto& [screen, scale] : {std::pair(IVec2(960, 720), 0.5f), {{1920, 1080}, 1}, {{5040, 2160}, 2}}) {
    App().display.size = screen;
    const Box bounds = PlacementOf(corner.Owner())->Bounds();
    EXPECT_EQ(bounds.Size(), corner.size * scale);
    EXPECT_EQ(Vec2(bounds.max.x, bounds.min.y), Vec2(static_cast<float>(screen.x) - 40 * scale, 40 * scale));
  }
}

TEST_F(UiTest, AGridFollowsItsChildrenButLeavesTheirTweensAlone) {
  auto& grid = Add<Grid>(root, "Grid");
  grid.columns = 2;
  grid.gap = Vec2(20);
  Object& a = Add(grid.Owner(), "a").Owner();
  Object& b = Add(grid.Owner(), "b").Owner();
  Object& c = Add(grid.Owner(), "c").Owner();
  run.Frames();
  EXPECT_EQ(CentreOf(b), Vec2(110, 60));
  // A last row that is not full is centred.
  EXPECT_EQ(CentreOf(c), Vec2(0, -60));
  a.SetActive(false);
  run.Frames();
  EXPECT_EQ(CentreOf(c), Vec2(110, 0));
  // The set of children has not changed since the last layout, so the grid must leave this
  // position alone.
  c.SetLocalPosition({500, 0, 0});
  run.Frames();
  EXPECT_EQ(CentreOf(c), Vec2(500, 0));
}

TEST_F(UiTest, APreparedTweenWaitsForItsIdAndRunsWhileTheGameStandsStill) {
  Object& panel = Add(root, "Panel", {7, 0}).Owner();
  auto& slide = panel.Add<PositionTween>();
  slide.id = "In";
  slide.from = {0, 1000, 0};
  Time().scale = 0;
  run.Run(1);
  EXPECT_EQ(CentreOf(panel), Vec2(7, 0));
  for (int round = 0; round < 2; ++round) {
    panel.SetActive(false);
    RestartTweens("In");
    run.Run(1);
    // A restart puts even a hidden panel at its start, where it waits until it is shown.
    EXPECT_EQ(CentreOf(panel), Vec2(0, 1000));
    panel.SetActive(true);
    run.Run(0.4f);
    // The slide ends at the tween's own goal of zero, not at the 7 where the panel first stood.
    EXPECT_EQ(CentreOf(panel), Vec2(0));
  }
  PlayTweensBackward("In");
  run.Run(0.4f);
  EXPECT_EQ(CentreOf(panel), Vec2(0, 1000));
}

}  // namespace
}  // namespace hn
