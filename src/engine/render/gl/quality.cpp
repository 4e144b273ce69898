#include "engine/render/gl/quality.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/render/gl/gl.h"
#include "engine/render/graphics.h"

namespace hn::gl {
namespace {

// From low to ultra. Low has no sun shadows: in software they take over a third of the frame.
constexpr std::array<Quality, Graphics::kQualityLevels> kQualities{{
    {0, false, AntiAliasing::None},
    {1536, false, AntiAliasing::None},
    {1536, false, AntiAliasing::EdgeFilter},
    {1536, true, AntiAliasing::Multisampling},
}};

bool IsSoftwareRenderer() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](const char* known) { return name.find(known) != name.npos; });
}

}  // namespace

Quality QualityOf(int level) {
  Quality quality = kQualities[level];
  // Four samples are nearly free on a GPU. In software they take a third of the frame, and 26 MB at 1280 x 720.
  if (quality.antiAliasing == AntiAliasing::Multisampling && IsSoftwareRenderer()) {
    quality.antiAliasing = AntiAliasing::EdgeFilter;
  }
  return quality;
}

}  // namespace hn::gl
