/*
 * Builds the hidden pop-up that announces a new warehouse or a new game mode. Each kind has a
 * container with its own title and a stack of hidden cards, and the view lists the cards so that
 * the right one can be shown. Continue or the Cancel action closes the pop-up through
 * Announcements.
 */
#include <fmt/format.h>

#include "content/menu/pieces.h"

namespace hn {
namespace {

using namespace menu_kit;

Node AddEntry(Node container, Picture picture, const std::string& nameKey, const std::string& descriptionKey) {
  Node entry = kit::Card(container, nameKey).Size(800, 660).At(0, 20).Border(theme::kYellow, 6).Hidden();
  // The bottom 150 stays free for the texts: the description takes 24 to 72 and the name 70 to
  // 142.
  AddCover(entry, std::move(picture)).Fill(12, 12, 12, 150);
  kit::Text(entry, nameKey, theme::kTitle).FontSize(54).Size(740, 72).At(kBottom, 0, 70);
  kit::Text(entry, descriptionKey).FontSize(30).Tint(theme::kMuted).Size(740, 48).At(kBottom, 0, 24);
  return entry;
}

Node AddContainer(Node elements, const char* titleKey) {
  Node container = kit::Group(elements, titleKey);
  kit::Text(container, titleKey, theme::kTitle).FontSize(84).Tint(theme::kYellow).Size(1500, 120).At(0, 430);
  return container;
}

}  // namespace

void BuildAnnouncementPopup(const MenuLayout& layout) {
  Announcements& announcements = layout.menu.announcements;
  Announcements::View& view = announcements.view;
  Node root = kit::Modal(layout.popups, "Announcement", kClear).Hidden();
  view._newWarehousePopupContainer = root;

  // The cards start off by kAway.y and the Continue holder by -kAway.y, so the two come from
  // opposite sides. Both rest at 0, which is where the button's own offset of -420 counts from.
  Node elements = kit::Group(root, "Elements").At(0, Announcements::kAway.y);
  view._newWarehouseUnlockedElementsContainer = elements;
  kit::Rays(elements, theme::kYellow.WithAlpha(0.45f), 1700);

  Node warehouses = AddContainer(elements, "Popup_NewWarehouse");
  view._newWarehousePopup_WarehousesContainer = warehouses;
  // Warehouse 0 gets no card, so the card for warehouse n is at index n - 1. Picture names count
  // from 1: warehouse 1 has picture "2" and index 0.
  for (int warehouse = 1; warehouse < kWarehouseCount; ++warehouse) {
    const Picture picture = WarehousePicture(std::to_string(warehouse + 1));
    view._newWarehouseWarehouses.push_back(
        AddEntry(warehouses, picture, WarehouseNameKey(warehouse), "Popup_WarehouseEarned"));
  }

  Node modes = AddContainer(elements, "Popup_NewGameMode");
  view._newWarehousePopup_GameModesContainer = modes;
  // Nothing but its place in this list tells one mode's card from another, so the order is part of
  // the contract with Announcements.
  view._newWarehouseGameModes = {
      AddEntry(modes, ModePicture("rodeo"), "ForkliftRodeoGameMode", "Mode_Rodeo_Description"),
      AddEntry(modes, ModePicture("survival"), "SurvivalModeLabel", "Mode_Survival_Description"),
      AddEntry(modes, ModePicture("random"), "RandomDeliveryMode", "Mode_Random_Description"),
      AddEntry(modes, ModePicture("sandbox"), "SandboxLabel", "Mode_Sandbox_Description")};

  Node holder = kit::Group(root, "Continue").At(0, -Announcements::kAway.y);
  view._newWarehouseContinueButton = holder;
  kit::MainButton(holder, "Button_Continue", "ContinueLabel", "check")
      .Size(520, 130)
      .At(0, -420)
      .Bind("Cancel")
      .OnClick([&announcements] { announcements.HideNewWarehouseOrGameModePopup(); });
}

}  // namespace hn
