#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"

namespace hn {

class Texture;

/// What a sprite shows. A value: keep it in fields and lists, and swap it at will.
struct Picture {
  /// A glyph of the Material Design Icons font ("star", "lock"), or else the white art assets/art/icons/NAME.svg.
  static Picture Icon(std::string name, Color tint = {1, 1, 1, 1}) { return {std::move(name), {}, {}, tint}; }
  /// A PNG among the assets, such as "art/posters/3.png". It is read when it is first drawn.
  static Picture File(std::string path, Color tint = {1, 1, 1, 1}) { return {{}, std::move(path), {}, tint}; }
  /// A texture made at run time, such as a camera's target.
  static Picture Of(std::shared_ptr<Texture> texture) { return {{}, {}, std::move(texture), {1, 1, 1, 1}}; }

  static std::string IconPath(const std::string& name) { return "art/icons/" + name + ".png"; }

  /// False when it names an icon or a file that is not there.
  bool Exists() const;
  explicit operator bool() const { return !icon.empty() || !file.empty() || texture; }
  bool operator==(const Picture&) const = default;

  std::string icon;
  std::string file;
  std::shared_ptr<Texture> texture;
  /// Multiplied with the sprite's colour, so a grey and a gold star can be two pictures.
  Color tint{1, 1, 1, 1};
};

}  // namespace hn
