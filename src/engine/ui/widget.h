#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

namespace hn {

class Painter;

/// Distances from the parent's two edges along one axis: left and right, or bottom and top.
struct Margins {
  float low = 0;
  float high = 0;
};

/// A rectangle of the UI, and the base of everything that is drawn. An object has at most one.
///
/// The widget's `pivot` sits on its parent's `anchor`, moved by the object's local position, so a position tween
/// works at any screen shape and anchors never need refreshing. The object's scale and its rotation about z act
/// around the widget's centre, which is also the origin of its children. An object with no widget is a plain
/// group, as large as its parent. Parents are drawn before their children, and siblings in their order.
class Widget : public Component {
public:
  Vec2 size{100, 100};
  Vec2 anchor = kCentre;
  Vec2 pivot = kCentre;
  /// When set, the widget spans its parent along that axis, and `size`, `anchor` and `pivot` do not count there.
  std::optional<Margins> stretchX;
  std::optional<Margins> stretchY;

  /// Of this widget's own drawing.
  Color color{1, 1, 1, 1};
  /// Fades this widget and all below it.
  float alpha = 1;
  /// Stops touches, and receives them as pointer callbacks on its object. Controls switch it on.
  bool touchable = false;
  /// Stays in place while its parent scrolls.
  bool pinned = false;

  /// The size within a parent of the given size.
  Vec2 SizeIn(Vec2 parentSize) const;
  /// The centre, relative to the centre of a parent of the given size.
  Vec2 CentreIn(Vec2 parentSize) const;

  /// The size wanted where the widget is not stretched.
  virtual Vec2 PreferredSize() const { return size; }
  /// A shift of all children, by which a view scrolls.
  virtual Vec2 ChildShift() const { return Vec2(0); }
  /// Whether its size follows from its children.
  virtual bool HugsChildren() const { return false; }
  virtual bool ClipsChildren() const { return false; }
  virtual bool IsModal() const { return false; }
  /// Draws around the origin at the given size, in UI units.
  virtual void Paint(Painter& /*painter*/, Vec2 /*actualSize*/) const {}
};

/// A container that may cut its children off at its edges, or shut off everything behind it.
class Panel : public Widget {
public:
  bool clips = false;
  /// While it is on the screen, touches, keys and the focus reach nothing that is drawn before it.
  bool modal = false;

  bool ClipsChildren() const override { return clips; }
  bool IsModal() const override { return modal; }
};

/// The top of a tree of widgets: a rectangle that covers the screen.
class UiRoot : public Component {
public:
  static constexpr Vec2 kDesignSize{1920, 1080};

  enum class Fit {
    kBoth,    ///< All of 1920 x 1080 is always there: 4:3 gives 1920 x 1440, and 21:9 gives 2520 x 1080.
    kWidth,   ///< Always 1920 wide.
    kHeight,  ///< Always 1080 high.
  };

  Fit fit = Fit::kBoth;
  /// Roots are drawn by rising depth.
  int depth = 0;

  float PixelsPerUnit() const;
  /// The screen in UI units.
  Vec2 Size() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hn
