#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

/// The geometry of the model format's shapes.
namespace hn::shapes {

/// Convex, and clockwise as seen from outside.
using Face = std::vector<Vec3>;
using Faces = std::vector<Face>;

/// How a profile is turned round the y axis.
struct Turn {
  int sides = 10;
  float degrees = 360;
};

Faces Box(Vec3 size, float bevel);
/// A profile of (radius, y) points, closed towards the axis at both ends.
Faces Lathe(std::vector<Vec2> profile, Turn turn);
/// A closed profile of (radius, y) points that keeps off the axis.
Faces Hoop(std::vector<Vec2> profile, Turn turn);
Faces Cone(float bottomRadius, float topRadius, float height, float bevel, Turn turn);
Faces Tube(float radius, float innerRadius, float height, float bevel, Turn turn);
Faces Torus(float radius, float thickness, Turn turn);
/// Of radius 1; with `upperHalf` a dome.
Faces Sphere(Turn turn, bool upperHalf);
/// An outline in x and y, of either winding, centred in z.
Faces Extrusion(std::vector<Vec2> outline, float thickness, float bevel);
/// A cross-section carried along a path, with mitred corners.
Faces Sweep(std::vector<Vec2> section, std::span<const Vec3> path);
/// An outline in x and y, of either winding, that faces +z.
Faces Flat(std::vector<Vec2> outline);
/// Faces +z.
Faces Disc(float radius, float innerRadius, Turn turn);

std::vector<Vec2> Circle(float radius, int sides);
std::vector<Vec2> Rectangle(Vec2 size);

/// Not normalised: its length is twice the face's area.
Vec3 AreaNormal(std::span<const Vec3> face);

}  // namespace hn::shapes
