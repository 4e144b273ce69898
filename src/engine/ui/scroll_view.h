#pragma once

#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace hn {

/// A clipping panel whose children are dragged, thrown or sprung along one axis. It scrolls by shifting them all;
/// their local positions never change. Disabled, it stands still. It moves in real time.
class ScrollView : public Panel {
public:
  ScrollView();

  bool horizontal = false;
  /// Room kept between the content and the view's ends.
  float padding = 0;
  /// When false, the content can be moved until its ends are at the view's centre, as a centring list needs.
  bool restrictWithinPanel = true;
  /// Whether the focus brings its control into view; off where a component of the game follows the focus itself.
  bool revealsFocus = true;

  /// When the finger lets go of a drag.
  Event<> onDragFinished;

  /// How far the children are shifted; the view's centre shows the content's point -Offset().
  Vec2 Offset() const { return _offset; }
  void MoveBy(Vec2 delta);
  void RestrictWithinBounds();
  /// 0 at the start (left or top) to 1 at the end.
  float DragAmount() const;
  void SetDragAmount(float amount);
  void ResetPosition() { SetDragAmount(0); }
  /// The visible share of the content, up to 1.
  float VisibleShare() const;

  /// Glides to an offset; `strength` is per second, and 0 jumps.
  void SpringTo(Vec2 offset, float strength);
  /// Glides that far toward the end, from wherever it is heading.
  void GlideBy(float distance);
  void StopSpring();
  /// Jumps to where the spring is heading.
  void FinishSpring();

  /// Where the centre of a descendant is seen, relative to the view's centre.
  Vec2 PositionInView(const Object& item) const;
  /// Glides no further than it takes to show all of a descendant.
  void Reveal(const Object& item);

  /// From the pointer, in UI units.
  void Grab();
  void Drag(Vec2 delta);
  void Drop(bool dragged);

  Vec2 ChildShift() const override { return _offset; }
  void OnFirstFrame() override;
  void OnLateUpdate() override;

private:
  struct Range {
    float low = 0;
    float high = 0;
  };
  int Axis() const { return horizontal ? 0 : 1; }
  Range OffsetRange() const;
  void Coast(float seconds);

  Vec2 _offset{0};
  std::optional<float> _springGoal;
  float _springStrength = 0;
  float _velocity = 0;
  float _draggedThisFrame = 0;
  bool _grabbed = false;
  bool _placed = false;
};

/// On the grid inside a scroll view: after every drag the nearest child glides to the view's centre.
class CenterOnChild : public Component {
public:
  /// Per second; 0 jumps.
  float springStrength = 8;
  Event<Object&> onCenter;

  void CenterOn(Object& child);
  /// Centres the child that is nearest to the centre.
  void Recenter();
  Handle<Object> Centered() const { return _centered; }

private:
  Handle<Object> _centered;
};

/// Shows and sets how far a view is scrolled. It fades out while all of the content is in view.
class ScrollBar : public Control {
public:
  Handle<ScrollView> view;
  /// A child, whose length and place the bar sets.
  Handle<Widget> thumb;

  float Value() const;
  void SetValue(float value);

  void TouchAt(Vec2 point, Vec2 size, bool began) override;
  bool KeepsDrags() const override { return true; }
  void OnLateUpdate() override;
};

}  // namespace hn
