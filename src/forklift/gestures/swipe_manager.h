#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "forklift/gestures/swipe_direction.h"

namespace hn {

/// Detects swipes and drags of a finger or the mouse. Its events and queries are shared by the whole run.
class SwipeManager : public Component {
public:
  static constexpr float eightDirAngle = 0.906f;
  static constexpr float fourDirAngle = 0.5f;
  static constexpr float defaultDPI = 72;
  static constexpr float dpcmFactor = 2.54f;
  static constexpr auto cardinalDirections = kDirectionTable<Swipe>;
  static constexpr auto cardinalDirectionsContinous = kDirectionTable<SwipeContinous>;

  /// Centimetres.
  float minSwipeLength = 0.5f;
  bool triggerSwipeAtMinLength = false;
  bool useEightDirections = false;

  /// Every frame of a one-finger drag: its direction and its length in centimetres.
  static Event<SwipeContinous, float>& OnSwipe();
  /// A finished swipe: direction, velocity, centimetres. From the first listener on, swipes are looked for every frame.
  static Event<Swipe, Vec2, float>& OnSwipeDetected();

  static bool IsSwiping();
  static bool IsSwipingContinous();
  static bool IsSwipingUp() { return IsSwipingToward(Swipe::Up); }
  static bool IsSwipingDown() { return IsSwipingToward(Swipe::Down); }
  static bool IsSwipingLeft() { return IsSwipingToward(Swipe::Left); }
  static bool IsSwipingRight() { return IsSwipingToward(Swipe::Right); }
  static bool IsSwipingUpLeft() { return IsSwipingToward(Swipe::UpLeft); }
  static bool IsSwipingUpRight() { return IsSwipingToward(Swipe::UpRight); }
  static bool IsSwipingDownLeft() { return IsSwipingToward(Swipe::DownLeft); }
  static bool IsSwipingDownRight() { return IsSwipingToward(Swipe::DownRight); }

  void OnCreate() override;
  void OnUpdate() override;

private:
  static bool IsSwipingToward(Swipe direction);
  float Threshold() const { return useEightDirections ? eightDirAngle : fourDirAngle; }
  bool ReadSwipeInput() const;
  void DetectSwipe() const;
  void DetectDrag() const;
};

}  // namespace hn
