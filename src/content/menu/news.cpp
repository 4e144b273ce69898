/*
 * Builds the news column of the home screen and the patch notes window that one of its entries
 * opens. A click on an entry goes to the menu's `news` or `home` part, and the nodes these act on
 * are stored in their views. The window goes into the popup layer, not under the home screen, so
 * it covers the panels and pages.
 */
#include "content/menu/pieces.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr Vec2 kEntrySize{420, 122};

/// Gives the entry's label.
Node AddEntry(Node grid, std::string name, kit::Words words, Picture picture, std::function<void()> open) {
  // The picture is 148 wide after a margin of `kFrame`, and the text starts at 172 to stay clear
  // of it. The label fills the entry, so the click is handled by the entry behind it.
  Node entry = kit::CardButton(grid, std::move(name), kEntrySize, theme::kPanel).OnClick(std::move(open));
  AddCover(entry, Thumbnail(std::move(picture))).Size(148, kEntrySize.y - 3 * kFrame).At(kTopLeft, kFrame, -kFrame);
  return kit::Text(entry, std::move(words), theme::kCaption).Fill(172, 8, 14, 16).Align(kLeft);
}

void BuildPatchNotes(const MenuLayout& layout) {
  mainMenuManager& menu = layout.menu;
  const kit::PopupParts popup = kit::Popup(layout.popups, "PatchNotes", "News_Title", {1400, 900});
  menu.home.view._patchNotesWindow = popup.root;
  Node notes = kit::Column(popup.body, "Notes", 12);
  // Each key is both the row's name and the text to show, so a new note needs its text under the
  // same key. Five rows of 110 with four gaps of 12 take 598 of the popup's height.
  const std::pair<const char*, const char*> kNotes[] = {{"Patch_Note_Career", "factory"},
                                                        {"Patch_Note_Modes", "bowling"},
                                                        {"Patch_Note_Garage", "forklift"},
                                                        {"Patch_Note_Missions", "clipboard-check"},
                                                        {"Patch_Note_Gamepad", "gamepad-variant"}};
  for (const auto& [key, icon] : kNotes) {
    Node row = kit::Well(notes, key).Size(1304, 110);
    kit::Icon(row, icon, 64, theme::kYellow).At(kLeft, 28, 0);
    kit::Text(row, key).FontSize(32).Fill(120, 8, 24, 8).Align(kLeft);
  }
  // Closes through the same toggle that opens the window. That works because the button is inside
  // the window and can be pressed just while it is open.
  kit::MainButton(popup.buttons, "Button_ClosePatchNotes", "OkLabel", "check").Bind("Cancel").OnClick([&menu] {
    menu.home.TogglePatchNotesWindow();
  });
}

}  // namespace

void BuildNews(const MenuLayout& layout, Node homeScreen) {
  mainMenuManager& menu = layout.menu;
  Node grid = kit::Column(homeScreen, "WhatsNew", 14).At(kTopLeft, theme::kMargin, -170).SlideIn(-300, 0);
  // The same grid is stored twice, for the screens and for the news, so hiding it through one
  // affects the other.
  menu.context.screens.view._WhatsNewSection = menu.news._newsGrid = grid;

  // The fold button is the grid's first child, ahead of the entries, so code that goes through the
  // children meets it too. The handlers capture the controller itself, not the local name for it,
  // and stay valid after this function returns.
  Node fold = kit::BareButton(grid, "Hide/ShowButton", {kEntrySize.x, theme::kTouch}).OnClick([&menu] {
    menu.news.ToggleNewsSection();
  });
  Node pill = kit::Glass(fold, "Pill").Size(kEntrySize.x, 72).At(kBottom, 0, 4);
  kit::Icon(pill, "newspaper", 44, theme::kYellow).At(kLeft, 24, 0);
  kit::Text(pill, "News_Title", theme::kButtonText).FontSize(30).Fill(82, 4, 64, 4).Align(kLeft);
  kit::Icon(pill, "unfold-more", 44, theme::kMuted).At(kBottomRight, -18, 14);

  AddEntry(grid, "WinterNews", "News_Winter", WarehousePicture("winter"),
           [&menu] { menu.news.NewsOpenSantaWarehouse(); });
  // The one entry whose label is kept. Its text is empty here and is left to be set through
  // `patchNotesHeader`.
  menu.settings.view.patchNotesHeader =
      AddEntry(grid, "PatchNews", "", ModePicture("rodeo"), [&menu] { menu.home.TogglePatchNotesWindow(); });
  AddEntry(grid, "CareerNews", "News_Career", WarehousePicture("3"), [&menu] { menu.news.NewsOpenThirdWarehouse(); });
  AddEntry(grid, "RateNews", "News_Rate", ModePicture("trials"), [&menu] { menu.news.NewsRateTheGame(); });
  BuildPatchNotes(layout);
}

}  // namespace hn
