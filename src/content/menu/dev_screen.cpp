/*
 * Builds the developer menu, a grid with a button for each entry of DevMenu's actions and two
 * readout lines in the header that DevMenu writes to. The actions must be in place before this
 * runs, as the list is read once.
 */
#include "content/menu/pieces.h"

namespace hn {

using namespace menu_kit;

void BuildDevScreen(const MenuLayout& layout) {
  constexpr int kColumns = 5;
  DevMenu& dev = layout.menu.devMenu;
  const Page page = AddPage(layout, "DevMenu", "Dev_Title", "Button_HideDevMenu");
  // Finds the back button by the name given to AddPage above, so the two must match.
  page.header["Button_HideDevMenu"].OnClick([&dev] { dev.HideDevMenu(); });
  layout.menu.context.screens.view._DevMenu = page.screen;

  Node readout = kit::Well(page.header, "Readout").Size(900, 110).At(kTopRight, -theme::kMargin, -30);
  dev.status = kit::Text(readout, "", theme::kCaption).FontSize(24).Fill(20, 6, 20, 36);
  dev.debugConsentString = kit::Text(readout, "", theme::kCaption).FontSize(22).Tint(theme::kMuted).Fill(20, 74, 20, 4);

  const kit::ListParts list = kit::VerticalList(page.stage, "Actions", kColumns, 20);
  list.view.Fill(-28);
  for (const DevMenu::Action& action : dev.actions) {
    Node button = kit::SecondaryButton(list.items, "Dev_" + action.name, "Dev_" + action.name).FontSize(28);
    // Four gaps of 20 come off the stage width before it is split in five.
    button.Size((kStage.x - (kColumns - 1) * 20) / kColumns, 124).OnClick([&dev, action] { dev.Run(action); });
  }
}

}  // namespace hn
