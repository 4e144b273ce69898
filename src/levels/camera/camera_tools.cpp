/*
 * Two camera helpers: one sets the shadow distance to zero just while its camera renders, the
 * other saves numbered pictures on a key press.
 */
#include "levels/camera/camera_tools.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace hn {

void DisableCameraShadows::OnCreate() {
  Camera& camera = *Owner().Get<Camera>();
  // The distance belongs to Graphics, not to this camera, so the old value is kept for afterRender
  // to put back.
  camera.beforeRender.Subscribe(
      *this, [this] { _shadowDistance = std::exchange(App().Get<Graphics>().shadowDistance, 0.0f); });
  camera.afterRender.Subscribe(*this, [this] { App().Get<Graphics>().shadowDistance = _shadowDistance; });
}

void CameraScreenshot::OnUpdate() {
  if (!Input()[_key].wentDown) return;
  const std::filesystem::path file = App().DataDir() / "Backgrounds" / fmt::format("{}.png", _fileCounter++);
  App().Get<Graphics>().Capture(*Owner().Get<Camera>(), [file](const Image& picture) {
    if (!picture.SavePng(file)) log::Error("Could not write {}", file.string());
  });
}

}  // namespace hn
