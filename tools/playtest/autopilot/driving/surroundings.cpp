/*
 * Splits what stands around the truck into colliders without a body, read once, and bodies, read
 * again at each Update. Copies share the first part through one pointer but own their movables,
 * ignored objects and zones, so editing a copy leaves the original as it was. Map lays movables
 * and zones over the terrain, while FindIn and Nearest search the solids themselves. The pointers
 * these two return last only until the movables next change.
 */
#include "playtest/autopilot/driving/surroundings.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "levels/props/snow_ball.h"
#include "levels/props/time_penalty_on_collision.h"
#include "levels/rodeo/rodeo_props.h"
#include "levels/tags.h"
#include "playtest/autopilot/driving/traffic.h"

namespace hn::autopilot {
namespace {

/// Around what costs a crash.
constexpr float kCrashBerth = 0.08f;
// Smaller shifts count as rest. Update then keeps its old reading, so a slow creep adds up against
// that reading until it passes this.
constexpr float kNoticeableMove = 0.03f;

bool HasMoved(const Solid& before, const Solid& now) {
  return before.object != now.object || glm::distance(before.bounds.min, now.bounds.min) > kNoticeableMove ||
         glm::distance(before.bounds.max, now.bounds.max) > kNoticeableMove;
}

}  // namespace

void Solid::Add(const PlacedShape& shape) {
  shapes.push_back(shape);
  bounds.Add(shape.GetBounds());
}

Outline Solid::GetOutline() const {
  std::vector<Vec3> corners;
  for (const PlacedShape& shape : shapes) std::ranges::copy(shape.Corners(), std::back_inserter(corners));
  return Outline(corners);
}

// The truck pointer must be set first, since Headroom and Update both go through it.
Surroundings::Surroundings(const Truck& truck) : _truck(&truck) {
  std::vector<Solid> solids;
  std::vector<PlacedShape> shapes;
  for (const Collider* collider : App().Get<Physics>().Colliders()) {
    if (collider->Body()) continue;
    solids.emplace_back(collider->Owner()).Add(shapes.emplace_back(collider->Placed()));
  }
  _fixed = std::make_shared<Fixed>(std::move(solids), Terrain(shapes, truck.GetObject().Position(), Headroom()));
  for (const auto* zone : Scenes().FindComponents<DiscqualifyScript>()) {
    Forbid(Outline(zone->Owner().Get<Collider>()->Placed().Corners()));
  }
  Update();
}

float Surroundings::Headroom() const { return _truck->GetMeasures().body.max.y + 0.05f; }

bool Surroundings::Update() {
  std::vector<Solid> movables;
  for (const auto* body : Scenes().FindComponents<RigidBody>()) {
    Object& object = body->Owner();
    if (object.IsInside(_truck->GetObject()) || &object == _truck->Load() || MovesByItself(object)) continue;
    if (std::ranges::count(_ignored, &object, &Handle<Object>::Get) > 0) continue;
    Solid solid{object};
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
      const bool blocks = collider->IsRunning() && collider->Kind() == ColliderKind::Solid;
      // A body nested below this one has colliders of its own, which go into its own Solid and
      // must not count twice.
      if (blocks && collider->Body() == body) solid.Add(collider->Placed());
    }
    if (object.GetInParents<TimePenaltyOnCollision>()) solid.berth = kCrashBerth;
    if (!solid.shapes.empty()) movables.push_back(std::move(solid));
  }
  // The lists are compared pair by pair and by length, so a body that appears or vanishes also
  // counts as a move. After Add or Remove they normally differ, and the fresh reading replaces the
  // edit.
  if (std::ranges::equal(_movables, movables, std::not_fn(HasMoved))) return false;
  _movables = std::move(movables);
  return true;
}

bool Surroundings::IgnoreLitter() {
  const std::size_t before = _ignored.size();
  for (const Solid& solid : _movables) {
    if (solid.object && solid.object->HasTag(tags::kPhysicalObject) && !solid.object->Get<SnowBall>())
      Ignore(*solid.object);
  }
  Update();
  // Counts the newly ignored objects instead of using the result of Update, which is also true
  // when something else has moved.
  return _ignored.size() > before;
}

void Surroundings::Remove(const Object& object) {
  std::erase_if(_movables, [&](const Solid& solid) { return solid.object == &object; });
}

bool Surroundings::IsInTheWay(const Solid& solid) const {
  // Where the terrain has no height, the solid's own underside serves as ground, so it is in the
  // way. Over ground at 0.1 with a headroom of 2.05, a solid blocks if its underside is below
  // 2.15.
  const float ground = GetTerrain().HeightAt(Flat(solid.bounds.Center())).value_or(solid.bounds.min.y);
  return solid.bounds.min.y < ground + Headroom();
}

ObstacleMap Surroundings::Map() const {
  ObstacleMap map(GetTerrain());
  for (const Solid& solid : _movables) {
    if (IsInTheWay(solid)) map.Add(solid.GetOutline(), solid.berth);
  }
  for (const Outline& zone : _zones) map.Add(zone);
  return map;
}

const Solid* Surroundings::FindIn(const PlacedShape& volume, const Object* except) const {
  const Bounds bounds = volume.GetBounds();
  for (const auto* solids : {&_movables, &_fixed->solids}) {
    for (const Solid& solid : *solids) {
      if (!solid.bounds.Overlaps(bounds) || !solid.object || solid.object == except) continue;
      if (std::ranges::any_of(solid.shapes, [&](const auto& shape) { return Overlap(shape, volume); })) return &solid;
    }
  }
  return nullptr;
}

const Solid* Surroundings::Nearest(Vec3 point) const {
  const Solid* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const auto* solids : {&_movables, &_fixed->solids}) {
    for (const Solid& solid : *solids) {
      const float distance = glm::distance(point, glm::clamp(point, solid.bounds.min, solid.bounds.max));
      // On a tie the first one found stays, so a movable wins over a fixed solid. The height of
      // the point decides what is too low to matter: at 0.1, a kerb with its top at 0.08 is
      // skipped.
      if (distance >= least || !solid.object || solid.bounds.max.y < point.y) continue;
      least = distance;
      nearest = &solid;
    }
  }
  return nearest;
}

}  // namespace hn::autopilot
