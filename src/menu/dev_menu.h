#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/label.h"

namespace hn {

class mainMenuManager;

/// Short cuts for testing. It opens on five taps on the version label, and only in a run that allows it.
class DevMenu {
public:
  struct Action {
    /// Names its button; the button's text has the key "Dev_" and this.
    std::string name;
    std::function<void()> run;
  };

  /// The scene makes a button of each, so add any before it is laid out.
  std::vector<Action> actions;
  /// Shows the switches, or the answer of the cloud.
  Handle<Label> status;
  Handle<Label> debugConsentString;

  /// It reaches into every part of the menu.
  explicit DevMenu(mainMenuManager& menu);

  void VersionTapped();
  void Run(const Action& action);
  void HideDevMenu();

private:
  void AddPlayerActions();
  void AddMenuActions();
  void AddPromptActions();
  void AddCloudActions();
  void ShowSwitches() const;

  mainMenuManager& _menu;
  int _taps = 0;
};

}  // namespace hn
