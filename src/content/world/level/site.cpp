/*
 * Sorts a level's objects under parents by presence, so that whatever some difficulties leave out
 * stays apart from the fixed scenery.
 */
#include "content/world/level/site.h"

namespace hn::world {

Site::Site(Object& root, const LevelFile& level, const Layout& layout)
    : level(level),
      warehouse(*level.warehouse),
      layout(layout),
      root(root),
      scenery(AddBatch(root, "Scenery")),
      props(root.AddChild("Props")),
      hardOnly(root.AddChild("HardOnly")),
      optional(root.AddChild("NotOnEasy")) {}

Object& Site::PropsFor(const Placement& thing) {
  // Each call makes a new child, so ask once per thing and keep the result, or its parts end up
  // under separate parents.
  if (thing.presence == Presence::NotOnEasy) return optional.AddChild("Optional");
  return thing.presence == Presence::HardOnly ? hardOnly : props;
}

Object& Site::SceneryFor(const Placement& thing) {
  return thing.presence == Presence::Always ? scenery : PropsFor(thing);
}

Object& Site::AddProp(const Placement& thing, std::string name) {
  return PropsFor(thing).AddChild(std::move(name), thing.position, thing.Rotation());
}

}  // namespace hn::world
