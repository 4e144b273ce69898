/*
 * Makes the stock materials and looks up named properties, with a fallback for those a material
 * lacks.
 */
#include "engine/render/material.h"

namespace hn {

// All callers share this one object; copy it to get a variant.
const MaterialRef& Material::Standard() {
  static const MaterialRef standard = std::make_shared<Material>();
  return standard;
}

MaterialRef Material::Plain(Color color) {
  auto material = std::make_shared<Material>();
  material->usesPalette = false;
  material->SetColor("_Color", color);
  return material;
}

MaterialRef Material::Transparent(Blend blend) {
  auto material = std::make_shared<Material>();
  material->blend = blend;
  material->lit = false;
  // Tint would use 1 anyway, but setting it makes HasProperty find the opacity.
  material->SetFloat("_Opacity", 1);
  return material;
}

bool Material::HasProperty(std::string_view name) const { return _floats.contains(name) || _colors.contains(name); }

float Material::GetFloat(std::string_view name, float otherwise) const {
  const auto found = _floats.find(name);
  return found == _floats.end() ? otherwise : found->second;
}

Color Material::GetColor(std::string_view name, Color otherwise) const {
  const auto found = _colors.find(name);
  return found == _colors.end() ? otherwise : found->second;
}

// Replaces an existing value. Numbers and colours are kept apart, so one name can hold both.
void Material::SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }

void Material::SetColor(std::string_view name, Color value) { _colors[std::string(name)] = value; }

// Missing colours count as white and missing opacity as 1, so a bare material leaves the mesh's
// colours alone. Opacity scales alpha alone.
Vec4 Material::Tint() const {
  const Color tint = GetColor("_Color") * GetColor("_TintColor");
  return {tint.r, tint.g, tint.b, tint.a * GetFloat("_Opacity", 1)};
}

}  // namespace hn
