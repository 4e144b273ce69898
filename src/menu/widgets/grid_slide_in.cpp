/*
 * Slides a grid's items into place, with an optional fade. Play decides whether to animate or just
 * show the panel, and starts SlideIn, which has the grid place the items, collects them, waits for
 * MoveItems and then gives control back to the scroll view and the centring list. The roots and
 * the panel stay hidden until the items stand at their starting offsets. Whether it has played is
 * kept by the application, shared by all grids that use this component.
 */
#include "menu/widgets/grid_slide_in.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace hn {
namespace {

struct SlideInOfTheRun {
  bool played = false;
};

/// Disables a component, if there is one, and gives whether it was enabled.
bool Suspend(Component* component) {
  const bool enabled = component && component->IsEnabled();
  if (component) component->SetEnabled(false);
  return enabled;
}

}  // namespace

void GridSlideIn::Play() {
  bool& played = App().Get<SlideInOfTheRun>().played;
  if ((playOncePerSession && played) || Input().IsGamepadConnected() || !grid) {
    panel->alpha = 1;
    return;
  }
  // Set only when the animation really starts, so an opening with a gamepad connected does not use
  // up the one play.
  played = true;
  ShowRoots(false);
  SetPanelInvisible();
  StopRoutines();
  StartRoutine(SlideIn());
}

Routine GridSlideIn::SlideIn() {
  co_await NextFrame();
  // The layout must come before MoveItems, which takes each item's position at that moment as its
  // target. The components are then suspended so that they do not work against the tweens.
  grid->Reposition();
  Suspend(grid);
  const bool scrolled = Suspend(scrollView);
  Suspend(centerOnChild);

  const Objects items = CollectItems();
  co_await MoveItems(items);

  if (scrollView) {
    scrollView->SetEnabled(scrolled);
    scrollView->RestrictWithinBounds();
  }
  if (centerOnChild) centerOnChild->SetEnabled(true);
  if (centerOnChild && !items.empty()) Centre(*items.front());
}

Objects GridSlideIn::CollectItems() const {
  Objects items = {firstExtraItem};
  for (Object* child : grid->Owner().Children()) items.emplace_back(child);
  items.push_back(lastExtraItem);
  // Unset extra items are dropped here too, so MoveItems can dereference each entry.
  std::erase_if(items, [this](const Object* item) {
    return !item || (ignoreInactiveChildren && !item->IsActive()) || (ignoreNonWidgets && !item->Get<Widget>());
  });
  return items;
}

Routine GridSlideIn::MoveItems(Objects items) {
  const Tween sequence = TweenSequence(Owner()).InRealTime();
  for (int i = 0; i < std::ssize(items); ++i) {
    Object& item = *items[i];
    const Vec3 target = item.LocalPosition();
    // With the default stagger of 0.06 and duration of 0.22, the item at index 3 starts at 0.18 s
    // and lands at 0.40 s.
    const float start = static_cast<float>(i) * stagger;
    StopTweens(item);
    item.SetLocalPosition(target + Vec3(startOffsetX, 0, 0));
    sequence.At(start, TweenLocalPosition(item, target, duration).Eased(ease));
    if (Widget* widget = item.Get<Widget>(); widget && fadeIn) {
      widget->alpha = startAlpha;
      sequence.At(start, TweenValue(item, startAlpha, 1.0f, duration, [widget](float alpha) {
                           widget->alpha = alpha;
                         }).Eased(ease));
    }
  }
  // Shown only now that the items are at their offsets; sooner, they would be seen in their final
  // places first.
  ShowRoots(true);
  co_await RealSeconds(0.05f);
  panel->alpha = 1;
  while (sequence.IsRunning()) co_await NextFrame();
}

void GridSlideIn::Centre(Object& firstItem) const {
  // A set initial target wins over keeping the current child; the first item is the last resort.
  if (!initialCenterTarget && keepCurrentCenteredChild) {
    centerOnChild->Recenter();
  } else {
    centerOnChild->CenterOn(initialCenterTarget ? *initialCenterTarget : firstItem);
  }
  if (centerInstantAfterSlideIn && scrollView) scrollView->FinishSpring();
}

}  // namespace hn
