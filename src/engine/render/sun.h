#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hn {

/// The light of a picture. With the defaults, a sunlit floor shows about its palette colour.
struct Lighting {
  Vec3 direction{-0.42f, -0.82f, 0.38f};  ///< The way the sunlight travels.
  Color sun{1, 0.92f, 0.76f, 1};
  float intensity = 1;
  Color sky{0.72f, 0.755f, 0.84f, 1};    ///< Ambient light from above.
  Color ground{0.70f, 0.66f, 0.64f, 1};  ///< Ambient light from below.
  float shadowStrength = 1;

  /// Light from the front left of a model that faces +z: for menus and portraits.
  static Lighting Studio();
};

/// Lights the scene along its object's forward axis. The one enabled last holds; with none, the default Lighting does.
class Sun : public Component {
public:
  /// All but its direction, which the object gives.
  Lighting light;

  Lighting Current() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hn
