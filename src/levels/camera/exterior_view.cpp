/*
 * Shows the building only under an orthographic main camera whose yaw quarter is marked clear; 200
 * degrees uses entry 2.
 */
#include "levels/camera/exterior_view.h"

#include "engine/render/camera.h"

namespace hn {

void ExteriorView::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  const bool orbiting = camera && camera->orthographic;
  building->SetActive(orbiting && clearViews[static_cast<size_t>(EulerAngles(camera->Owner().Rotation()).y / 90) % 4]);
}

}  // namespace hn
