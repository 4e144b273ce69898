#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/widget.h"

namespace hn {

/// Where an object of the UI is on the screen. Screen points are pixels from the bottom left corner.
struct Placement {
  /// From UI units around the object's centre.
  Affine toScreen;
  /// In UI units.
  Vec2 size{0};
  /// The part of the screen that its ancestors leave it.
  Box clip;
  /// With that of its ancestors.
  float alpha = 1;
  /// Of its root.
  float pixelsPerUnit = 1;

  Vec2 Centre() const { return toScreen.origin; }
  Box Bounds() const { return toScreen.Apply(Box::Around(Vec2(0), size)); }
  Box VisibleBounds() const { return Bounds().Intersection(clip); }
  bool Contains(Vec2 screenPoint) const;
};

struct PlacedWidget {
  Widget* widget = nullptr;
  Placement placement;
};

/// Nothing for an object that is under no UiRoot. It may be hidden.
std::optional<Placement> PlacementOf(const Object& object);
/// Its rectangle in UI units; zero under no UiRoot.
Vec2 SizeOf(const Object& object);

/// The widgets of all shown objects under the roots, from the back to the front.
std::vector<PlacedWidget> PlaceWidgets(std::span<UiRoot* const> roots);

/// Those that input can reach: the frontmost modal panel on the screen, and all that is in front of it.
std::span<const PlacedWidget> Reachable(std::span<const PlacedWidget> widgets);
/// The frontmost reachable widget that takes a touch at a screen point, or null.
const PlacedWidget* HitTest(std::span<const PlacedWidget> widgets, Vec2 screenPoint);

}  // namespace hn
