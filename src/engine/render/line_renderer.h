#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace hn {

/// An unlit ribbon through points in its object's space.
class LineRenderer : public Drawable {
public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  /// Lies level like paint on the floor; otherwise it faces the camera.
  bool flat = true;

  void Submit(DrawList& list) override;
};

}  // namespace hn
