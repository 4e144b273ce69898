/*
 * Scrolls content along one axis by an offset, moved by finger, throw or spring. OffsetRange()
 * measures the content on demand and gives the limits that the rest works with. A touch goes
 * through Grab(), Drag() and Drop(), and OnLateUpdate() then picks one motion per frame: it takes
 * the finger's speed while grabbed, else follows a spring goal, else coasts. Reveal() and
 * CenterOnChild steer by setting such a goal, and ScrollBar translates between the drag amount and
 * its thumb.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/application.h"
#include "engine/ui/placement.h"

namespace hn {
namespace {

// Per second.
constexpr float kFriction = 3.2f;
constexpr float kRebound = 14;
constexpr float kRevealStrength = 14;

/// Beyond its ends the content follows the finger by this share.
constexpr float kStretch = 0.35f;
constexpr float kRevealMargin = 60;
constexpr float kArrived = 0.25f;
/// How many seconds of a throw a centring list looks ahead.
constexpr float kThrowReach = 0.18f;

float Approach(float from, float to, float strength, float seconds) {
  const float next = Lerp(to, from, std::exp(-strength * seconds));
  return std::abs(next - to) < kArrived ? to : next;
}

/// Around the shown children, looking through plain groups.
std::optional<Box> ContentOf(const Object& parent, Vec2 parentSize) {
  std::optional<Box> all;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const Object& child = parent.Child(i);
    const Widget* widget = child.Get<Widget>();
    // Pinned children do not scroll, so they must not widen the range.
    if (!child.IsActive() || (widget && widget->pinned)) continue;
    std::optional<Box> box =
        widget ? Box::Around(widget->CentreIn(parentSize), widget->SizeIn(parentSize)) : ContentOf(child, parentSize);
    // A group's box is measured around the group itself and has to be moved to where the group
    // stands.
    if (box && !widget) box = box->Moved(Vec2(child.LocalPosition()));
    if (box) all = all ? all->Union(*box) : box;
  }
  return all;
}

}  // namespace

ScrollView::ScrollView() {
  clips = true;
  touchable = true;
}

ScrollView::Range ScrollView::OffsetRange() const {
  const Vec2 view = SizeOf(Owner());
  const std::optional<Box> content = ContentOf(Owner(), view);
  if (!content) return {};
  const float reach = restrictWithinPanel ? view[Axis()] / 2 - padding : 0;
  // At the low end the content's upper or right edge meets the view's, at the high end the
  // opposite edges meet. A view 400 high with padding 10 has a reach of 190; content from -800 to
  // 200 then gives -10 to 610.
  const Range range{reach - content->max[Axis()], -reach - content->min[Axis()]};
  if (range.low <= range.high) return range;
  // Content that fits stays where it was anchored, clear of the ends.
  const float resting = std::clamp(0.f, range.high, range.low);
  return {resting, resting};
}

void ScrollView::MoveBy(Vec2 delta) {
  StopSpring();
  _offset[Axis()] += delta[Axis()];
}

void ScrollView::RestrictWithinBounds() {
  const Range range = OffsetRange();
  _offset[Axis()] = std::clamp(_offset[Axis()], range.low, range.high);
}

float ScrollView::DragAmount() const {
  const Range range = OffsetRange();
  if (range.high == range.low) return 0;
  const float share = Clamp01((_offset[Axis()] - range.low) / (range.high - range.low));
  // Amount 0 is the top or the left end. The low offset shows the top of a vertical list but the
  // right end of a horizontal one, hence the turn.
  return horizontal ? 1 - share : share;
}

void ScrollView::SetDragAmount(float amount) {
  StopSpring();
  const Range range = OffsetRange();
  _offset[Axis()] = Lerp(range.low, range.high, Clamp01(horizontal ? 1 - amount : amount));
}

float ScrollView::VisibleShare() const {
  const Range range = OffsetRange();
  const float view = SizeOf(Owner())[Axis()];
  // A view of 400 with 600 left to scroll shows 0.4.
  return view > 0 ? view / (view + range.high - range.low) : 1;
}

void ScrollView::SpringTo(Vec2 offset, float strength) {
  StopSpring();
  const Range range = OffsetRange();
  // The goal is held within the range, so an item near an end may stop short of the centre.
  _springGoal = std::clamp(offset[Axis()], range.low, range.high);
  _springStrength = strength;
  if (strength <= 0) FinishSpring();
}

void ScrollView::GlideBy(float distance) {
  // Counts from the goal of a running spring, so that quick calls in a row add up. A positive
  // distance leads down or to the right.
  SpringTo(Vec2(_springGoal.value_or(_offset[Axis()]) + (horizontal ? -distance : distance)), kRevealStrength);
}

void ScrollView::StopSpring() {
  _springGoal.reset();
  _velocity = 0;
  // Any deliberate move passes through here, and OnFirstFrame() then leaves the position alone.
  _placed = true;
}

void ScrollView::FinishSpring() {
  if (_springGoal) _offset[Axis()] = *_springGoal;
  StopSpring();
}

Vec2 ScrollView::PositionInView(const Object& item) const {
  const std::optional<Placement> view = PlacementOf(Owner());
  const std::optional<Placement> placed = PlacementOf(item);
  return view && placed ? view->toScreen.Unapply(placed->Centre()) : Vec2(0);
}

void ScrollView::Reveal(const Object& item) {
  // How far from the view's centre the item may lie. A view of 400 and an item of 100 give 90;
  // with offset 0 and the item at -200, the centring offset is 200 and the goal 110, which leaves
  // the item at -90. An item too large for the margin is centred.
  const float slack = std::max(0.f, (SizeOf(Owner()) - SizeOf(item))[Axis()] / 2 - kRevealMargin);
  const float centred = (_offset - PositionInView(item))[Axis()];
  // Judged by where the view is heading, so a spring that will show the item anyway is not
  // disturbed.
  const float heading = _springGoal.value_or(_offset[Axis()]);
  const float goal = std::clamp(heading, centred - slack, centred + slack);
  if (goal != heading) SpringTo(Vec2(goal), kRevealStrength);
}

void ScrollView::Grab() {
  StopSpring();
  _grabbed = true;
}

void ScrollView::Drag(Vec2 delta) {
  const Range range = OffsetRange();
  float& offset = _offset[Axis()];
  const float moved = delta[Axis()] * (offset < range.low || offset > range.high ? kStretch : 1);
  offset += moved;
  // Summed up, as several drags may come in one frame; OnLateUpdate() makes a speed of it.
  _draggedThisFrame += moved;
}

void ScrollView::Drop(bool dragged) {
  _grabbed = false;
  CenterOnChild* centring = Owner().GetInChildren<CenterOnChild>();
  if (centring && centring->IsRunning()) {
    const Vec2 here = _offset;
    // Moves ahead for a moment, so that Recenter() picks the child nearest to where the throw
    // leads: a speed of 1000 looks 180 ahead. The offset is then put back for the spring to start
    // under the finger, unless Recenter() left no goal, as it does when it jumps at once.
    _offset[Axis()] += _velocity * kThrowReach;
    centring->Recenter();
    if (_springGoal) _offset = here;
  }
  if (dragged) onDragFinished();
}

void ScrollView::OnFirstFrame() {
  if (!_placed) ResetPosition();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time().realDelta;
  const float dragged = std::exchange(_draggedThisFrame, 0);
  if (_grabbed) {
    // Blending evens out jerky input, and a finger that rests before it lifts lets the speed die
    // away.
    if (seconds > 0) _velocity = Lerp(_velocity, dragged / seconds, 0.4f);
  } else if (_springGoal) {
    _offset[Axis()] = Approach(_offset[Axis()], *_springGoal, _springStrength, seconds);
    if (_offset[Axis()] == *_springGoal) StopSpring();
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const Range range = OffsetRange();
  float& offset = _offset[Axis()];
  offset += _velocity * seconds;
  const float inside = std::clamp(offset, range.low, range.high);
  // Beyond an end the speed dies much faster, at 28 instead of 3.2, while the next line pulls the
  // content back.
  _velocity = Approach(_velocity, 0, offset == inside ? kFriction : 2 * kRebound, seconds);
  offset = Approach(offset, inside, kRebound, seconds);
}

void CenterOnChild::CenterOn(Object& child) {
  ScrollView* view = Owner().GetInParents<ScrollView>();
  if (!view) return;
  // The child's position already contains the offset, so the difference holds wherever the view
  // stands: offset 50 with the child at 30 gives 20, which puts the child at the centre.
  view->SpringTo(view->Offset() - view->PositionInView(child), springStrength);
  _centered = child;
  onCenter(child);
}

void CenterOnChild::Recenter() {
  const ScrollView* view = Owner().GetInParents<ScrollView>();
  std::vector<Object*> children = Owner().Children();
  std::erase_if(children, [](const Object* child) { return !child->IsActive(); });
  // There is no nearest child among none, and taking the minimum of an empty list is undefined.
  if (!view || children.empty()) return;
  CenterOn(*std::ranges::min(children, {}, [&](Object* child) { return glm::length(view->PositionInView(*child)); }));
}

float ScrollBar::Value() const { return view->DragAmount(); }

void ScrollBar::SetValue(float value) { view->SetDragAmount(value); }

void ScrollBar::TouchAt(Vec2 point, Vec2 size, bool /*began*/) {
  const float travel = (view->horizontal ? size.x : size.y) * (1 - view->VisibleShare());
  // The point counts from the middle of the track, and y is turned because 0 is at the top. A
  // track of 200 with a share of 0.4 has 120 to travel, so a point 60 from the middle gives 0 or
  // 1. SetDragAmount() clamps what lies beyond.
  if (travel > 0) SetValue((view->horizontal ? point.x : -point.y) / travel + 0.5f);
}

void ScrollBar::OnLateUpdate() {
  if (!view || !thumb) return;
  const int axis = view->horizontal ? 0 : 1;
  const float share = view->VisibleShare();
  Widget& track = *Owner().Get<Widget>();
  // When all the content fits, the bar vanishes and takes no touches.
  track.touchable = share < 1;
  track.alpha = share < 1 ? 1 : 0;
  thumb->size[axis] = SizeOf(Owner())[axis] * share;
  // Anchor and pivot move together, so the thumb's end meets the track's end at 0 and 1. A value
  // of 0.25 gives -0.5 across and 0.5 upright.
  thumb->anchor[axis] = thumb->pivot[axis] = view->horizontal ? 2 * Value() - 1 : 1 - 2 * Value();
}

}  // namespace hn
