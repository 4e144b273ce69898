#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hn {

class Material;
using MaterialRef = std::shared_ptr<const Material>;

/// How a mesh is drawn. Its colours are multiplied by the properties "_Color" and "_TintColor", and its alpha by
/// "_Opacity", where it has them.
class Material {
public:
  enum class Blend { Opaque, Alpha, Additive };

  /// Lit, opaque and coloured by the palette atlas: what nearly everything uses.
  static const MaterialRef& Standard();
  /// Lit, and all of one colour whatever the mesh says: the look of a locked item.
  static MaterialRef Plain(Color color);
  /// Unlit, coloured by the palette atlas, and with "_Opacity" 1.
  static MaterialRef Transparent(Blend blend);

  Blend blend = Blend::Opaque;
  bool lit = true;
  /// With no texture: whether the palette atlas colours the mesh, or it is white.
  bool usesPalette = true;
  /// Where an opaque material's texture is transparent, the surface is cut out.
  TextureRef mainTexture;
  Vec2 mainTextureOffset{0};

  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name, float otherwise = 0) const;
  Color GetColor(std::string_view name, Color otherwise = {1, 1, 1, 1}) const;
  /// Both add the property if the material lacks it.
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);

  /// The product of the three properties above.
  Vec4 Tint() const;

private:
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace hn
