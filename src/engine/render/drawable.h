#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace hn {

class DrawList;

/// A set of layers, one bit each. A camera draws what lies on one of its layers.
using Layers = uint32_t;
/// Where everything starts, and all that a new camera sees.
inline constexpr Layers kWorldLayer = 1;

/// A component that cameras draw while it is enabled.
class Drawable : public Component {
public:
  Layers layers = kWorldLayer;

  /// Adds what it wants drawn. Called only when a picture is really made.
  virtual void Submit(DrawList& list) = 0;

  void OnEnable() override;
  void OnDisable() override;

private:
  friend class Graphics;
  int _slot = -1;
};

/// Moves every drawable on and below `root` to these layers.
void SetLayers(Object& root, Layers layers);

}  // namespace hn
