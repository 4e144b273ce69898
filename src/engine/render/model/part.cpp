/*
 * Builds the faces of one shape from a statement's numbers and style. The shape is first made in a
 * standard position, then every corner is tapered, sheared, laid along the chosen axis and given
 * its colour or picture coordinates. How a shape was built decides its default axis and whether
 * its corner order must be reversed afterwards. Placing it in the model is left to the caller.
 */
#include "engine/render/model/part.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/model/shapes.h"

namespace hn {
namespace {

using shapes::Faces;
constexpr int kX = 0, kY = 1, kZ = 2;

/// Which way a shape is built, and so what `axis` does to it.
enum class Build { Upright, Outline, Card };

struct Geometry {
  Faces faces;
  Build build = Build::Upright;
  int axis = kY;
};

// Keeps the order of the corners, so a move that mirrors would turn the faces inside out.
template <class Move>
Faces Moved(Faces faces, const Move& move) {
  for (shapes::Face& face : faces) std::ranges::transform(face, face.begin(), move);
  return faces;
}

// Holds references only, so it must not outlive the line or the values it was made from.
class Numbers {
public:
  Numbers(const DataLine& line, const std::vector<float>& values) : _line(line), _values(values) {}

  /// `usage` names the numbers for the error message.
  const Numbers& Expect(std::initializer_list<size_t> counts, std::string_view usage) const {
    if (std::ranges::find(counts, _values.size()) == counts.end()) Fail(usage);
    return *this;
  }

  /// The numbers from `first` on, as at least `least` points.
  template <class Point>
  std::vector<Point> Points(size_t first, size_t least, std::string_view usage) const {
    const size_t length = Point::length();
    // The first test also guards the second: with fewer than `first` values, the unsigned
    // subtraction would wrap around.
    if (_values.size() < first + least * length || (_values.size() - first) % length) Fail(usage);
    std::vector<Point> points((_values.size() - first) / length);
    // With `first` = 1 and points of three numbers, value 5 gives 4 / 3 = 1 and 4 % 3 = 1: the y
    // of the second point.
    for (size_t i = first; i < _values.size(); ++i) points[(i - first) / length][(i - first) % length] = _values[i];
    return points;
  }

  /// 0 for one that was left out.
  float operator[](size_t index) const { return index < _values.size() ? _values[index] : 0; }
  Vec3 Triple(size_t first) const { return {(*this)[first], (*this)[first + 1], (*this)[first + 2]}; }
  size_t Count() const { return _values.size(); }

private:
  [[noreturn]] void Fail(std::string_view usage) const {
    _line.Fail(fmt::format("'{}' takes {}, but has {} numbers", _line.words[0], usage, _values.size()));
  }

