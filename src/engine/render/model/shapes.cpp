/*
 * Builds the model format's shapes as lists of convex faces. Solids come down to rings of points:
 * Loft joins each ring to the next, and AddCap closes open ends with the convex pieces of the
 * outline. Cone and Sphere are profiles for Lathe, Tube and Torus for Hoop. Shapes may let points
 * coincide, because Add drops whatever collapses. An outline must run from x towards y, without
 * repeated points, before it reaches Inset, which takes the inside to lie left of each edge.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>

namespace hn::shapes {
namespace {

using Ring = std::vector<Vec3>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Drops repeated corners, and the face too if nothing is left of it.
void Add(Faces& faces, Face face) {
  const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-6f; };
  face.erase(std::unique(face.begin(), face.end(), same), face.end());
  if (face.size() > 1 && same(face.front(), face.back())) face.pop_back();
  // A quad with one side shrunk to a point becomes a triangle; one between two equal rings (a, b,
  // b, a) shrinks to a, b and is dropped.
  if (face.size() >= 3 && glm::length(AreaNormal(face)) > 1e-10f) faces.push_back(std::move(face));
}

Face Reversed(Face face) {
  std::ranges::reverse(face);
  return face;
}

// Joins each ring to the next. The rings' normals must point along their order.
Faces Loft(const std::vector<Ring>& rings) {
  Faces faces;
  // Rings need equally many points, since point i of one is joined to point i of the next. In this
  // order each quad's AreaNormal points out of the solid.
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    const Ring &from = rings[r], &to = rings[r + 1];
    for (size_t i = 0; i < from.size(); ++i) {
      const size_t next = (i + 1) % from.size();
      Add(faces, {from[i], from[next], to[next], to[i]});
    }
  }
  return faces;
}

// Makes an outline run from x towards y, without repeated points.
std::vector<Vec2> Wound(std::vector<Vec2> outline) {
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

// Cuts a wound outline into convex pieces by clipping its ears; the pieces are lists of its indices.
std::vector<std::vector<int>> ConvexPieces(const std::vector<Vec2>& outline) {
  std::vector<int> left;
  for (size_t i = 0; i < outline.size(); ++i) left.push_back(static_cast<int>(i));
  const auto corner = [&](size_t i) { return outline[left[i % left.size()]]; };
  const auto turn = [&](size_t i) { return Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i + 1)); };
  // The triangle i, i+1, i+2 is an ear if its tip turns left and no other remaining corner lies in
  // it. Corners that coincide with its own are ignored, so an outline may touch itself.
  const auto isEar = [&](size_t i) {
    const Vec2 a = corner(i), b = corner(i + 1), c = corner(i + 2);
    return turn(i) > 0 && std::ranges::none_of(left, [&](int other) {
             const Vec2 p = outline[other];
             if (p == a || p == b || p == c) return false;
             return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= -1e-9f;
           });
  };

  std::vector<std::vector<int>> pieces;
  // An L of (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) loses tip 1, then tip 2, and the convex rest
  // 0, 3, 4, 5 goes out whole. Stopping when no ear is found keeps the loop from running forever.
  while (left.size() > 3) {
    bool convex = true;
    size_t ear = left.size();
    for (size_t i = 0; i < left.size(); ++i) {
      convex = convex && turn(i) >= 0;
      if (ear == left.size() && isEar(i)) ear = i;
    }
    if (convex || ear == left.size()) break;
    const size_t tip = (ear + 1) % left.size();
    pieces.push_back({left[ear], left[tip], left[(ear + 2) % left.size()]});
    left.erase(left.begin() + tip);
  }
  pieces.push_back(left);
  return pieces;
}

// Closes the end of a loft whose rings are images of `outline`.
void AddCap(Faces& faces, const std::vector<Vec2>& outline, const Ring& ring, bool isStart) {
  for (const auto& piece : ConvexPieces(outline)) {
    Face face;
    for (int index : piece) face.push_back(ring[index]);
    Add(faces, isStart ? Reversed(face) : face);
  }
}

Faces CappedLoft(const std::vector<Vec2>& outline, const std::vector<Ring>& rings) {
  Faces faces = Loft(rings);
  AddCap(faces, outline, rings.front(), true);
  AddCap(faces, outline, rings.back(), false);
  return faces;
}

Ring AtDepth(const std::vector<Vec2>& outline, float z) {
  Ring ring;
  for (Vec2 point : outline) ring.emplace_back(point, z);
  return ring;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  const size_t count = outline.size();
  const auto inward = [&](size_t edge) {
    const Vec2 along = glm::normalize(outline[(edge + 1) % count] - outline[edge % count]);
    return Vec2(-along.y, along.x);
  };
  std::vector<Vec2> inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 a = inward(i + count - 1), b = inward(i);
    // Puts the corner at `distance` from both edges: at a right angle the dot is 0 and it moves by
    // a + b times the distance, on a straight run the dot is 1 and it moves by half that. The
    // floor of 0.3 limits the shift at sharp corners.
    inset.push_back(outline[i] + (a + b) * (distance / std::max(1 + glm::dot(a, b), 0.3f)));
  }
  return inset;
}

// A whole turn starts half a side round, so that an even number of sides lies flat on the floor.
float AngleOf(int side, Turn turn) {
  // Four sides of a whole turn give 45, 135, 225 and 315 degrees; three sides of a 90 degree turn
  // have their edges at 0, 30, 60 and 90.
  const float step = turn.degrees / static_cast<float>(turn.sides);
  return Radians(step * (static_cast<float>(side) + (turn.degrees < 360 ? 0 : 0.5f)));
}

Ring Turned(const std::vector<Vec2>& profile, float angle) {
  Ring ring;
  for (Vec2 point : profile) ring.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
  return ring;
}

// The corners of a rectangle, each doubled and cut by `cut`.
std::vector<Vec2> Octagon(Vec2 half, float cut) {
  const float x = half.x, y = half.y;
  // A cut of 0 still gives eight points, in equal pairs, so the ring can be lofted to one with a
  // real cut.
  return {{x, cut - y},  {x, y - cut},  {x - cut, y},  {cut - x, y},
          {-x, y - cut}, {-x, cut - y}, {cut - x, -y}, {x - cut, -y}};
}

}  // namespace

Vec3 AreaNormal(std::span<const Vec3> face) {
  Vec3 normal(0);
  for (size_t i = 2; i < face.size(); ++i) normal += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
  return normal;
}

std::vector<Vec2> Circle(float radius, int sides) {
  std::vector<Vec2> circle;
  for (int side = 0; side < sides; ++side) {
    const float angle = AngleOf(side, {sides});
    circle.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
  }
  return circle;
}

std::vector<Vec2> Rectangle(Vec2 size) {
  const Vec2 half = size / 2.f;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Faces Box(Vec3 size, float bevel) {
  bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));
  if (bevel <= 0) return Extrusion(Rectangle(size), size.z, 0);
  const Vec3 half = size / 2.f;
  // The end rings are smaller with sharp corners, the middle ones full size with cut corners.
  // Lofting them gives a sloped quad along each edge of the ends and a triangle at each corner.
  const auto end = Octagon(Vec2(half) - bevel, 0), middle = Octagon(half, bevel);
  const std::vector rings{AtDepth(end, -half.z), AtDepth(middle, bevel - half.z), AtDepth(middle, half.z - bevel),
                          AtDepth(end, half.z)};
  return CappedLoft(end, rings);
}

Faces Hoop(std::vector<Vec2> profile, Turn turn) {
  profile = Wound(std::move(profile));
  // At angle 0 Turned lays the profile's x along z and the turn moves towards +x, but a wound
  // profile's normal would be -x. Reversed, it points along the turn, as Loft needs.
  std::ranges::reverse(profile);
  std::vector<Ring> rings;
  for (int side = 0; side <= turn.sides; ++side) rings.push_back(Turned(profile, AngleOf(side, turn)));
  Faces faces = Loft(rings);
  if (turn.degrees >= 360) return faces;
  // ConvexPieces needs the wound order again, and the reversed rings match it index by index.
  // Reversing also flips their normals, so the first ring already faces out and the last must be
  // turned over.
  std::ranges::reverse(profile);
  AddCap(faces, profile, Reversed(rings.front()), false);
  AddCap(faces, profile, Reversed(rings.back()), true);
  return faces;
}

Faces Lathe(std::vector<Vec2> profile, Turn turn) {
  if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
  if (turn.degrees < 360) {
    // The two points on the axis close the profile, so that Hoop can cap the cut sides.
    profile.insert(profile.end(), {{0, profile.back().y}, {0, profile.front().y}});
    return Hoop(std::move(profile), turn);
  }
  std::vector<Ring> rings(profile.size());
  for (int side = 0; side < turn.sides; ++side) {
    const Ring column = Turned(profile, AngleOf(side, turn));
    for (size_t i = 0; i < column.size(); ++i) rings[i].push_back(column[i]);
  }
  Faces faces = Loft(rings);
  // An end that lies on the axis collapses to one point, and Add drops its face.
  Add(faces, Reversed(rings.front()));
  Add(faces, rings.back());
  return faces;
}

Faces Cone(float bottomRadius, float topRadius, float height, float bevel, Turn turn) {
  const float half = height / 2;
  bevel = std::min(bevel, 0.49f * height);
  // From radius 1 to 0 over height 2 with bevel 0.1, the profile is (0.9, -1), (0.95, -0.9),
  // (0.05, 0.9), (0, 1).
  const auto radiusAt = [&](float y) { return Lerp(bottomRadius, topRadius, (y + half) / height); };
  return Lathe({{std::max(bottomRadius - bevel, 0.f), -half},
                {radiusAt(bevel - half), bevel - half},
                {radiusAt(half - bevel), half - bevel},
                {std::max(topRadius - bevel, 0.f), half}},
               turn);
}

Faces Tube(float radius, float innerRadius, float height, float bevel, Turn turn) {
  const float half = height / 2;
  bevel = std::min({bevel, 0.49f * height, 0.9f * (radius - innerRadius)});
  return Hoop({{innerRadius, -half},
               {radius - bevel, -half},
               {radius, bevel - half},
               {radius, half - bevel},
               {radius - bevel, half},
               {innerRadius, half}},
              turn);
}

Faces Torus(float radius, float thickness, Turn turn) {
  std::vector<Vec2> profile = Circle(thickness, turn.sides > 16 ? 8 : 6);
  // Moves the section off the axis, which takes a `radius` larger than `thickness`.
  for (Vec2& point : profile) point.x += radius;
  return Hoop(std::move(profile), turn);
}

Faces Sphere(Turn turn, bool upperHalf) {
  // Ten sides give 5 bands of 36 degrees from pole to pole, or 3 of 30 degrees for a dome.
  const int bands = upperHalf ? std::max(2, (turn.sides + 2) / 4) : std::max(3, (turn.sides + 1) / 2);
  std::vector<Vec2> profile;
  for (int band = 0; band <= bands; ++band) {
    const float latitude = Radians(Lerp(upperHalf ? 0.f : -90.f, 90.f, static_cast<float>(band) / bands));
    // Rounding can make the cosine of 90 degrees slightly negative, which would put the pole past
    // the axis.
    profile.emplace_back(std::max(std::cos(latitude), 0.f), std::sin(latitude));
  }
  return Lathe(std::move(profile), turn);
}

Faces Extrusion(std::vector<Vec2> outline, float thickness, float bevel) {
  outline = Wound(std::move(outline));
  if (outline.size() < 3) return {};
  const float half = thickness / 2;
  bevel = std::min(bevel, 0.49f * thickness);
  const std::vector<Vec2> end = Inset(outline, bevel);
  return CappedLoft(
      end, {AtDepth(end, -half), AtDepth(outline, bevel - half), AtDepth(outline, half - bevel), AtDepth(end, half)});
}

Faces Sweep(std::vector<Vec2> section, std::span<const Vec3> points) {
  std::vector<Vec3> path(points.begin(), points.end());
  path.erase(std::unique(path.begin(), path.end()), path.end());
  if (path.size() < 2) return {};
  section = Wound(std::move(section));
  const auto heading = [&](size_t leg) {
    // Past the last leg its heading is repeated, so the path's end is cut square.
    leg = std::min(leg, path.size() - 2);
    return glm::normalize(path[leg + 1] - path[leg]);
  };

  // The section's x stays level; on an upright bar it is the model's x.
  const Vec3 level = glm::cross(kUp, heading(0));
  const Vec3 right = glm::length(level) > 1e-4f ? glm::normalize(level) : kRight;
  Ring ring;
  for (Vec2 point : section) ring.push_back(path[0] + right * point.x + glm::cross(heading(0), right) * point.y);

  std::vector<Ring> rings{ring};
  for (size_t i = 1; i < path.size(); ++i) {
    // Slides each point along the leg to the plane that halves the bend. On a leg along x to (4,
    // 0, 0) that then turns to +y, a point at y = 0.5 stops at x = 3.5 and one at y = -0.5 at 4.5.
    // The floor of .05 limits the slide where the path doubles back.
    const Vec3 along = heading(i - 1), mitre = along + heading(i);
    for (Vec3& point : ring)
      point += along * (glm::dot(path[i] - point, mitre) / std::max(glm::dot(along, mitre), .05f));
    rings.push_back(ring);
  }
  return CappedLoft(section, rings);
}

Faces Flat(std::vector<Vec2> outline) {
  outline = Wound(std::move(outline));
  Faces faces;
  AddCap(faces, outline, AtDepth(outline, 0), false);
  return faces;
}

Faces Disc(float radius, float innerRadius, Turn turn) {
  // Without a hole or a gap one polygon is enough. Otherwise each side is a quad, or a triangle
  // where an inner radius of 0 joins its inner corners.
  if (innerRadius <= 0 && turn.degrees >= 360) return Flat(Circle(radius, turn.sides));
  const auto spoke = [&](int side) { return Vec3(std::sin(AngleOf(side, turn)), std::cos(AngleOf(side, turn)), 0); };
  Faces faces;
  for (int side = 0; side < turn.sides; ++side) {
    const Vec3 from = spoke(side), to = spoke(side + 1);
    Add(faces, {from * innerRadius, to * innerRadius, to * radius, from * radius});
  }
  return faces;
}

}  // namespace hn::shapes
