/*
 * Works out where UI objects lie on the screen by handing a Placement down from a root.
 * PlaceWidgets() walks whole trees, while PlacementOf() climbs from one object to its root and
 * places on the way back; both take each step through Place(), so they agree. Parents are listed
 * before their children and siblings in order, and Reachable() and HitTest() rely on that as the
 * order of depth.
 */
#include "engine/ui/placement.h"

#include "engine/scene/application.h"

namespace hn {
namespace {

Placement PlaceRoot(const UiRoot& root) {
  const Vec2 screen(App().display.size);
  const float scale = root.PixelsPerUnit();
  return {{{scale, 0}, {0, scale}, screen * 0.5f}, root.Size(), {Vec2(0), screen}, 1, scale};
}

/// Either widget may be null, for a plain group.
Placement Place(const Object& object, const Widget* widget, Placement parent, const Widget* parentWidget) {
  const Transform& local = object.Local();
  Vec2 centre = widget ? widget->CentreIn(parent.size) : Vec2(local.position);
  // Pinned widgets stay put while their siblings are shifted.
  if (parentWidget && !(widget && widget->pinned)) centre += parentWidget->ChildShift();
  // VisibleBounds() must still measure the parent here, so this comes before its transform and
  // size are overwritten.
  if (parentWidget && parentWidget->ClipsChildren()) parent.clip = parent.VisibleBounds();
  parent.toScreen = parent.toScreen * Affine{Vec2(local.rotation * kRight) * local.scale.x,
                                             Vec2(local.rotation * kUp) * local.scale.y, centre};
  // A plain group passes its parent's size on, so widgets inside it are measured against the
  // nearest widget above.
  if (widget) {
    parent.size = widget->SizeIn(parent.size);
    parent.alpha *= Clamp01(widget->alpha);
  }
  return parent;
}

void Collect(const Object& object, const Placement& parent, const Widget* parentWidget,
             std::vector<PlacedWidget>& widgets) {
  // A hidden object takes its whole subtree out of the list.
  if (!object.IsActive()) return;
  Widget* widget = object.Get<Widget>();
  const Placement own = Place(object, widget, parent, parentWidget);
  if (widget) widgets.push_back({widget, own});
  for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), own, widget, widgets);
}

}  // namespace

bool Placement::Contains(Vec2 screenPoint) const {
  // An object scaled to nothing has no inverse transform, so it is ruled out before Unapply().
  return toScreen.Determinant() != 0 && clip.Contains(screenPoint) &&
         Box::Around(Vec2(0), size).Contains(toScreen.Unapply(screenPoint));
}

std::optional<Placement> PlacementOf(const Object& object) {
  if (const UiRoot* root = object.Get<UiRoot>()) return PlaceRoot(*root);
  const Object* parent = object.Parent();
  const std::optional<Placement> above = parent ? PlacementOf(*parent) : std::nullopt;
  // Past this line the parent is not null, since only a parent can have given a placement.
  if (!above) return std::nullopt;
  return Place(object, object.Get<Widget>(), *above, parent->Get<Widget>());
}

Vec2 SizeOf(const Object& object) { return PlacementOf(object).value_or(Placement()).size; }

std::vector<PlacedWidget> PlaceWidgets(std::span<UiRoot* const> roots) {
  std::vector<PlacedWidget> widgets;
  for (const UiRoot* root : roots) {
    const Object& top = root->Owner();
    for (int i = 0; i < top.ChildCount(); ++i) Collect(top.Child(i), PlaceRoot(*root), nullptr, widgets);
  }
  return widgets;
}

std::span<const PlacedWidget> Reachable(std::span<const PlacedWidget> widgets) {
  // Searches from the front, and an empty list ends at once. A modal panel that is clipped away or
  // has no area blocks nothing.
  for (size_t i = widgets.size(); i-- > 0;) {
    if (widgets[i].widget->IsModal() && !widgets[i].placement.VisibleBounds().Empty()) return widgets.subspan(i);
  }
  return widgets;
}

const PlacedWidget* HitTest(std::span<const PlacedWidget> widgets, Vec2 screenPoint) {
  const std::span<const PlacedWidget> reachable = Reachable(widgets);
  for (auto each = reachable.rbegin(); each != reachable.rend(); ++each) {
    // A modal panel takes touches even when it is not touchable. The result points into the
    // caller's list and lasts only as long as that does.
    if ((each->widget->touchable || each->widget->IsModal()) && each->placement.Contains(screenPoint)) return &*each;
  }
  return nullptr;
}

}  // namespace hn
