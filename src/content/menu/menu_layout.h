#pragma once

#include "content/menu/logo.h"
#include "content/ui/kit.h"
#include "menu/main_menu_manager.h"

namespace hn {

/// The menu scene while it is being built: its controller, and the places that screens go into.
struct MenuLayout {
  mainMenuManager& menu;

  // The layers of the UI, from the back to the front.
  /// What shows over the garage and under the currency panel: the home screen and the shop.
  kit::Node overRoom;
  kit::Node panels;
  kit::Node pages;
  kit::Node popups;
};

/// The places on the home screen that other features add to.
struct HomeSlots {
  kit::Node screen;
  /// A column above the play button; see `AddHomeButton`.
  kit::Node buttons;
  kit::Node cashChip;
  kit::Node lettersChip;
  kit::Node licencePanel;
};

/// Gives the garage's root. The turntable is at its origin.
Object& BuildGarage(mainMenuManager& menu);
void BuildLoadingScreen(const MenuLayout& layout);
HomeSlots BuildHomeScreen(const MenuLayout& layout);
void BuildNews(const MenuLayout& layout, kit::Node homeScreen);
/// Gives the column of its entries.
kit::Node BuildSidebar(const MenuLayout& layout);
void BuildHomePopups(const MenuLayout& layout);
void BuildPlayScreen(const MenuLayout& layout);
void BuildCareerScreen(const MenuLayout& layout);
void BuildWarehouseScreens(const MenuLayout& layout);
void BuildTrainingScreen(const MenuLayout& layout);
void BuildRodeoScreen(const MenuLayout& layout);
void BuildSurvivalScreen(const MenuLayout& layout);
/// After the play screen, whose seasonal button they share a look with.
void BuildSeasonScreens(const MenuLayout& layout);
void BuildTrialsScreen(const MenuLayout& layout);
/// Gives the column of the page about the saved game.
kit::Node BuildSettingsScreen(const MenuLayout& layout);
void BuildPostersScreen(const MenuLayout& layout);
void BuildCreditsScreen(const MenuLayout& layout);
void BuildDevScreen(const MenuLayout& layout);
void BuildGuide(const MenuLayout& layout);
void BuildAnnouncementPopup(const MenuLayout& layout);

/// An entry of the home screen's column. Its parts are "Icon" and "Text".
kit::Node AddHomeButton(kit::Node column, std::string name, kit::Words words, std::string icon, Color color);
kit::Node AddSidebarEntry(kit::Node column, std::string name, kit::Words words, std::string icon);

}  // namespace hn
