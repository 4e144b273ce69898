#pragma once

#include "content/world/format/warehouse_file.h"
#include "engine/scene/object.h"

namespace hn::world {

/// Adds to the scene that is being built what all the levels of a warehouse share: light, camera, music, floor,
/// walls and surroundings. The fittings of its plan come with each level, which repeats them.
void BuildBuilding(const WarehouseFile& warehouse);

/// The floor and the yard with their collider, and the land around them.
void BuildGround(Object& building, const WarehouseFile& warehouse);
/// The foot of every wall, the fences, and their colliders.
void BuildLowWalls(Object& building, const WarehouseFile& warehouse);
/// The rest of the walls, in the sets that the camera rig switches between.
void BuildWallSets(Object& building, const WarehouseFile& warehouse);

/// A fence's arm from the middle of `cell` to its edge. Its collider reaches to `height`.
void AddFenceArm(Object& parent, const Thing& fence, Cell cell, Side side, float height);

}  // namespace hn::world
