/*
 * Builds the hidden screen where the player watches an ad for cash or letters, and the plus button
 * on the home screen that opens it. Each offer becomes a card whose button goes back to
 * BuildMoneyScreen, which stores it in the view of menu.ads and ties it to the matching reward
 * call. The click handlers hold menu by reference, so it must outlive the screen.
 */
#include "content/shop/shop_layout.h"
#include "core/texts.h"

namespace hn {
namespace {

using namespace shop_kit;

struct Offer {
  const char* name;
  int amount;
  Picture picture;
  Color color;
};

/// Gives its button.
Node AddOffer(Node row, const Offer& offer, float delay) {
  // One word names the parts: "Cash" gives the keys Money_Cash and Money_Cash_Use and the button
  // Button_GetCash.
  const std::string name = offer.name;
  Node card = kit::Plate(row, name).Size(620, 820).PopIn(delay);
  Node window =
      kit::Surface(card, "Window", offer.color, {.radius = 32, .shade = 0.5f}).Size(596, 440).At(kTop, 0, -12);
  kit::Rays(window, kWhite.WithAlpha(0.3f), 430);
  kit::Image(window, "Picture", offer.picture).Size(300).At(0, 30);
  kit::Text(window, kit::Raw("+" + NumberText(offer.amount)), theme::kOverScene)
      .FontSize(92)
      .Size(560, 120)
      .At(kBottom, 0, 4);
  kit::Text(card, "Money_" + name, theme::kTitle).FontSize(52).Size(560, 70).At(0, -84);
  kit::Text(card, "Money_" + name + "_Use").FontSize(30).Tint(theme::kMuted).Size(560, 84).At(0, -164);

  // AddAdButton lays its one label over both looks. Moved under NotReady, it shows with that look
  // alone.
  Node button = AddAdButton(card, "Button_Get" + name, "LoadingAdLabel").Size(540, kActionSize.y).At(kBottom, 0, 40);
  // Each look has its own words.
  button["Text"]->SetParentKeepingLocal(&*button["NotReady"]);
  // The insets match those in AddAdButton, so the words keep their place when the look changes.
  kit::Text(button["Ready"], "Money_WatchAd", theme::kButtonText).Fill(112, 12, 20, 22);
  return button;
}

}  // namespace

void BuildMoneyScreen(const MenuLayout& layout, const HomeSlots& home) {
  mainMenuManager& menu = layout.menu;
  Node screen = kit::Screen(layout.overRoom, "BuyMoneyScreen").Hidden();
  menu.context.screens.view._BuyMoneyScreen = screen;
  kit::Header(screen, "Money_Title", "Button_CloseMoney").back.OnClick([&menu] { menu.money.CloseBuyMoneyWidget(); });

  Node row = kit::Row(kit::Body(screen), "Offers", 60);
  const Offer cash{"Cash", MenuAds::kCashReward, Picture::File("art/hud/cash_4.png"), theme::kGreen};
  const Offer letters{"Letters", MenuAds::kLettersReward, Picture::File("art/shop/letters.png"), theme::kBlue};
  menu.ads.view._btnGetCash = AddOffer(row, cash, 0).FocusFirst().OnClick([&menu] { menu.ads.WatchAdtoGetCash(); });
  menu.ads.view._btnGetLetters = AddOffer(row, letters, 0.08f).OnClick([&menu] { menu.ads.WatchAdtoGetLetters(); });

  Node plus = kit::IconButton(*home.cashChip->Parent(), "Button_AddMoney", "plus", theme::kGreen);
  // A new button comes last among its siblings, hence the move to just after the letters chip. The
  // index fits only while both chips share a parent.
  plus.OnClick([&menu] { menu.money.OpenBuyMoneyWidget(); })->SetSiblingIndex(home.lettersChip->SiblingIndex() + 1);
}

}  // namespace hn
