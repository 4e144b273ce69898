/*
 * Steers scrolling lists after a drag, a change of focus or the enabling of a list. The clamp
 * finds the child nearest the middle and recentres only if it lies outside the permitted range.
 * The two followers turn an item's place in the view into a scroll offset: one acts on hover
 * events, the other compares the hovered item with the last one on each update.
 */
#include "menu/widgets/list_helpers.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace hn {
namespace {

/// The hovered object is the focused one only while the focus ring shows; otherwise it is under the mouse.
bool IsFocusFollowed(bool onlyWhenPadConnected) {
  return Ui().focus.IsShown() && (!onlyWhenPadConnected || Input().IsGamepadConnected());
}

}  // namespace

void ClampCenterOnChild::OnEnable() {
  CallLater("Enforce", 0, [this] { Enforce(); });
}

void ClampCenterOnChild::Enforce() const {
  CenterOnChild* centring = Owner().Get<CenterOnChild>();
  const ScrollView* view = Owner().GetInParents<ScrollView>();
  const int count = Owner().ChildCount();
  if (!centring || !view || count == 0) return;
  const int first = std::clamp(minIndex, 0, count - 1);
  // Ten children with the default limits give 2 to 7. Four give 2 to 1, an empty range, and the
  // list is left alone.
  const int last = std::clamp(maxIndex > 0 ? maxIndex : count - 3, 0, count - 1);
  if (last < first) return;

  std::vector<Object*> children = Owner().Children();
  std::erase_if(children, [this](const Object* child) { return ignoreInactive && !child->IsActive(); });
  if (children.empty()) return;
  const auto distance = [view](const Object* child) { return glm::length(view->PositionInView(*child)); };
  // The limits count all siblings, inactive ones included, so the sibling index is needed here and
  // not the place in the filtered vector.
  const int nearest = std::ranges::min(children, {}, distance)->SiblingIndex();
  if (const int target = std::clamp(nearest, first, last); target != nearest) centring->CenterOn(Owner().Child(target));
}

void EnforceClampAfterDrag::OnCreate() {
  scrollView->onDragFinished.Subscribe(*this, [this] { StartRoutine(EnforceSoon()); });
}

// The wait lets the list move on for framesDelay frames before the clamp measures it; with 0 it
// measures at once.
Routine EnforceClampAfterDrag::EnforceSoon() {
  for (int frame = 0; frame < framesDelay; ++frame) co_await NextFrame();
  if (clampBehaviour) clampBehaviour->Enforce();
}

void GamepadCenterOnHover::OnHover(bool /*over*/) {
  if (!Input().IsGamepadConnected()) return;
  if (CenterOnChild* centring = Owner().GetInParents<CenterOnChild>()) {
    // A centring list that is disabled still ends the search here: the item is then not moved at
    // all, not even by the scroll view.
    if (centring->IsEnabled()) centring->CenterOn(Owner());
    return;
  }
  ScrollView* view = Owner().GetInParents<ScrollView>();
  if (!view || !view->ClipsChildren() || Owner().LocalPosition().y == 0) return;
  // Where the item is in the list, wherever the list has been scrolled to.
  const Vec2 inList = view->PositionInView(Owner()) - view->Offset();
  const float x = view->horizontal ? -inList.x : view->Offset().x;
  // An item at -300 in the list gives an offset of 223 + 300 = 523, which puts it at -300 + 523 =
  // 223 in the view. A vertical list keeps its x offset.
  view->SpringTo({x, kRowY - inList.y}, kSpringStrength);
}

void ScrollFollowHoveredHorizontal::OnEnable() {
  if (!scrollView) scrollView = Owner().Get<ScrollView>();
  // Two scrollers must not answer the same change of focus, so the view's own reveal is off while
  // this component is enabled.
  if (scrollView) scrollView->revealsFocus = false;
}

void ScrollFollowHoveredHorizontal::OnDisable() {
  if (scrollView) scrollView->revealsFocus = true;
}

void ScrollFollowHoveredHorizontal::OnFirstFrame() {
  if (!scrollView || !contentRoot) {
    log::Error("[ScrollFollowHoveredHorizontal] {} lacks its {}", Owner().Name(),
               scrollView ? "contentRoot" : "scroll view");
    SetEnabled(false);
  } else if (debugLogs) {
    log::Info("[ScrollFollowHoveredHorizontal] Ready on {}", Owner().Name());
  }
}

void ScrollFollowHoveredHorizontal::OnUpdate() {
  if (!IsFocusFollowed(onlyWhenPadConnected)) return;
  Object* item = HoveredItem();
  // Following only a change leaves the player free to scroll away from an item that stays focused.
  // The last target is also kept while nothing is hovered, so coming back to the same item does
  // not scroll.
  if (!item || item == _lastTarget) return;
  _lastTarget = item;
  if (debugLogs && debugEverySelection) DebugCurrentHoveredTarget();
  Follow(*item);
}

// Climbs from the hovered object, which may be a part deep inside an item, to the direct child of
// contentRoot. Null if the object lies outside the list.
Object* ScrollFollowHoveredHorizontal::HoveredItem() const {
  Object* item = Ui().HoveredObject();
  while (item && item->Parent() != contentRoot) item = item->Parent();
  return item;
}

void ScrollFollowHoveredHorizontal::Follow(const Object& item) const {
  if (snapFirstAndLast && (&item == firstItem || &item == lastItem)) {
    scrollView->SetDragAmount(&item == firstItem ? 0 : 1);
  } else {
    // An item's place in the view includes the offset, so subtracting it brings the item to the
    // middle: with offset 100 and the item at 40, the new offset is 60 and the item moves to 0.
    scrollView->SpringTo(scrollView->Offset() - scrollView->PositionInView(item), instantMove ? 0 : smoothStrength);
  }
}

void ScrollFollowHoveredHorizontal::DebugCurrentHoveredTarget() const {
  const Object* item = HoveredItem();
  if (!item) return log::Info("[ScrollFollowHoveredHorizontal] No item is hovered");
  const float offset = -scrollView->PositionInView(*item).x;
  log::Info("[ScrollFollowHoveredHorizontal] hovered={} item={} offset={:.2f} target={:.2f}",
            Ui().HoveredObject()->Name(), item->Name(), offset, scrollView->Offset().x + offset);
}

}  // namespace hn
