/*
 * Turns a back button's name, or a remembered place, into the call that opens the right screen.
 * The routes are filled once, at construction, and call into the home, settings, play and list
 * menus, which must live as long as this object. A place whose list is shut to the player ends at
 * the play screen instead.
 */
#include "menu/menu_navigation.h"

namespace hn {

MenuNavigation::MenuNavigation(MenuScreens& screens, HomeMenu& home, SettingsMenu& settings, PlayMenu& play,
                               PlayMenu::Lists lists)
    : _screens(screens), _home(home), _play(play), _lists(lists) {
  backRoutes["Button_BackToHome"] = [&home] { home.Home(false); };
  backRoutes["Button_BackToCareerScreen"] = [lists] { lists.career.CareerScreen(); };
  backRoutes["Button_BackToSettingsScreen"] = [&settings] { settings.SettingsScreen(); };
  backRoutes["Button_BackToSpecialWarehouse"] = [lists] { lists.season.SpecialWarehouseScreen(); };
  // Four differently named buttons share one destination.
  for (const char* name : {"Button_BackToPlayScreen", "Button_BackToPlayScreenPage2", "Button_BackToPlayScreenPage3",
                           "Button_BackToPlayScreen1or2"}) {
    backRoutes[name] = [&play] { play.PlayScreen(); };
  }
}

void MenuNavigation::Back(const Object& button) const {
  PlayMenuClick();
  // A name with no route still clicks, but leads nowhere.
  if (const auto route = backRoutes.find(button.Name()); route != backRoutes.end()) route->second();
}

void MenuNavigation::Open(MenuPlace place) const {
  using enum MenuPlace::Kind;
  switch (place.kind) {
    case Home: return _home.Home(false);
    case Play: return _play.PlayScreen();
    case Warehouse: return _lists.career.SelectWarehouseAndOpen(place.index);
    case Rodeo: return _lists.rodeo.RodeoScreen();
    // The screen is opened before its category is selected.
    case Training: _lists.training.TrainingScreen(); return _lists.training.SelectTrainingCategoryDefault(place.index);
    case Survival: return _lists.survival.IsOpen() ? _lists.survival.SurvivalScreen() : _play.PlayScreen();
    case SpecialWarehouse:
    case SpecialWarehouseLevels:
      // Both kinds need a current season. It may have ended since the place was remembered, so
      // this is asked at each opening.
      if (!_lists.season.CurrentSeason()) return _play.PlayScreen();
      return place.kind == SpecialWarehouse ? _lists.season.SpecialWarehouseScreen()
                                            : _lists.season.SpecialWarehouseShowLevels();
  }
}

void MenuNavigation::GoBackAfterPopup() const {
  const MenuPlace place = _screens._playerPosBeforeReviewQuestion;
  // On the way to any place but home, the two panels are first sent off the top.
  if (place.kind != MenuPlace::Kind::Home) _screens.TweenCurrencyAndExperienceOut();
  Open(place);
}

}  // namespace hn
