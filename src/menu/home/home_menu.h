#pragma once

#include "menu/display/forklift_display.h"
#include "menu/home/news_section.h"
#include "menu/menu_context.h"
#include "menu/settings_menu.h"

namespace hn {

/// The home screen and the small things that open from it.
class HomeMenu {
public:
  struct View {
    Objects AllGamepadIcons;
    Handle<Object> _sidebarGrid;
    Handle<Object> _patchNotesWindow;
    Handle<Object> AreYouSureQuestionScreen;
    Handle<Object> _newTaskAvailablePopup;
  } view;

  /// Before a new player's first sight of the home screen.
  Event<> onFirstVisit;

  HomeMenu(MenuContext& menu, ForkliftDisplay& display, NewsSection& news, SettingsMenu& settings)
      : _menu(menu), _display(display), _news(news), _settings(settings) {}

  /// Also saves changed settings.
  void Home(bool playSound);
  void CloseSplashScreen() { Home(false); }

  void ToggleSidebar();
  void ToggleMoneyHelpPopup();
  void TogglePatchNotesWindow();
  void CreditsScreen();

  void ShowAreYouSureQuestion() const;
  void HideAreYouSureQuestion() const;
  void AreYouSureQuestionYes() const;
  /// Sends the game to the background; it is still there on return.
  void QuitApplication() const;

  /// Shows the gamepad's icons while one is connected.
  void CheckForGamepad();
  /// Takes the games service's two entries off the sidebar.
  void RemoveOnlineEntries() const;

private:
  void GamepadControlsActivate();
  void GamepadControlsDeactivate();

  MenuContext& _menu;
  ForkliftDisplay& _display;
  NewsSection& _news;
  SettingsMenu& _settings;
  bool _gamepadControlsActivated = false;
  bool _newTaskPopupWasCovered = false;
};

}  // namespace hn
