/*
 * Answers what a player could see or touch at this moment. FindTouchTarget gives either a point to
 * tap or, for a widget out of view in a scroll view, the swipe that brings it nearer;
 * Driver::Reach repeats that until a tap is possible.
 */
#include "playtest/screen.h"

#include <ranges>

#include "engine/core/text.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace hn {
namespace {

bool IsCalled(const Object& object, std::string_view name) {
  if (object.Name() == name) return true;  // A name may hold a slash of its own.
  std::vector<std::string_view> names = Split(name, '/');
  if (object.Name() != names.back()) return false;
  // The names before the last may match at any height: "Shop/Buy" finds Buy in a panel in Shop, as
  // parents that do not match are skipped.
  for (const Object* above = &object; above && !names.empty(); above = above->Parent()) {
    if (above->Name() == names.back()) names.pop_back();
  }
  return names.empty();
}

std::optional<TouchTarget> TargetFor(const PlacedWidget& placed) {
  const Box visible = placed.placement.VisibleBounds();
  if (visible.Contains(placed.placement.Centre())) return TouchTarget{visible.Centre()};

  const ScrollView* view = placed.widget->Owner().GetInParents<ScrollView>();
  if (!view) return std::nullopt;
  const Box window = PlacementOf(view->Owner())->VisibleBounds();
  const Vec2 reach = window.Size() * (view->horizontal ? Vec2(0.35f, 0) : Vec2(0, 0.35f));
  // A widget 400 pixels above the middle of a 600-pixel window gives 200, within the limit of 210,
  // so the swipe runs from 200 above to 200 below. The other axis has limit 0.
  const Vec2 half = glm::clamp((placed.placement.Centre() - window.Centre()) / 2.0f, -reach, reach);
  return TouchTarget{placed.placement.Centre(), window.Centre() + half, window.Centre() - half};
}

}  // namespace

std::vector<std::string> VisibleLabels() {
  std::vector<std::string> texts;
  for (const Label* label : ShownLabels()) texts.push_back(label->PlainText());
  return texts;
}

std::vector<std::string> TappableButtons() {
  std::vector<std::string> names;
  for (const Control* control : TappableControls()) names.push_back(control->Owner().Name());
  return names;
}

std::optional<TouchTarget> FindTouchTarget(std::string_view name) {
  const std::vector<PlacedWidget> widgets = Ui().PlaceAll();
  // The last placed comes first, and a namesake that cannot be reached lets the search go on.
  for (const PlacedWidget& placed : Reachable(widgets) | std::views::reverse) {
    if (!IsCalled(placed.widget->Owner(), name)) continue;
    if (const auto target = TargetFor(placed)) return target;
  }
  return std::nullopt;
}

}  // namespace hn
