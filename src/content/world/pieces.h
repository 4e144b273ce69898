#pragma once

#include <fmt/format.h>

#include <string_view>

#include "content/world/format/catalogue.h"
#include "content/world/format/grid.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"

// The small tools that both the building and the level are put together with.
namespace hn::world {

inline Quat Facing(Side side) { return Euler(0, YawOf(side), 0); }

/// A child of `parent` that shows a model.
Object& AddPiece(Object& parent, std::string_view model, Vec3 position = Vec3(0), Quat rotation = kNoRotation);

/// A child whose models are merged into few draws, because none of them will move.
Object& AddBatch(Object& parent, std::string name);
/// Lets the forklift show through the models on and below `object`.
void MakeSeeThrough(Object& object);
/// The models on and below `object` cast no shadows.
void DropShadows(Object& object);

/// A box that stands on `base`, in the object's space.
Collider& AddBox(Object& object, Vec3 size, Vec3 base = Vec3(0), ColliderKind kind = ColliderKind::Solid);
/// The boxes that a model marks as solid.
void AddSolids(Object& object, std::string_view model);
/// The collider that the catalogue gives `thing`, raised by `lift`.
void AddColliderOf(Object& object, const Thing& thing, float lift = 0);

/// A thing that stands still and counts as part of the building.
Object& AddFixture(Object& parent, const Thing& thing, Vec3 position, Quat rotation);

}  // namespace hn::world
