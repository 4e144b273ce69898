/*
 * Holds a colour as four floats with component-wise arithmetic. The operators treat alpha like the
 * other channels and clamp nothing, so results can leave 0..1.
 */
#pragma once

#include <cstdint>

namespace hn {

/// sRGB with straight alpha, each 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Shifts bind tighter than the mask: 0xFF8000 splits into 255, 128 and 0, giving r = 1, g =
    // 0.502 and b = 0. Bits above the low 24 are ignored.
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace hn
