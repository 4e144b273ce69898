/*
 * Draws the UI into a recorder in place of a screen, then checks how much area the triangles cover
 * and how many batches they took.
 */
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui_fixture.h"

namespace hn {
namespace {

/// Measures what is drawn, with no GL.
struct Recorder : OverlayPainter {
  // Members are initialised before this body runs, so the calls to Draw made from here find the
  // list and the area ready. A recorder is thus a snapshot of the moment it was made.
  Recorder() { Ui().Draw(*this); }

  Vec2 Size() const override { return App().display.size; }
  void Draw(const OverlayBatch& batch) override {
    textures.push_back(batch.texture);
    for (size_t i = 0; i < batch.indices.size(); i += 3) {
      const auto corner = [&](size_t n) { return batch.vertices[batch.indices[i + n]].position; };
      // Half the determinant of two edges is a triangle's area; abs makes the winding irrelevant.
      // Overlapping triangles count twice.
      area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
    }
  }

  std::vector<TextureRef> textures;
  float area = 0;
};

TEST_F(UiTest, FillsAndClipsLeaveExactlyTheirShare) {
  auto& panel = Add<Panel>(root, "Panel", Vec2(0), Vec2(100));
  panel.clips = true;
  auto& sprite = Add<Sprite>(panel.Owner(), "Sprite", Vec2(0), Vec2(100));
  for (const Sprite::Fill fill : {Sprite::Fill::kLeftward, Sprite::Fill::kUpward, Sprite::Fill::kClockwise}) {
    // An eighth of the clockwise fill ends exactly at a corner: half of a 50 by 50 square, or
    // 1250.
    for (const float amount : {0.f, 0.125f, 0.5f, 0.625f, 1.f}) {
      sprite.fill = fill;
      sprite.fillAmount = amount;
      EXPECT_NEAR(Recorder().area, 10000 * amount, 1);
    }
  }
  // The sprite now spans 25 to 125 and the panel ends at 50, which leaves a strip 25 wide and 100
  // high.
  sprite.Owner().SetLocalPosition({75, 0, 0});
  EXPECT_NEAR(Recorder().area, 2500, 1);
}

TEST_F(UiTest, TilesShareDrawCallsUnlessTheyOverlap) {
  const TextureRef picture = Texture::Target(8, 8);
  for (int i = 0; i < 6; ++i) {
    auto& tile = Add<Sprite>(root, "Tile", {-750 + 300 * i, 0});
    tile.shape.radius = 20;
    Add<Sprite>(tile.Owner(), "Picture").picture = Picture::Of(picture);
    Add<Label>(tile.Owner(), "Name").SetText("Tile");
  }
  const Recorder apart;
  // One batch each for the shapes, the pictures and the text of all six tiles.
  ASSERT_EQ(apart.textures.size(), 3u);
  EXPECT_EQ(apart.textures[1], picture);
  root.Child(5).SetLocalPosition(root.Child(0).LocalPosition());
  // The moved tile must be drawn over the first one's picture and name, so its layers cannot all
  // join the earlier batches.
  EXPECT_EQ(Recorder().textures.size(), 5u);
}

}  // namespace
}  // namespace hn
