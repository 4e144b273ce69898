#pragma once

namespace hn::gl {

enum class AntiAliasing { None, EdgeFilter, Multisampling };

struct Quality {
  int shadowMapSize;  // 0 for no shadows
  bool softerShadows;
  AntiAliasing antiAliasing;
};

/// What a quality level of `Graphics` means on the current context.
Quality QualityOf(int level);

/// Portraits are small and drawn once.
inline constexpr Quality kPortraitQuality{512, true, AntiAliasing::Multisampling};

}  // namespace hn::gl
