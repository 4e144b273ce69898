#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/model/scope.h"

namespace hn {

/// The modifiers that a block hands down to its shapes.
struct ShapeStyle {
  Vec2 color{0};
  float bevel = 0;
  int sides = 0;  ///< 0 leaves it to the shape.
  float alpha = 1;
  float dim = 1;  ///< Multiplies the colour.
  bool glow = false;
  bool additive = false;
  bool fade = false;
  bool twoSided = false;
  bool noShadow = false;
  bool solid = false;
  bool hidden = false;
};

/// Where one of a line's copies goes.
struct Placing {
  Mat4 transform{1};
  Vec3 mirrored{1};  ///< -1 for each axis that is flipped.
};

/// A line of a model, read for one of its copies.
struct Statement {
  /// `first` is the index of the first word after the keyword and any name.
  static Statement Read(const DataLine& line, size_t first, const ModelScope& scope, const ShapeStyle& inherited);

  /// Scale, rotation and position, without the copying.
  Placing Placed() const;

  std::vector<float> numbers;
  std::vector<std::pair<std::string, std::string>> arguments;
  ShapeStyle style;
  bool wanted = true;

  Transform pose;
  bool restsOn = false;
  bool startsOff = false;
  std::vector<Placing> copies{{}};

  std::optional<int> axis;
  float arc = 360;
  Vec2 taper{1};
  Vec2 shear{0};
  std::string texture;
  Vec4 uv{0, 0, 1, 1};
};

}  // namespace hn
