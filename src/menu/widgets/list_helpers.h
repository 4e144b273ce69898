#pragma once

#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"

// Components that steer a scrolling list.
namespace hn {

/// On a centring list: keeps the centred child within a range, so that the view is always full.
class ClampCenterOnChild : public Component {
public:
  int minIndex = 2;
  /// 0 or less means the third child from the end.
  int maxIndex = 0;
  bool ignoreInactive = true;

  void Enforce() const;
  void OnEnable() override;
};

/// Has the clamp act after every drag of a scroll view.
class EnforceClampAfterDrag : public Component {
public:
  Handle<ScrollView> scrollView;
  Handle<ClampCenterOnChild> clampBehaviour;
  int framesDelay = 2;

  void OnCreate() override;

private:
  Routine EnforceSoon();
};

/// On an item of a list: while a gamepad is connected, the focus coming to it or leaving it brings it into view. A
/// centring list centres it; a plain clipping list springs it to a fixed height above its middle, except an item at
/// the height of its parent's centre.
class GamepadCenterOnHover : public Component {
public:
  static constexpr float kRowY = 223;
  static constexpr float kSpringStrength = 6;

  void OnHover(bool over) override;
};

/// Keeps the focused item of a horizontal list in the middle, in place of the view's own reveal of the focus.
/// A mouse is never followed: each item brought under it would hover in turn, and the list would run away.
class ScrollFollowHoveredHorizontal : public Component {
public:
  /// That of its own object when unset.
  Handle<ScrollView> scrollView;
  /// The parent of the items.
  Handle<Object> contentRoot;
  /// When false, the keyboard's focus is followed too.
  bool onlyWhenPadConnected = true;
  bool instantMove = true;
  float smoothStrength = 8;
  bool snapFirstAndLast = false;
  Handle<Object> firstItem;
  Handle<Object> lastItem;
  bool debugLogs = true;
  bool debugEverySelection = true;

  void DebugCurrentHoveredTarget() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

private:
  Object* HoveredItem() const;
  void Follow(const Object& item) const;

  Handle<Object> _lastTarget;
};

}  // namespace hn
