#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/image.h"

/// The colour atlas described by assets/palette.txt. A name may end in "+", "++", "-" or "--" for a shade.
namespace hn::palette {

/// Cells along each side of the atlas.
inline constexpr int kSize = 64;

std::optional<Vec2> FindPoint(std::string_view name);
/// The texture point of a named colour. Throws ContentError for an unknown name.
Vec2 Point(std::string_view name);
/// The colour under a texture point: a paint's swatch.
Color Sample(Vec2 point);
inline Color Named(std::string_view name) { return Sample(Point(name)); }

/// Row r holds the points with v from r / kSize.
const Image& Atlas();

}  // namespace hn::palette
