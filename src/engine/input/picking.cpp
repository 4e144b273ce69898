/*
 * Casts a ray from the main camera through a screen point and notifies the owner of the nearest
 * collider that it hits.
 */
#include "engine/input/picking.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace hn {

void SendMouseDown(Vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  // Without a filter only solid colliders are seen, so ghosts and triggers neither receive the
  // press nor block it.
  if (const auto hit = App().Get<Physics>().Raycast(ray.origin, ray.direction, camera->farClip - camera->nearClip)) {
    hit->collider->Owner().Notify(&Component::OnMouseDown);
  }
}

void MousePicking::DispatchEvents() {
  if (Input()[MouseButton::Left].wentDown) SendMouseDown(Input().MousePosition());
}

}  // namespace hn
