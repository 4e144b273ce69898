/*
 * Builds the shop's buttons that switch between a coloured and a grey look. Both looks are
 * children of one bare button, and its mainMenuButton component holds them as selected and not
 * selected. The price and ad buttons build on this and add what should stay visible in either look
 * to the root.
 */
#include "content/shop/shop_layout.h"

namespace hn::shop_kit {

TwoLookButton AddTwoLookButton(Node parent, std::string name, Color color) {
  Node root = kit::BareButton(parent, std::move(name), kActionSize);
  const TwoLookButton button{root, kit::Surface(root, "Ready", color, theme::kButtonShape).Hidden(),
                             kit::Surface(root, "NotReady", theme::kSlate, theme::kButtonShape)};
  auto& widget = root->Add<mainMenuButton>();
  widget._selectedBg = button.ready;
  widget._notSelectedBg = button.notReady;
  return button;
}

// Verb and price pill sit on the root and are added after the looks, so they are drawn over either
// one. The price starts empty, for the caller's code to fill in.
PriceButton AddPriceButton(Node parent, std::string name, kit::Words verb, Picture currency) {
  const TwoLookButton button = AddTwoLookButton(parent, std::move(name), theme::kGreen);
  kit::Text(button.root, std::move(verb), theme::kButtonText)
      .FontSize(34)
      .Size(kActionSize.x - 40, 46)
      .At(kTop, 0, -10);
  Node pill = kit::Surface(button.root, "Price", theme::kInk.WithAlpha(0.45f), {.radius = theme::kRound});
  pill.Size(0, 62).FillX(24, 24).At(kBottom, 0, 20);
  return {button, kit::IconText(pill, std::move(currency), "", theme::kButtonText, 290)["Text"]};
}

Node AddAdButton(Node parent, std::string name, kit::Words words) {
  const TwoLookButton button = AddTwoLookButton(parent, std::move(name), theme::kPurple);
  kit::Icon(button.ready, "play-circle", 76).At(kLeft, 26, 5);
  kit::Icon(button.notReady, "timer-sand", 64, theme::kMuted).At(kLeft, 32, 5);
  // The left inset of 112 clears both icons, which end at 26 + 76 = 102 and 32 + 64 = 96.
  kit::Text(button.root, std::move(words), theme::kButtonText).FontSize(34).Fill(112, 12, 20, 22);
  return button.root;
}

}  // namespace hn::shop_kit
