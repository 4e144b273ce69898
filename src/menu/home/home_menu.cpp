/*
 * Runs the home screen: the return to it, its popups and the gamepad icons. Home() is the common
 * way back, and other parts hook into it through two events, one before the screen opens and one
 * after. The sidebar and money help toggles note what is shown, close everything, then show their
 * own part or bring the news back.
 */
#include "menu/home/home_menu.h"

#include "engine/input/input.h"
#include "player/player_data_manager.h"
#include "services/platform_service.h"

namespace hn {

void HomeMenu::Home(bool playSound) {
  // The flag is cleared as it is read, so the event fires once for a run state.
  if (std::exchange(Player().run._wasNeverInMenu, false)) onFirstVisit();

  CheckForGamepad();
  _settings.SetupSettingsScreen();
  _news.HideNewsSectionIfItWasHiddenBefore();
  _menu.events.onGoingHome();
  // Kept in a local, because the flag is cleared here and the answer is needed again once the
  // screen is open.
  const bool settingsChanged = std::exchange(_settings._settingsAreDirty, false);
  if (settingsChanged) Player().save.SaveUserData();
  if (playSound) PlayMenuClick();

  _menu.screens.Open(_menu.screens.view._HomeScreen);
  _menu.screens.ShowRoom();
  _menu.screens.ShowCurrencyAndExperience();
  _display.EnterHome();
  Player().ads.TryLoadAdIfPreviousFailed();
  if (settingsChanged) _menu.host.StartRoutine(_news.UpdateNewsSection());
  _menu.events.onHomeShown();
}

void HomeMenu::ToggleSidebar() {
  PlayMenuClick();
  const MenuScreens::View& screens = _menu.screens.view;
  // Read before the next call, which closes the sidebar; after it, every press would count as
  // opening.
  const bool opening = !IsShown(screens._sideBar);
  _menu.screens.DisableAllPopupsAndSidebar();
  SetShown(screens._sideBar, opening);
  SetShown(screens._WhatsNewSection, !opening);
}

void HomeMenu::ToggleMoneyHelpPopup() {
  PlayMenuClick();
  const MenuScreens::View& screens = _menu.screens.view;
  const bool opening = !IsShown(screens._moneyHelpPopup);
  // Going home comes before the task popup's state is read, since its events may change what is
  // shown.
  if (opening && IsShown(screens._ShopScreen)) Home(false);
  if (opening) _newTaskPopupWasCovered = IsShown(view._newTaskAvailablePopup);
  _menu.screens.DisableAllPopupsAndSidebar();
  SetShown(screens._moneyHelpPopup, opening);
  SetShown(screens._WhatsNewSection, !opening);
  // On closing, the task popup returns only if it was showing when the help was opened.
  SetShown(view._newTaskAvailablePopup, !opening && _newTaskPopupWasCovered);
}

void HomeMenu::TogglePatchNotesWindow() {
  if (IsShown(view._patchNotesWindow)) {
    Hide(view._patchNotesWindow);
    // Home() plays the click, so this branch has none of its own.
    Home(true);
  } else {
    PlayMenuClick();
    _menu.screens.Open(view._patchNotesWindow);
  }
}

void HomeMenu::CreditsScreen() {
  PlayMenuClick();
  _menu.screens.Open(_menu.screens.view._CreditsScreen);
}

void HomeMenu::ShowAreYouSureQuestion() const {
  PlayMenuClick();
  Show(view.AreYouSureQuestionScreen);
}

void HomeMenu::HideAreYouSureQuestion() const {
  PlayMenuClick();
  Hide(view.AreYouSureQuestionScreen);
}

void HomeMenu::AreYouSureQuestionYes() const {
  Hide(view.AreYouSureQuestionScreen);
  QuitApplication();
}

void HomeMenu::QuitApplication() const {
  PlayMenuClick();
  App().Require<IPlatformService>().MoveToBackground();
}

void HomeMenu::CheckForGamepad() {
  Input().IsGamepadConnected() ? GamepadControlsActivate() : GamepadControlsDeactivate();
}

void HomeMenu::GamepadControlsActivate() {
  // The old value tells whether anything changes, so icons and log are touched only on a change.
  if (std::exchange(_gamepadControlsActivated, true)) return;
  SetAllShown(view.AllGamepadIcons, true);
  log::Info("Activating gamepad controls");
}

void HomeMenu::GamepadControlsDeactivate() {
  if (!std::exchange(_gamepadControlsActivated, false)) return;
  SetAllShown(view.AllGamepadIcons, false);
  log::Info("Deactivating gamepad controls");
}

void HomeMenu::RemoveOnlineEntries() const {
  if (view._sidebarGrid->ChildCount() <= 2) return;
  view._sidebarGrid->Child(0).Destroy();
  view._sidebarGrid->Child(1).Destroy();
}

}  // namespace hn
