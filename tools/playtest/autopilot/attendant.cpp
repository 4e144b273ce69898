/*
 * Taps away whatever covers the level and makes the gamepad the active control. TakeOver comes
 * first in a playthrough. After that the cab's callback runs ClosePopups on every tick, so it has
 * to return at once, without waiting, when no pop-up is up. A pop-up that resists ends in a
 * Failure.
 */
#include "playtest/autopilot/attendant.h"

#include <fmt/ranges.h>

#include "playtest/autopilot/failure.h"
#include "playtest/screen.h"

namespace hn::autopilot {
namespace {

// The tutorial offers the gamepad only when one was there as it began; else it is chosen in the settings later.
constexpr std::string_view kWaysOn[] = {"Button_Start",       "Button_GamepadYes", "Button_SoundOn",
                                        "Button_UseGamepad",  "Button_UseButtons", "Button_GotIt",
                                        "Button_ClaimPoster", "Button_OpenBox",    "Button_CollectReward"};
// At 0.2 s a look this comes to about 20 s. Pop-ups that follow each other without a gap share the
// count.
constexpr int kLooksAtAPopup = 100;

}  // namespace

void Attendant::TakeOver() {
  _driver.ConnectGamepad();
  _driver.Wait(0.5f);
  ClosePopups();
  // The game offers a gamepad a second after the start.
  if (!_driver.WaitUntil([&] { return _ui.IsUsingJoystickControls(); }, 1.5f)) ChooseGamepadInSettings();
  ClosePopups();
}

void Attendant::ChooseGamepadInSettings() {
  for (const char* button : {"Button_Pause", "Button_Settings"}) {
    _driver.Tap(button);
    _driver.Wait(0.5f);
  }
  // The check comes before each tap, so the steering choice is left alone as soon as it is the
  // gamepad.
  for (int i = 0; i < 2 && !_ui.IsUsingJoystickControls(); ++i) _driver.Tap("Steering_Right");
  for (const char* button : {"Button_SettingsBack", "Button_Resume"}) {
    _driver.Wait(0.5f);
    _driver.Tap(button);
  }
}

bool Attendant::IsShown(std::string_view button) { return std::ranges::count(TappableButtons(), button) > 0; }

bool Attendant::TapIfShown(std::string_view button) {
  if (!IsShown(button)) return false;
  _driver.Tap(button);
  return true;
}

void Attendant::ClosePopups() {
  for (int looks = 0; _ui.IsPopupUp() && !_ui.tally._ended; ++looks) {
    if (looks == kLooksAtAPopup) throw Failure(fmt::format("a pop-up with the buttons {} stays up", TappableButtons()));
    _driver.Wait(0.2f);
    std::ignore = std::ranges::any_of(kWaysOn, [&](std::string_view button) { return TapIfShown(button); });
  }
}

}  // namespace hn::autopilot
