#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace hn {

/// A colour in four bytes.
struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static Rgba8 From(Color color);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Rgba8&) const = default;
};

/// Pixels in memory, top row first, with straight alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;

  static Image Filled(int width, int height, Rgba8 color);
  /// Throws ContentError when the file is missing or is no PNG.
  static Image LoadPng(const std::filesystem::path& file);
  /// Makes the file's folder if need be. False when it could not be written.
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

  Rgba8& At(int x, int y) { return pixels[y * width + x]; }
  Rgba8 At(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace hn
