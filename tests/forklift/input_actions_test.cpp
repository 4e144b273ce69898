/*
 * Feeds raw pad and key events to HN_InputActions and checks the values, presses and callbacks
 * that come out. Send pushes one event and runs a frame, so the event has been handled before the
 * next check. The fixture connects a pad first, and the actions answer only between Enable and
 * Disable.
 */
#include "forklift/hn_input_actions.h"
#include "support/test_run.h"

namespace hn {
namespace {

struct InputActionsTest : testing::Test {
  InputActionsTest() { Send(PadConnectionEvent{true}); }

  void Send(const InputEvent& event) {
    Input().Push(event);
    run.Frames();
  }

  // Declared before the actions, so it is built first and destroyed last.
  TestRun run;
  HN_InputActions actions;
};

TEST_F(InputActionsTest, EachControlReachesItsActionOnlyWhileEnabled) {
  // Steering and lifting keep the size of the stick's movement, while Navigate turns -0.6 into a
  // full step of -1.
  const struct {
    const char* action;
    PadEvent event;
    Vec2 value;
  } cases[] = {
      {"Steer", {Pad::LeftX, -0.3f}, {-0.3f, 0}},          {"ForkLift", {Pad::RightY, 0.7f}, {0.7f, 0}},
      {"Brake", {Pad::LeftTrigger, 0.2f}, {0.2f, 0}},      {"CameraZoom", {Pad::DpadDown, 1}, {-1, 0}},
      {"LightsToggle", {Pad::RightStickPress, 1}, {1, 0}}, {"UI/Submit", {Pad::South, 1}, {1, 0}},
      {"Navigate", {Pad::RightY, -0.6f}, {0, -1}},         {"Navigate", {Pad::DpadLeft, 1}, {-1, 0}},
      {"BumperRight", {Pad::RightTrigger, 1}, {1, 0}},     {"ForkliftRotate", {Pad::RightX, 0.4f}, {0.4f, 0}},
  };
  for (const auto& [name, event, value] : cases) {
    const InputAction& action = *actions.FindAction(name, true);
    actions.Enable();
    Send(event);
    EXPECT_EQ(action.ReadVector(), value) << name;
    actions.Disable();
    // The control is still held here, so the zero that follows comes from Disable alone.
    run.Frames();
    EXPECT_EQ(action.ReadVector(), Vec2(0)) << name;
    // Puts the control back to neutral, since a later case may use it again, as RightY does.
    Send(PadEvent{event.control, 0});
  }
}

TEST_F(InputActionsTest, AButtonHeldFromBeforeCountsOnlyWhenPressedAgainAndForOneFrame) {
  const InputAction& pause = actions.Gameplay().Pause();
  Send(PadEvent{Pad::Start, 1});
  actions.Enable();
  run.Frames();
  EXPECT_FALSE(pause.WasPressedThisFrame());
  Send(PadEvent{Pad::Start, 0});
  Send(PadEvent{Pad::Start, 1});
  // The press made before Enable did not count; only this release and new press does.
  EXPECT_TRUE(pause.WasPressedThisFrame());
  run.Frames();
  EXPECT_TRUE(pause.IsPressed() && !pause.WasPressedThisFrame());
}

TEST_F(InputActionsTest, AReceiverHearsEachEventOnceHoweverOftenItWasAdded) {
  struct Counter {
    void OnSubmit(const InputAction&) { ++events; }
    int events = 0;
  } counter, stranger;
  InputMapReceivers<Counter> receivers(actions.UI());
  receivers.Bind("Submit", &Counter::OnSubmit);
  const InputMapView view(receivers);
  view.Enable();
  view.AddCallbacks(&counter);
  view.AddCallbacks(&counter);
  view.RemoveCallbacks(&stranger);
  Send(KeyEvent{Key::Enter, true});
  Send(KeyEvent{Key::Enter, false});
  view.SetCallbacks(nullptr);
  Send(KeyEvent{Key::Enter, true});
  // One press and release make 3 events. Adding the receiver twice must not turn them into 6, and
  // the last press adds none because SetCallbacks(nullptr) has dropped the counter.
  EXPECT_EQ(counter.events, 3);
}

}  // namespace
}  // namespace hn
