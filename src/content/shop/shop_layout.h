#pragma once

#include "content/menu/menu_layout.h"

// The screens on which the player spends: the shop, the money offers, the missions and the power-ups.
namespace hn {

void BuildShopScreen(const MenuLayout& layout, const HomeSlots& home, Object& garage);
void BuildMoneyScreen(const MenuLayout& layout, const HomeSlots& home);
void BuildLicenceScreen(const MenuLayout& layout, const HomeSlots& home);

// Parts of those.
void BuildForkliftStats(ShopMenu& shop, kit::Node page);
void BuildOperatorStats(ShopMenu& shop, kit::Node page);
void BuildPowerUpShop(mainMenuManager& menu, kit::Node page, const HomeSlots& home);

/// On the settings page about the saved game.
void BuildCloudPanel(const MenuLayout& layout, kit::Node column);
void BuildPrivacyButton(mainMenuManager& menu, const HomeSlots& home);

namespace shop_kit {

using kit::Node;

inline constexpr Vec2 kActionSize{430, 140};

struct TwoLookButton {
  Node root;
  Node ready;     ///< In its colour.
  Node notReady;  ///< Grey, and shown at first.
};
/// Its `mainMenuButton` is selected for the ready look.
TwoLookButton AddTwoLookButton(Node parent, std::string name, Color color);

struct PriceButton : TwoLookButton {
  Node price;
};
/// A word over a price; green while the player can pay.
PriceButton AddPriceButton(Node parent, std::string name, kit::Words verb, Picture currency);

/// Purple while an ad is ready. Gives the button; its one label says what the ad is for.
Node AddAdButton(Node parent, std::string name, kit::Words words);

}  // namespace shop_kit
}  // namespace hn
