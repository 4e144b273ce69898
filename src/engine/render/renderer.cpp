/*
 * Runs a frame in a fixed order: merge static batches, take captures, draw the cameras, then the
 * overlay. Camera views and portraits both fill a DrawList and pass it with a View to the same
 * painter. Textures go through BindTexture, which paints a portrait the first time it is needed,
 * even in the middle of another view.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <atomic>

#include "engine/render/camera.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/view_painter.h"
#include "engine/render/graphics.h"
#include "engine/render/portrait.h"
#include "engine/render/static_batch.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

// Where no camera draws.
constexpr Color kEmptyScreen{0.09f, 0.10f, 0.13f};

PixelRect AllOf(const Texture& texture) { return {0, 0, texture.Width(), texture.Height()}; }

// One such camera paints every pixel of the window, so DrawFrame can skip the clearing.
bool CoversScreen(const Camera* camera) {
  return !camera->targetTexture && camera->viewport == Rect{0, 0, 1, 1} && camera->background.a == 1;
}

}  // namespace

class Renderer::Impl {
public:
  // Ids start at 1, so the 0 that a new StaticBatch holds matches no renderer.
  static inline std::atomic<int> renderersMade = 0;

  void DrawFrame(IVec2 size) {
    Graphics& graphics = App().Get<Graphics>();
    screen = size;
    stats = {};
    _resources.DropUnused();
    _painter.DropUnused();
    // Merged before the captures and cameras, since both submit the chunks.
    for (StaticBatch* batch : graphics._batches) {
      batch->MergeIfStale(_id, [this](const MeshRef& mesh) { _resources.Bind(mesh); });
    }

    // The list is emptied first, so a capture asked for inside a callback waits for the next frame
    // and does not disturb this loop. A camera that has gone is skipped without a call.
    for (const auto& [camera, done] : std::exchange(graphics._captures, {})) {
      if (camera) done(Capture(*camera));
    }

    std::vector<Camera*> cameras = graphics.Cameras();
    // False sorts before true, so cameras with a target texture come first and the window's
    // cameras can show this frame's picture. Equal orders keep their place in the list.
    std::ranges::stable_sort(cameras, {},
                             [](Camera* camera) { return std::pair(!camera->targetTexture, camera->order); });
    if (std::ranges::none_of(cameras, CoversScreen)) ClearScreen();
    for (Camera* camera : cameras) DrawCamera(*camera, camera->targetTexture);
    if (graphics.overlay) _overlayPass.Run(*graphics.overlay, screen);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  Image Read(const TextureRef& texture) {
    _painter.Bind({BindTexture(texture), AllOf(*texture)});
    return gl::ReadPixels({texture->Width(), texture->Height()});
  }

  IVec2 screen{0};
  FrameStats stats;

private:
  void ClearScreen() {
    _painter.Bind({0, {0, 0, screen.x, screen.y}});
    glClearColor(kEmptyScreen.r, kEmptyScreen.g, kEmptyScreen.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void DrawCamera(Camera& camera, const TextureRef& target) {
    const Graphics& graphics = App().Get<Graphics>();
    // Told before the drawables submit and the View is read, so that what the listener changes
    // still shows in this picture.
    camera.beforeRender();
    DrawList list(camera.Owner().Rotation());
    for (Drawable* drawable : graphics.Drawables()) {
      if (drawable->layers & camera.layers) drawable->Submit(list);
    }
    // A target is filled whole; the camera's pixel rectangle places it in the window only.
    const auto destination =
        target ? gl::Destination{BindTexture(target), AllOf(*target)} : gl::Destination{0, camera.Pixels()};
    _painter.Paint(list, View::Of(camera), gl::QualityOf(graphics.QualityLevel()), destination);
    camera.afterRender();
  }

  Image Capture(Camera& camera) {
    const PixelRect pixels = camera.Pixels();
    // A camera without a target gets a temporary one of its window size, let go after the reading.
    const TextureRef target =
        camera.targetTexture ? camera.targetTexture : Texture::Target(pixels.width, pixels.height);
    DrawCamera(camera, target);
    return Read(target);
  }

  GLuint BindTexture(const TextureRef& texture) {
    gl::GpuTexture& copy = _resources.Bind(texture);
    // Marked as painted before the painting starts, so a portrait whose subject shows this same
    // texture does not call itself without end.
    if (texture->GetSource() == Texture::Source::Portrait && !std::exchange(copy.painted, true)) {
      PaintPortrait(texture->GetPortrait(), {copy.name, AllOf(*texture)});
      // Painting may leave another texture bound, and the mipmaps must be made from the finished
      // picture.
      glBindTexture(GL_TEXTURE_2D, copy.name);
      glGenerateMipmap(GL_TEXTURE_2D);
      gl::SetSampling(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
    }
    return copy.name;
  }

  void PaintPortrait(const Portrait& portrait, const gl::Destination& destination) {
    if (const Camera* camera = portrait.camera) camera->beforeRender();
    // At yaw 0 the camera is turned by 180 degrees and looks along -z, at the front of a model
    // that faces +z.
    DrawList list(Euler(portrait.pitch, 180 + portrait.yaw, 0));
    for (const PlacedMesh& part : portrait.subject())
      list.Add({part.mesh, part.material, part.castsShadows}, part.transform);
    const float aspect = static_cast<float>(destination.pixels.width) / static_cast<float>(destination.pixels.height);
    _painter.Paint(list, View::Of(portrait, list, aspect), gl::kPortraitQuality, destination);
    if (const Camera* camera = portrait.camera) camera->afterRender();
  }

  /// Tells the batches whose chunks this renderer holds.
  const int _id = ++renderersMade;
  gl::Resources _resources;
  // Must stay below stats and _resources, which it is given: members are built in the order of
  // their declaration.
  gl::ViewPainter _painter{_resources, stats};
  gl::OverlayPass _overlayPass{[this](const TextureRef& texture) { BindTexture(texture); }, stats};
};

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(int width, int height) { _impl->DrawFrame({width, height}); }

Image Renderer::ReadFrame() {
  Image image = Image::Filled(_impl->screen.x, _impl->screen.y, {});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Image upsideDown = gl::ReadPixels(_impl->screen);
  // OpenGL's rows start at the bottom. In a picture 3 high, row 0 comes from row 2.
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(upsideDown.pixels.begin() + (image.height - 1 - y) * image.width, image.width, &image.At(0, y));
  }
  return image;
}

void Renderer::Finish() { glFinish(); }

Image Renderer::ReadTexture(const TextureRef& texture) { return _impl->Read(texture); }

FrameStats Renderer::Stats() const { return _impl->stats; }

}  // namespace hn
