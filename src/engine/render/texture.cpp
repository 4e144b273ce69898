/*
 * Describes pictures without touching the GPU. The factories go through Make, which sets source
 * and size, and then add a file path, bytes or a portrait as the source needs. Write alters the
 * bytes in place and raises the revision, by which a reader can tell that its copy is old.
 */
#include "engine/render/texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/render/asset_cache.h"
#include "engine/render/portrait.h"

namespace hn {

TextureRef Texture::Make(Source source, int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->_source = source;
  // A size of zero or less becomes 1, so there is always a pixel to draw.
  texture->_width = std::max(width, 1);
  texture->_height = std::max(height, 1);
  return texture;
}

TextureRef Texture::Load(const std::string& assetPath) {
  static AssetCache<TextureRef> cache(HeldElsewhere<TextureRef>);
  return cache.Get(assetPath, [&] { return FromFile(assetPath); });
}

TextureRef Texture::FromFile(const std::string& assetPath) {
  const std::filesystem::path file = assets::Path(assetPath);
  int width = 0, height = 0;
  // Reads the picture's size without decoding its pixels.
  if (!stbi_info(file.c_str(), &width, &height, nullptr)) throw ContentError(assetPath, "no such picture");
  TextureRef texture = Make(Source::File, width, height);
  texture->_file = file;
  return texture;
}

TextureRef Texture::FromImage(const Image& image) {
  TextureRef texture = Make(Source::Pixels, image.width, image.height);
  for (const Rgba8& pixel : image.pixels) {
    texture->_bytes.insert(texture->_bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
  }
  // An empty image has become 1 by 1 in Make, so its missing pixel is filled in as four zero
  // bytes.
  texture->_bytes.resize(static_cast<size_t>(texture->_width) * texture->_height * sizeof(Rgba8));
  return texture;
}

TextureRef Texture::Coverage(int width, int height) {
  TextureRef texture = Make(Source::Coverage, width, height);
  texture->_bytes.resize(static_cast<size_t>(texture->_width) * texture->_height);
  return texture;
}

TextureRef Texture::Target(int width, int height) { return Make(Source::Target, width, height); }

TextureRef Texture::FromPortrait(int width, int height, Portrait portrait) {
  TextureRef texture = Make(Source::Portrait, width, height);
  texture->_portrait = std::make_shared<Portrait>(std::move(portrait));
  return texture;
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
  const size_t pixelSize = _source == Source::Coverage ? 1 : sizeof(Rgba8);
  const size_t rowSize = width * pixelSize;
  const bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= _width && y + height <= _height;
  // File, Target and Portrait textures hold no bytes, so writing to them throws too. The check
  // comes before the copying: a refused Write changes nothing.
  if (_bytes.empty() || !inside || bytes.size() < rowSize * height) {
    throw std::out_of_range("these pixels do not fit the texture");
  }
  for (int row = 0; row < height; ++row) {
    // Rows lie one after another from the top. In a Pixels texture 10 wide, a rectangle at (2, 1)
    // starts at byte (10 + 2) * 4 = 48.
    std::ranges::copy(bytes.subspan(row * rowSize, rowSize), &_bytes[((y + row) * _width + x) * pixelSize]);
  }
  ++_revision;
}

}  // namespace hn
