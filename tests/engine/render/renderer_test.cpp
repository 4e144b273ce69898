/*
 * Draws a small known scene offscreen and checks single pixels and draw statistics against it. The
 * fixture builds the scene anew for each test, Draw renders a frame and reads it back, and At
 * finds the pixel on which the camera shows a world point. Expectations are therefore written in
 * world positions and hold under another projection or a mirrored view. Where two ways of drawing
 * must agree exactly, whole images are compared instead.
 */
#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/palette.h"
#include "engine/render/portrait.h"
#include "engine/render/static_batch.h"
#include "support/test_run.h"

namespace hn {
namespace {

constexpr IVec2 kScreen{160, 120};

// The channels widen to int before they are doubled, so 2 * 200 is 400 and does not wrap at 255.
bool IsRed(Rgba8 pixel) { return pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b; }

/// A white floor and a red box that floats over it, seen from above.
struct RendererTest : testing::Test {
  RendererTest() {
    scenery.Add<MeshRenderer>(MeshBuilder().Paint("white").AddFloor(Vec3(0), {12, 12}).Build());
    box.Add<MeshRenderer>(MeshBuilder().Paint("red").AddBox(Vec3(0), Vec3(1)).Build());
    camera.Owner().SetPose({0, 20, 0}, Euler(90, 0, 0));
    camera.orthographic = true;
    Object& sun = Scenes().CreateObject("sun");
    sun.SetRotation(LookRotation({-1, -1, 0}));
    sun.Add<Sun>();
  }

  Image Draw() {
    renderer.DrawFrame(kScreen.x, kScreen.y);
    return renderer.ReadFrame();
  }

  // The camera counts rows from the bottom and the image from the top, so with 120 rows a screen y
  // of 0 is image row 119.
  Rgba8 At(const Image& image, Vec3 point) const {
    const IVec2 pixel = camera.WorldToScreenPoint(point);
    return image.At(pixel.x, image.height - 1 - pixel.y);
  }

