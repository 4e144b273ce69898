#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace hn {

struct Portrait;
class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// A picture that can be drawn; (0, 0) is its top left corner. It only says where its pixels come from:
/// the renderer fetches them when it first draws it, so a run with no window never pays for them.
class Texture {
public:
  enum class Source { Pixels, Coverage, File, Target, Portrait };

  /// A PNG among the assets, such as "art/posters/3.png"; the same path gives the same texture.
  /// Throws ContentError when there is no such picture.
  static TextureRef Load(const std::string& assetPath);
  /// The same, but the caller's own: its memory is freed when the caller lets go of it.
  static TextureRef FromFile(const std::string& assetPath);
  static TextureRef FromImage(const Image& image);
  /// White, with one byte of alpha a pixel, all 0 until written: for a glyph atlas.
  static TextureRef Coverage(int width, int height);
  /// What a camera draws into; see Camera::targetTexture.
  static TextureRef Target(int width, int height);
  /// A picture of a model, rendered once when it is first drawn.
  static TextureRef FromPortrait(int width, int height, Portrait portrait);

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// Replaces a rectangle of a Pixels (4 bytes a pixel) or Coverage (1 byte) texture.
  void Write(int x, int y, int width, int height, std::span<const uint8_t> bytes);

  /// Whether texture points outside 0..1 wrap round or stick to the edge. Set it before the first drawing.
  bool repeats = false;

  Source GetSource() const { return _source; }
  const std::vector<uint8_t>& Bytes() const { return _bytes; }
  const std::filesystem::path& File() const { return _file; }
  const Portrait& GetPortrait() const { return *_portrait; }
  /// Rises with every Write.
  uint32_t Revision() const { return _revision; }

private:
  static TextureRef Make(Source source, int width, int height);

  Source _source = Source::Pixels;
  int _width = 0;
  int _height = 0;
  std::vector<uint8_t> _bytes;
  std::filesystem::path _file;
  std::shared_ptr<const Portrait> _portrait;
  uint32_t _revision = 0;
};

}  // namespace hn
