/*
 * Follows the primary pointer in two separate ways: as a swipe, reported once, and as a drag,
 * reported while the pointer is held. Both keep their progress in one SwipeState held by the app,
 * which the static queries read. Swipe detection runs each frame once OnSwipeDetected has had a
 * listener; before that it runs when a direction query such as IsSwipingUp asks for it. IsSwiping
 * just reads the last result.
 */
#include "forklift/gestures/swipe_manager.h"

#include "engine/input/input.h"

namespace hn {
namespace {

struct SwipeState {
  Event<SwipeContinous, float> OnSwipe;
  Event<Swipe, Vec2, float> OnSwipeDetected;
  Handle<SwipeManager> instance;
  float dpcm = 1;
  bool autoDetectSwipes = false;

  Vec2 firstPressPos{0};
  Vec2 secondPressPos{0};
  Vec2 swipeVelocity{0};
  double swipeStartTime = 0;
  double swipeEndTime = 0;
  bool swipeEnded = false;
  Swipe swipeDirection = Swipe::None;

  Vec2 firstPressPosContinous{0};
  bool _rotationLocked = false;
  SwipeContinous swipeDirectionContinous = SwipeContinous::None;
};

SwipeState& State() { return App().Get<SwipeState>(); }

}  // namespace

Event<SwipeContinous, float>& SwipeManager::OnSwipe() { return State().OnSwipe; }
Event<Swipe, Vec2, float>& SwipeManager::OnSwipeDetected() { return State().OnSwipeDetected; }
bool SwipeManager::IsSwiping() { return State().swipeDirection != Swipe::None; }
bool SwipeManager::IsSwipingContinous() { return State().swipeDirectionContinous != SwipeContinous::None; }

bool SwipeManager::IsSwipingToward(Swipe direction) {
  if (State().instance) State().instance->DetectSwipe();
  return State().swipeDirection == direction;
}

void SwipeManager::OnCreate() {
  State().instance = this;
  // Pixels per centimetre. A dpi of 0 falls back to 72, which gives about 28.3, so the default
  // minimum swipe of 0.5 cm is about 14 pixels.
  State().dpcm = (App().display.dpi == 0 ? defaultDPI : App().display.dpi) / dpcmFactor;
}

void SwipeManager::OnUpdate() {
  // Latches: detection stays on even after the last listener has gone.
  State().autoDetectSwipes |= !OnSwipeDetected().Empty();
  if (State().autoDetectSwipes) DetectSwipe();
  DetectDrag();
}

// Records the press or release and tells DetectSwipe whether there is a swipe to judge. In the
// default mode that is true just in the frame of the release, so a swipe's direction lasts one
// frame.
bool SwipeManager::ReadSwipeInput() const {
  SwipeState& state = State();
  const Pointer pointer = Input().PrimaryPointer();
  if (pointer.wentDown) {
    state.firstPressPos = pointer.position;
    state.swipeStartTime = Time().now;
    state.swipeEnded = false;
    return false;
  }
  if (pointer.wentUp) state.secondPressPos = pointer.position;
  return pointer.wentUp || triggerSwipeAtMinLength;
}

void SwipeManager::DetectSwipe() const {
  SwipeState& state = State();
  if (!ReadSwipeInput()) {
    state.swipeDirection = Swipe::None;
    return;
  }
  // A direction query can run detection again in the same frame as OnUpdate. This keeps the
  // direction found and stops the event from firing twice for one press.
  if (state.swipeEnded) return;

  const Vec2 travel = state.secondPressPos - state.firstPressPos;
  const float length = glm::length(travel) / state.dpcm;
  if (length < minSwipeLength) {
    if (!triggerSwipeAtMinLength) state.swipeDirection = Swipe::None;
    return;
  }
  state.swipeEndTime = Time().now;
  state.swipeVelocity = travel * static_cast<float>(state.swipeEndTime - state.swipeStartTime);
  // With travel (30, 30) the heading scores 0.71 against Up. That passes the four-way threshold of
  // 0.5, so the result is Up. It fails the eight-way 0.906, as does Right, and UpRight then
  // matches with 1.41.
  state.swipeDirection = DirectionOf(travel, cardinalDirections, Threshold());
  state.swipeEnded = true;
  state.OnSwipeDetected(state.swipeDirection, state.swipeVelocity, length);
}

void SwipeManager::DetectDrag() const {
  SwipeState& state = State();
  const Pointer pointer = Input().PrimaryPointer();
  const std::size_t fingers = Input().Touches().size();
  // Exactly one finger leaves the lock as it was. After a two-finger gesture the finger left
  // behind therefore starts no drag until it is lifted too. A mouse has no touches, which clears
  // the lock.
  if (fingers != 1) state._rotationLocked = fingers > 1;
  if (pointer.wentDown) state.firstPressPosContinous = pointer.position;

  if (!pointer.held || state._rotationLocked) {
    state.swipeDirectionContinous = SwipeContinous::None;
    return;
  }
  // Measured from the press, not from the last frame. There is no minimum length, and the event
  // fires even when the direction is None.
  const Vec2 travel = pointer.position - state.firstPressPosContinous;
  state.swipeDirectionContinous = DirectionOf(travel, cardinalDirectionsContinous, Threshold());
  state.OnSwipe(state.swipeDirectionContinous, glm::length(travel) / state.dpcm);
}

}  // namespace hn