  const DataLine& _line;
  const std::vector<float>& _values;
};

Geometry BuildGeometry(const DataLine& line, const Statement& statement) {
  const std::string& shape = line.words[0];
  const Numbers n(line, statement.numbers);
  const float bevel = statement.style.bevel;
  // Zero sides means that the style sets none.
  const shapes::Turn turn{statement.style.sides ? statement.style.sides : shape == "rod" ? 6 : 10, statement.arc};

  if (shape == "box") return {shapes::Box(glm::abs(n.Expect({3}, "W H D").Triple(0)), bevel)};
  if (shape == "block") {
    const Vec3 from = n.Expect({6}, "two corners").Triple(0), to = n.Triple(3);
    // The corners may come in either order: the size is taken without sign, and the box moves to
    // the midpoint. From 0 to 4 gives a size of 4 around 2.
    return {Moved(shapes::Box(glm::abs(to - from), bevel), [&](Vec3 point) { return point + (from + to) / 2.f; })};
  }
  if (shape == "wedge") {
    const Vec3 half = n.Expect({3}, "W H D").Triple(0) / 2.f;
    // A triangular side view that rises from nothing at -z to full height at +z. The move below
    // turns the outline's x into z and its thickness into x; being a pure rotation, it keeps the
    // faces' corner order valid.
    const Faces faces = shapes::Extrusion({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, n[0], bevel);
    return {Moved(faces, [](Vec3 point) { return Vec3(-point.z, point.y, point.x); })};
  }
  if (shape == "cyl") return {shapes::Cone(n.Expect({2}, "R H")[0], n[0], n[1], bevel, turn)};
  // A top radius that is left out reads as 0, which makes a pointed cone.
  if (shape == "cone") return {shapes::Cone(n.Expect({2, 3}, "R H [TOP_R]")[0], n[2], n[1], bevel, turn)};
  if (shape == "tube") return {shapes::Tube(n.Expect({3}, "R INNER_R H")[0], n[1], n[2], bevel, turn)};
  if (shape == "torus") return {shapes::Torus(n.Expect({2}, "R THICKNESS_R")[0], n[1], turn)};
  if (shape == "sphere" || shape == "dome") {
    const Vec3 radii = n.Expect({1, 3}, "R or RX RY RZ").Count() == 1 ? Vec3(n[0]) : n.Triple(0);
    return {Moved(shapes::Sphere(turn, shape == "dome"), [&](Vec3 point) { return point * radii; })};
  }
  if (shape == "lathe") return {shapes::Lathe(n.Points<Vec2>(0, 2, "two or more pairs R Y"), turn)};
  if (shape == "rod") return {shapes::Sweep(shapes::Circle(n[0], turn.sides), n.Points<Vec3>(1, 2, "R and points"))};
  if (shape == "beam") return {shapes::Sweep(shapes::Rectangle({n[0], n[1]}), n.Points<Vec3>(2, 2, "W H and points"))};
  if (shape == "extrude") {
    return {shapes::Extrusion(n.Points<Vec2>(1, 3, "T and three or more pairs"), n[0], bevel), Build::Outline, kX};
  }
  if (shape == "quad") return {shapes::Flat(shapes::Rectangle({n.Expect({2}, "W H")[0], n[1]})), Build::Card, kZ};
  if (shape == "disc") return {shapes::Disc(n.Expect({1, 2}, "R [INNER_R]")[0], n[1], turn), Build::Card, kZ};
  if (shape == "poly") return {shapes::Flat(n.Points<Vec2>(0, 3, "three or more pairs")), Build::Card, kZ};
  line.Fail(fmt::format("'{}' is not a shape", shape));
}

// Upright shapes are rotated, so that their top, (0, 2, 0), lands on (2, 0, 0) for the x axis. The
// others have two axes swapped, which is a reflection; BuildPart makes up for it through
// `insideOut`.
Vec3 LaidAlong(int axis, Build build, Vec3 p) {
  if (build == Build::Upright) return axis == kX ? Vec3(p.y, -p.x, p.z) : axis == kZ ? Vec3(p.x, -p.z, p.y) : p;
  return axis == kX ? Vec3(p.z, p.y, p.x) : axis == kY ? Vec3(p.x, p.z, p.y) : p;
}

}  // namespace

PartFaces BuildPart(const DataLine& line, const Statement& statement) {
  const Geometry geometry = BuildGeometry(line, statement);
  const int axis = statement.axis.value_or(geometry.axis);
  // Swapping two axes turns a shape inside out.
  const bool insideOut = geometry.build != Build::Upright && axis != kZ;
  const ShapeStyle& style = statement.style;

  Bounds bounds;
  for (const shapes::Face& face : geometry.faces) {
    for (Vec3 point : face) bounds.Add(point);
  }
  const Vec3 center = bounds.Center();

  const auto cornerAt = [&](Vec3 point) {
    // The corner's position within the shape's box, from 0 to 1 on each axis. The lower limit
    // avoids dividing by zero for flat shapes such as a quad, which has no depth.
    const Vec3 share = (point - bounds.min) / glm::max(bounds.Size(), 1e-6f);
    // The sideways axes as they are after an extruded side view has been laid along x.
    const bool sideView = geometry.build == Build::Outline && axis == kX;
    // Both grow with height: a taper of 0.5 leaves 0.75 of the width halfway up and 0.5 at the
    // top. They must come before LaidAlong, while y is still the shape's own height.
    const Vec2 taper = Lerp(Vec2(1), statement.taper, share.y), shear = statement.shear * share.y;
    point.x = center.x + (point.x - center.x) * taper[sideView] + shear[sideView];
    point.z = center.z + (point.z - center.z) * taper[!sideView] + shear[!sideView];

    Vertex corner{.position = LaidAlong(axis, geometry.build, point), .uv = style.color, .tint = {}};
    corner.glow = style.glow;
    // With `fade`, alpha falls from its full value at the bottom to 0 at the top.
    corner.tint = Rgba8::From((kWhite * style.dim).WithAlpha(style.alpha * (style.fade ? 1 - share.y : 1)));
    if (!statement.texture.empty()) {
      // Seen from its front, a card that faces +z has +x on the left.
      const Vec2 place(axis == kZ ? 1 - share.x : share.x, 1 - share.y);
      // Replaces the palette position in `uv` by a place in the picture's rectangle. The shares
      // were taken before taper and shear, so the picture is distorted along with the shape.
      corner.uv = glm::mix(Vec2(statement.uv.x, statement.uv.y), Vec2(statement.uv.z, statement.uv.w), place);
    }
    return corner;
  };

  PartFaces faces;
  for (const shapes::Face& face : geometry.faces) {
    std::vector<Vertex> corners;
    for (Vec3 point : face) corners.push_back(cornerAt(point));
    if (insideOut) std::ranges::reverse(corners);
    // The back is the same face in reverse order. It has to be copied before `corners` is moved
    // away.
    if (style.twoSided) faces.emplace_back(corners.rbegin(), corners.rend());
    faces.push_back(std::move(corners));
  }
  return faces;
}

// Transforms each corner rather than a finished box, so the result stays tight under rotation.
// Without faces it is a default Bounds.
Bounds BoundsOf(const PartFaces& faces, const Mat4& transform) {
  Bounds bounds;
  for (const auto& face : faces) {
    for (const Vertex& corner : face) bounds.Add(Vec3(transform * Vec4(corner.position, 1)));
  }
  return bounds;
}

}  // namespace hn
