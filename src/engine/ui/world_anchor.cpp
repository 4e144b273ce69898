/*
 * Each late update projects a world point to the screen and shifts the object there through its
 * parent's space.
 */
#include "engine/ui/world_anchor.h"

#include "engine/render/camera.h"
#include "engine/ui/placement.h"

namespace hn {

void WorldAnchor::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 seen = camera->WorldToScreenPoint(target ? target->Position() + point : point);
  const bool behind = seen.z < camera->nearClip;
  // A point nearer than the near plane has no usable projection, so the object is parked far off
  // the screen.
  PlaceAtScreenPoint(Owner(), behind ? Vec2(-10000) : Vec2(seen));
}

void PlaceAtScreenPoint(Object& object, Vec2 screenPoint) {
  const std::optional<Placement> parent = object.Parent() ? PlacementOf(*object.Parent()) : std::nullopt;
  if (!parent) return;
  const Vec2 shift = parent->toScreen.Unapply(screenPoint) - parent->toScreen.Unapply(PlacementOf(object)->Centre());
  object.SetLocalPosition(object.LocalPosition() + Vec3(shift, 0));
}

}  // namespace hn
