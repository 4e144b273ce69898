/*
 * Names the tags as constants and joins some of them in two tests, so that contact and trigger
 * handlers can ask what touched them. The strings have to match the tags that the objects carry,
 * so renaming one here alone breaks the handlers that rely on it.
 */
#pragma once

#include "engine/scene/object.h"

/// The tags by which the objects of a level know each other.
namespace hn::tags {

inline constexpr char kForklift[] = "Widlak";
inline constexpr char kForks[] = "Forks";
inline constexpr char kPallet[] = "Paleta";
inline constexpr char kDeliveryPoint[] = "PaletaDeliveryPoint";
inline constexpr char kFinishCollider[] = "FinishCollider";
/// Walls, and the floor too.
inline constexpr char kWalls[] = "WallColliders";
inline constexpr char kRodeoPallet[] = "RodeoPallet";
inline constexpr char kRodeoTrash[] = "RodeoTrash";
inline constexpr char kRodeoFinish[] = "RodeoFinishTrigger";
inline constexpr char kMagnet[] = "Magnet";
inline constexpr char kMagnetReach[] = "MagnetOnForklift";
inline constexpr char kPhysicalObject[] = "PhysicalObject";
inline constexpr char kOperator[] = "Operator";
inline constexpr char kSnow[] = "Snow";

// Either tag is enough, so touching the forks counts as touching the forklift.
inline bool IsForklift(const Object& object) { return object.HasTag(kForklift) || object.HasTag(kForks); }
inline bool IsForkliftOrPallet(const Object& object) { return IsForklift(object) || object.HasTag(kPallet); }

}  // namespace hn::tags
