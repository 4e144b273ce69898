/*
 * Feeds input in two ways, by pushing events straight into Input() and by letting EventPump read a
 * virtual SDL gamepad, and checks the state a frame then sees. Pushed events take effect when a
 * frame runs, not at the push. Several of them may therefore fall into one frame, and the order in
 * which they were pushed still counts.
 */
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "support/test_run.h"

namespace hn {
namespace {

TEST(Input, APressShorterThanAFrameIsStillSeenHeldAndWhereItHappened) {
  TestRun run;
  Input().Push(MouseMoveEvent{{10, 20}});
  Input().Push(MouseButtonEvent{MouseButton::Left, true});
  Input().Push(MouseMoveEvent{{300, 20}});
  // The release arrives before any frame has run, so it and the move before it wait for the second
  // frame. The first sees the button held at (10, 20), the second a move of 300 - 10 = 290.
  Input().Push(MouseButtonEvent{MouseButton::Left, false});
  run.Frames();
  EXPECT_TRUE(Input().PrimaryPointer().held);
  EXPECT_EQ(Input().PrimaryPointer().position, Vec2(10, 20));
  run.Frames();
  EXPECT_TRUE(Input().PrimaryPointer().wentUp);
  EXPECT_EQ(Input().MouseDelta(), Vec2(290, 0));
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
  TestRun run;
  Input().Push(KeyEvent{Key::W, true});
  Input().Push(TouchEvent{7, TouchPhase::Began, {5, 5}});
  Input().Push(PadConnectionEvent{true});
  Input().Push(PadEvent{Pad::RightTrigger, 1});
  run.Frames(2);
  run.app.SetPaused(true);
  run.Frames();
  EXPECT_TRUE(Input()[Key::W].wentUp);
  EXPECT_EQ(Input().Touches().at(0).phase, TouchPhase::Cancelled);
  EXPECT_EQ(Input().Value(Pad::RightTrigger), 0);
}

TEST(EventPump, AGamepadIsReadWithUpPositiveAndLetsGoWhenUnplugged) {
  TestRun run;
  // Without this hint SDL drops joystick events while no window of the program has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const Window window({.offscreen = true});
  EventPump events(window);
  const auto frame = [&] {
    events.Pump();
    run.Frames();
  };

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  // The pump has to see the new device first, because SDL_JoystickFromInstanceID finds only
  // joysticks that are open.
  frame();
  ASSERT_TRUE(Input().IsGamepadConnected());
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  // SDL counts the vertical axis downwards, so its lowest value must read as 1.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  // A drift of 2000 out of 32767, about 6 %, must read as exactly 0.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 2000);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
  frame();
  EXPECT_EQ(Input().LeftStick(), Vec2(0, 1));
  EXPECT_TRUE(Input()[Pad::Start].wentDown);

  SDL_JoystickDetachVirtual(device);
  frame();
  EXPECT_FALSE(Input().IsGamepadConnected());
  EXPECT_EQ(Input().LeftStick(), Vec2(0));
}

}  // namespace
}  // namespace hn
