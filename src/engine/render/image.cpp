/*
 * Converts colours to bytes, and loads and saves pictures as rows of four-byte pixels.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>

#include "engine/core/content_error.h"
#include "engine/core/math.h"

namespace hn {

Rgba8 Rgba8::From(Color color) {
  // Adding a half rounds to the nearest byte: 0.5 gives 127.5, then 128.
  const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Image Image::Filled(int width, int height, Rgba8 color) {
  // Widening before the multiplication keeps large sizes from overflowing an int.
  return {width, height, std::vector<Rgba8>(static_cast<size_t>(width) * height, color)};
}

Image Image::LoadPng(const std::filesystem::path& file) {
  int width = 0, height = 0;
  // The 4 asks for four channels whatever the file holds, which the copy into Rgba8 below relies
  // on.
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                        stbi_image_free);
  if (!bytes) throw ContentError(file.string(), "cannot be read as a picture");
  Image image = Filled(width, height, {});
  std::memcpy(static_cast<void*>(image.pixels.data()), bytes.get(), image.pixels.size() * sizeof(Rgba8));
  return image;
}

bool Image::SavePng(const std::filesystem::path& file) const {
  // Ignored on purpose: without the folder the write fails, and that is what the caller hears of.
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  return stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace hn
