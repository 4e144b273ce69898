#pragma once

#include <optional>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace hn {

/// The look of a sprite, in UI units. Shades derive from the sprite's colour, so recolouring keeps the look.
struct Shape {
  /// Of the corners; anything above half the shorter side gives a pill or a disc.
  float radius = 0;
  /// How much darker the bottom is than the top, 0 to 1.
  float shade = 0;
  /// A darker edge below the face, which makes it stand out like a key.
  float lip = 0;
  /// Strength of a thin light line around the face, 0 to 1.
  float rim = 0;
  float border = 0;
  Color borderColor{1, 1, 1, 1};
  /// Reach of a soft shadow.
  float shadow = 0;
  /// Above 0 the whole sprite is a blur of this reach: a glow.
  float blur = 0;
  /// Above 0 an icon gets a dark outline of this width.
  float outline = 0;
};

/// A rounded rectangle, an icon or an image, whole or filled in part.
class Sprite : public Widget {
public:
  enum class Fill { kRightward, kLeftward, kUpward, kDownward, kClockwise };
  enum class Fit {
    kContain,  ///< All of the image, in proportion.
    kCover,    ///< All of the rectangle, in proportion; the rest is cut off.
    kStretch,
    kTiled,   ///< Repeated across, as high as the rectangle.
    kSliced,  ///< The image's corners, a third of it each way, keep `shape.radius` as their size.
  };

  Shape shape;
  /// Without one the sprite is a rectangle of its colour.
  Picture picture;
  /// When set, it is nothing without one.
  bool needsPicture = false;
  Fit fit = Fit::kContain;
  /// When set, the colour runs from `color` at the top (at the left with `gradientAcross`) to this one.
  std::optional<Color> gradient;
  bool gradientAcross = false;

  /// The part that is drawn, 0 to 1.
  float fillAmount = 1;
  Fill fill = Fill::kRightward;

  void Paint(Painter& painter, Vec2 actualSize) const override;
};

/// A sprite that is the track of a bar, with the part that `value` says drawn in it.
class ProgressBar : public Sprite {
public:
  Color barColor{1, 1, 1, 1};
  /// Between the track's edge and the bar.
  float inset = 4;

  float Value() const { return _value; }
  /// Limited to 0 to 1.
  void SetValue(float value);

  void Paint(Painter& painter, Vec2 actualSize) const override;

private:
  float _value = 0;
};

}  // namespace hn
