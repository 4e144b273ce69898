#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "menu/widgets/parts.h"

namespace hn {

/// Brings a grid's items in from the side, one after the other. The scroll view and the centring list are optional.
class GridSlideIn : public Component {
public:
  Handle<Grid> grid;
  Handle<ScrollView> scrollView;
  /// Invisible until the items are on their way.
  Handle<Widget> panel;
  Handle<Object> gridRoot;
  Handle<Object> screenRoot;
  /// Outside the grid, but come in with it.
  Handle<Object> firstExtraItem;
  Handle<Object> lastExtraItem;

  Handle<CenterOnChild> centerOnChild;
  Handle<Object> initialCenterTarget;
  bool keepCurrentCenteredChild = true;
  bool centerInstantAfterSlideIn = true;

  float startOffsetX = 700;
  float duration = 0.22f;
  float stagger = 0.06f;
  Ease ease = Ease::OutCubic;
  bool fadeIn = true;
  float startAlpha = 0;
  bool ignoreInactiveChildren = true;
  bool ignoreNonWidgets = false;
  bool playOncePerSession = true;

  void SetPanelInvisible() const { panel->alpha = 0; }
  /// With a gamepad, whose focus needs the items in their places, it only shows the panel.
  void Play();

private:
  Routine SlideIn();
  Routine MoveItems(Objects items);
  Objects CollectItems() const;
  void Centre(Object& firstItem) const;
  void ShowRoots(bool shown) const { SetAllShown({screenRoot, gridRoot}, shown); }
};

}  // namespace hn
