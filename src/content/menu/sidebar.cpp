/*
 * Builds the menu drawer that slides in from the left, with a list of entries. A tap beside the
 * drawer and its header's back button call the same toggle. Each entry calls into the menu it
 * belongs to, and the column is returned once filled, so that a caller can add more to its end
 * with AddSidebarEntry.
 */
#include "content/menu/pieces.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr float kWidth = 660;

}  // namespace

// Leaves the click to the caller, who attaches it to the returned node.
Node AddSidebarEntry(Node column, std::string name, kit::Words words, std::string icon) {
  Node entry = kit::CardButton(column, std::move(name), {kWidth - 2 * theme::kMargin, theme::kTouch});
  kit::Icon(entry, std::move(icon), 58, theme::kYellow).At(kLeft, 28, 4);
  kit::Text(entry, std::move(words), theme::kStrong).Fill(110, 8, 20, 16).Align(kLeft);
  return entry;
}

Node BuildSidebar(const MenuLayout& layout) {
  mainMenuManager& menu = layout.menu;
  const auto toggle = [&menu] { menu.home.ToggleSidebar(); };
  Node root = kit::Modal(layout.popups, "Sidebar").Hidden();
  menu.context.screens.view._sideBar = root;
  // Begins at the drawer's right edge, 660 in, and covers the rest of the screen, so that a tap
  // there reaches the toggle.
  kit::BareButton(root, "Outside", {}).Fill(kWidth, 0, 0, 0).NoFocus().OnClick(toggle);

  // The slide starts a full width to the left, where none of the drawer shows.
  Node drawer = kit::Plate(root, "Drawer").Radius(0).Size(kWidth, 0).FillY(0, -8).At(kLeft).SlideIn(-kWidth, 0);
  const kit::HeaderParts header = kit::Header(drawer, "MenuLabel", "Button_CloseSidebar");
  header.back.OnClick(toggle);
  header.title.Size(400, 100);
  const kit::ListParts list = kit::VerticalList(drawer, "Entries", 1, 16);
  list.view.Fill(0, theme::kHeader - 20, 0, 16);
  Node column = list.items;
  menu.home.view._sidebarGrid = column;

  // The games service's entries come first: a build without it drops those two.
  MenuLinks& links = menu.links;
  AddSidebarEntry(column, "Button_Achievements", "AchievementsLabel", "trophy").OnClick([&links] {
    links.ShowAchievements();
  });
  AddSidebarEntry(column, "Button_Leaderboards", "LeaderboardsLabel", "chart-bar").OnClick([&links] {
    links.ShowLeaderboards();
  });
  AddSidebarEntry(column, "Button_Rate", "RateTheGameLabel", "star").OnClick([&menu] { menu.review.RateAndReview(); });
  // The addresses are checked once, while the list is built, and an empty one leaves its entry
  // out. With all three empty, five of the eight entries remain.
  if (!links.addresses.developerPage.empty()) {
    AddSidebarEntry(column, "Button_MoreGames", "MoreGamesLabel", "apps").OnClick([&links] { links.MoreGames(); });
  }
  if (!links.addresses.otherGame.empty()) {
    AddSidebarEntry(column, "Button_OtherGame", "OtherGameLabel", "gamepad-variant").OnClick([&links] {
      links.BexleyGame();
    });
  }
  if (!links.addresses.translationSite.empty()) {
    AddSidebarEntry(column, "Button_Translate", "HelpTranslateLabel", "translate").OnClick([&links] {
      links.HelpTranslate();
    });
  }
  AddSidebarEntry(column, "Button_Credits", "CreditsLabel", "heart").OnClick([&menu] { menu.home.CreditsScreen(); });
  AddSidebarEntry(column, "Button_Quit", "QuitLabel", "power").OnClick([&menu] { menu.home.ShowAreYouSureQuestion(); });
  return column;
}

}  // namespace hn
