#pragma once

namespace hn {

enum class FontWeight { kMedium, kBold, kBlack };

/// Lengths are UI units at the full font size, and shrink with the text.
struct TextStyle {
  float size = 36;
  FontWeight weight = FontWeight::kBold;
  /// Capitals, by the rules of the run's language.
  bool capitals = false;
  /// Width of a dark outline, which keeps text readable over the 3D scene.
  float outline = 0;
  /// How far below the text its dark copy lies.
  float shadow = 0;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace hn