  // Members are built in this order and destroyed in reverse, so the window and the run must stay
  // above the renderer and the objects.
  Window window{{.size = kScreen, .offscreen = true}};
  TestRun run{{.display = {.size = kScreen}}};
  Renderer renderer;
  Object& scenery = Scenes().CreateObject("scenery");
  Object& box = scenery.AddChild("box", {2, 3, 2});
  Camera& camera = Scenes().CreateObject("camera").Add<Camera>();
  // The sun shines along {-1, -1, 0}, so the box, 3 above the floor at x = 2, throws its shadow 3
  // sideways onto x = -1. The second point is the first mirrored in z, clear of the shadow.
  const Vec3 inShadow{-1, 0, 2}, inSun{-1, 0, -2};
};

TEST_F(RendererTest, EveryQualityDrawsThingsAndAllButLowShadowsWhereTheCameraSaysTheyAre) {
  for (int level = 0; level < Graphics::kQualityLevels; ++level) {
    App().Get<Graphics>().SetQualityLevel(level);
    camera.orthographic = level < 2;
    camera.mirrored = level % 2;
    const Image image = Draw();
    EXPECT_TRUE(IsRed(At(image, box.Position()))) << level;
    if (level == 0) {
      EXPECT_EQ(At(image, inShadow), At(image, inSun)) << "low has no shadows";
    } else {
      EXPECT_LT(At(image, inShadow).r, At(image, inSun).r - 40) << level;
    }
  }
  App().Get<Graphics>().shadowDistance = 0;
  const Image image = Draw();
  EXPECT_EQ(At(image, inShadow), At(image, inSun));
}

TEST_F(RendererTest, ABatchMergesCullsAndFollowsItsMembers) {
  const MeshRef far = MeshBuilder().AddCylinder(Vec3(0), 9, 1, 1000).Build();
  App().Get<Graphics>().shadowDistance = 0;
  App().Get<Graphics>().SetQualityLevel(0);
  scenery.AddChild("out of view", {90, 3, 0}).Add<MeshRenderer>(far);
  scenery.Add<StaticBatch>();
  EXPECT_TRUE(IsRed(At(Draw(), box.Position())));
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  // The floor gives 2 triangles and the box 12, so the finely divided cylinder at x = 90 must have
  // been culled.
  EXPECT_EQ(renderer.Stats().triangles, 14);

  box.SetActive(false);
  EXPECT_FALSE(IsRed(At(Draw(), box.Position())));
  box.SetActive(true);
  EXPECT_TRUE(IsRed(At(Draw(), box.Position())));
  // The batch has already merged this mesh, so it must notice that the UVs now point at another
  // palette colour.
  box.Get<MeshRenderer>()->OwnMesh().FillUvs(palette::Point("blue"));
  EXPECT_GT(At(Draw(), box.Position()).b, 150);
  box.Get<MeshRenderer>()->OwnMesh().FillUvs(palette::Point("red"));
  const Image merged = Draw();
  EXPECT_TRUE(IsRed(At(merged, box.Position())));

  // The chunks keep no vertices once uploaded, so a second renderer has to merge again for itself, even a batch that
  // was off when it began.
  scenery.SetActive(false);
  Renderer another;
  another.DrawFrame(kScreen.x, kScreen.y);
  scenery.SetActive(true);
  another.DrawFrame(kScreen.x, kScreen.y);
  EXPECT_TRUE(another.ReadFrame().pixels == merged.pixels);
}

TEST_F(RendererTest, ATargetTextureShownByTheOverlayLooksLikeTheScreen) {
  struct Card : Overlay {
    void Draw(OverlayPainter& painter) override {
      const Vec2 size = painter.Size();
      // V runs against y: the edge at y = 0 takes v = 1, which keeps the texture upright on the
      // overlay.
      const OverlayVertex vertices[] = {{{0, 0}, {0, 1}}, {{size.x, 0}, {1, 1}}, {size, {1, 0}}, {{0, size.y}, {0, 0}}};
      const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
      painter.Draw({vertices, indices, texture});
    }
    TextureRef texture = Texture::Target(kScreen.x, kScreen.y);
  } card;
  const Image direct = Draw();
  Image captured;
  // The callback has run by the end of the next Draw, and it fills a local by reference.
  App().Get<Graphics>().Capture(camera, [&](const Image& image) { captured = image; });
  camera.targetTexture = card.texture;
  App().Get<Graphics>().overlay = &card;
  EXPECT_TRUE(Draw().pixels == direct.pixels);
  EXPECT_TRUE(captured.pixels == direct.pixels);
}

TEST_F(RendererTest, APortraitIsCutOutAndOutlinedAsTheCameraLentToItAsks) {
  Camera& lent = Scenes().CreateObject("lent").Add<Camera>();
  lent.SetEnabled(false);
  lent.background = kClear;
  auto outline = std::make_shared<Material>();
  outline->SetColor("_OutlineColor", {0, 1, 0});
  outline->SetFloat("_Thickness", 3);
  int told = 0;
  lent.beforeRender.Subscribe([&] {
    // The effect is set only now, just before the render, and must still count for this portrait.
    lent.imageEffect = outline;
    ++told;
  });
  const Image image = renderer.ReadTexture(Texture::FromPortrait(
      40, 40, {.subject = [&] { return MeshesOf(box); }, .yaw = 0, .pitch = 0, .margin = 0.25f, .camera = lent}));
  EXPECT_EQ(told, 1);
  // The margin leaves a quarter of 40 pixels on each side, so the box starts at column 10. The
  // outline, 3 thick, covers columns 7 to 9, and column 4 stays clear.
  EXPECT_TRUE(IsRed(image.At(11, 20)));
  EXPECT_EQ(image.At(8, 20), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(image.At(4, 20).a, 0);
}

}  // namespace
}  // namespace hn
