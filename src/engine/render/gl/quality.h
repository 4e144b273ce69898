#pragma once

#include <array>

#include "engine/render/graphics.h"

namespace hn::gl {

enum class AntiAliasing { None, EdgeFilter, Multisampling };

struct Quality {
  int shadowMapSize;
  bool softerShadows;
  AntiAliasing antiAliasing;
};

/// From low to ultra.
inline constexpr std::array<Quality, Graphics::kQualityLevels> kQualities{{
    {1024, false, AntiAliasing::None},
    {1536, false, AntiAliasing::None},
    {1536, false, AntiAliasing::EdgeFilter},
    {1536, true, AntiAliasing::Multisampling},
}};

/// Portraits are small and drawn once.
inline constexpr Quality kPortraitQuality{512, true, AntiAliasing::Multisampling};

}  // namespace hn::gl
