#pragma once

#include "hud/ui_manager.h"
#include "playtest/driver.h"

namespace hn::autopilot {

/// The finger on the screen.
class Attendant {
public:
  Attendant(Driver& driver, UIManager& ui) : _driver(driver), _ui(ui) {}

  /// Closes the pop-ups at the start, and sees to it that the gamepad is the chosen control.
  void TakeOver();
  /// Returns once nothing covers the level. Throws when something cannot be closed.
  void ClosePopups();
  static bool IsShown(std::string_view button);
  /// False when there is no such button.
  bool TapIfShown(std::string_view button);

private:
  void ChooseGamepadInSettings();

  Driver& _driver;
  UIManager& _ui;
};

}  // namespace hn::autopilot
