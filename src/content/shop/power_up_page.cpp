/*
 * Builds the power-up page: a grid of cards, a detail panel for the selected one, and a row of
 * chips on the home screen for those that run. The table of wares drives all three, and its index
 * is the link between them: card, detail picture and chip of one power-up sit at the same position
 * in the shop's view. Clicks and the end of a power-up go to PowerUpShop, which works on the
 * handles stored here.
 */
#include "content/menu/pieces.h"
#include "content/shop/shop_layout.h"

namespace hn {
namespace {

using namespace shop_kit;
using menu_kit::kStage;

// Eight wares in four columns make two rows, so two cards and the gap between them fill the height
// of the stage.
constexpr Vec2 kCardSize{288, (kStage.y - theme::kGap) / 2};
constexpr float kDetailWidth = 580;

enum class Token { Small, Big };

// The order of the wares is the power-up index, so moving a row changes which power-up gets its
// name, price and picture.
struct Ware {
  /// After "PowerUp_", the key of its name.
  const char* name;
  const char* picture;
  Color color;
  int price;
  Token token;
  // Puts the "×2" on the picture.
  bool doubles = false;
};

/// By power-up index. A day's missions pay 900 small and 100 big tokens, the week's 500 big ones.
constexpr std::array<Ware, kPowerUpCount> kWares{{
    {"DoubleCash", "art/hud/cash_2.png", theme::kGreen, 600, Token::Small, true},
    {"DoubleLetters", "art/shop/letters.png", theme::kBlue, 400, Token::Small, true},
    {"DoubleXp", "art/ui/experience.png", theme::kPurple, 500, Token::Small, true},
    {"Magnet", "art/shop/magnet.png", theme::kSlate, 300, Token::Small},
    {"DoubleLoot", "art/hud/loot_box.png", theme::kOrange, 300, Token::Big, true},
    {"NoObstacles", "art/shop/no_obstacles.png", theme::kBlue, 200, Token::Big},
    {"ExtraTime", "art/shop/stopwatch.png", theme::kGreen, 100, Token::Big},
    {"NoAds", "art/shop/no_ads.png", theme::kPurple, 50, Token::Small},
}};

Picture TokenOf(const Ware& ware) { return ware.token == Token::Big ? kit::art::BigToken() : kit::art::SmallToken(); }

// Everything inside scales with the height, so cards (200) and the detail panel (340) share one
// design. At 200 the picture is 156 and the factor sits 64 right of and 58 below the centre.
Node AddWindow(Node parent, const Ware& ware, float height) {
  Node window = kit::Surface(parent, "Window", ware.color, {.radius = 24, .shade = 0.5f});
  window.Size(0, height).FillX(10, 10).At(kTop, 0, -10);
  kit::Glow(window, kWhite.WithAlpha(0.22f), height * 0.7f);
  kit::Image(window, "Picture", Picture::File(ware.picture)).Size(height * 0.78f);
  if (ware.doubles) {
    Node factor = kit::Text(window, kit::Raw("×2"), theme::kOverScene).FontSize(height * 0.28f).Tint(theme::kYellow);
    factor.Size(height * 0.5f, height * 0.38f).At(height * 0.32f, -height * 0.29f);
  }
  return window;
}

// Adds the card with its PowerUp component and fills in the component's handles. The component
// lives on the card, so the reference returned is good as long as the card is.
PowerUp& AddEntry(Node grid, int index) {
  const Ware& ware = kWares[index];
  Node card = kit::CardButton(grid, std::to_string(index), kCardSize);
  auto& entry = card->Add<PowerUp>();
  entry.Price = ware.price;
  entry.RequiresBigTokens = ware.token == Token::Big;
  // For "Magnet" the keys are PowerUp_Magnet and PowerUp_Magnet_Description.
  entry._nameKey = std::string("PowerUp_") + ware.name;
  entry._descKey = entry._nameKey + "_Description";

  AddWindow(card, ware, 200);
  kit::Text(card, entry._nameKey, theme::kStrong).FontSize(30).Size(kCardSize.x - 24, 76).At(kBottom, 0, 134);
  entry._activeLabel = kit::Text(card, "", theme::kCaption)
                           .FontSize(22)
                           .Tint(theme::kMuted)
                           .Size(kCardSize.x - 24, 32)
                           .At(kBottom, 0, 100);

  constexpr Shape kPill{.radius = theme::kRound, .shade = 0.15f};
  Node foot = kit::Group(card, "Foot").Size(kCardSize.x - 40, 68).At(kBottom, 0, 24);
  entry._canBuyBG = kit::Surface(foot, "CanBuy", theme::kGreen, kPill);
  entry._cantBuyBG = kit::Surface(foot, "CantBuy", theme::kWell, kPill);
  entry._priceLabel = kit::IconText(foot, TokenOf(ware), "");
  // Built after the price, so that it covers price and backgrounds once it is shown, without their
  // being hidden.
  Node running = kit::Surface(foot, "Running", theme::kYellow, kPill).Hidden();
  const Color ink = theme::InkOn(theme::kYellow);
  entry._activeBG = running;
  entry._timerLabel = kit::IconText(running, Picture::Icon("timer", ink), "")["Text"].Tint(ink);
  entry._selectedState = kit::Highlight(card, "Selected").Hidden();
  return entry;
}

void AddDetail(Node stage, PowerUpShop& shop) {
  Node plate = kit::Plate(stage, "Detail").Size(kDetailWidth, kStage.y).At(kRight);
  kit::Text(plate, "PowerUp_Choose", theme::kStrong).Tint(theme::kMuted).Fill(40);
  // The plate spans the panel and comes after the prompt to choose, so showing it is enough to
  // cover the prompt.
  Node detail = kit::Plate(plate, "Selection").Hidden();
  shop.view._selectedPowerUpState = detail;
  shop.view._selectedPowerUpName =
      kit::Text(detail, "", theme::kTitle).FontSize(48).Size(kDetailWidth - 60, 80).At(0, 30);
  shop.view._selectedPowerUpDescription =
      kit::Text(detail, "").FontSize(32).Size(kDetailWidth - 70, 150).At(0, -92).Align(kTop);

  // Makes one hidden picture for each ware. They are appended in table order, so a position in
  // selectedPictures is a power-up index; running this twice on one shop would append a second
  // set.
  for (int index = 0; const Ware& ware : kWares) {
    Node picture = kit::Group(detail, ware.name).Hidden();
    AddWindow(picture, ware, 340).Radius(32);
    Node length = kit::Well(picture, "Length").Radius(theme::kRound).Size(300, 60).At(kBottom, 0, 196);
    // The only step of index is here, so a `continue` above it would shift the durations of later
    // wares. There are two captions: anything below an hour reads as half an hour, the rest as an
    // hour. A new length needs a new key.
    const bool brief = PowerUpDuration(index++) < std::chrono::hours{1};
    kit::IconText(length, Picture::Icon("timer", theme::kYellow), brief ? "PowerUp_HalfHour" : "PowerUp_Hour",
                  theme::kCaption, 220);
    shop.view.selectedPictures.push_back(picture);
  }

  Node place = kit::Group(detail, "Action").Size(kDetailWidth - 60, kActionSize.y).At(kBottom, 0, 36);
  // Lies under the buy button, which fills the same place, and can be seen only while that button
  // is hidden.
  kit::IconText(kit::Well(place, "Running").Fill(4), Picture::Icon("check-circle", theme::kGreen), "PowerUp_Active");
  const TwoLookButton buy = AddTwoLookButton(place, "Button_BuyPowerUp", theme::kGreen);
  kit::Text(buy.ready, "Shop_Buy", theme::kButtonText).FontSize(52).Fill(24, 10, 24, 20);
  kit::Text(buy.notReady, "PowerUp_NeedTokens", theme::kButtonText)
      .FontSize(34)
      .Tint(theme::kMuted)
      .Fill(24, 10, 24, 20);
  shop.view._buyPowerUpButton = buy.root.Fill().OnClick([&shop] { shop.BuyPowerUp(); });
}

}  // namespace

// Expects home.screen to exist already, since the chips are added there and not on the page.
void BuildPowerUpShop(mainMenuManager& menu, Node page, const HomeSlots& home) {
  PowerUpShop& shop = menu.powerUps;
  Node grid = kit::Tiles(page, "PowerUps", 4).At(kLeft);
  // The grid follows the children that are shown, so the chips of running power-ups close up
  // without holes.
  Node running = kit::Tiles(home.screen, "PowerUpGridHomeScreen", 4, 14).At(kTop, 0, -160);
  for (int index = 0; index < kPowerUpCount; ++index) {
    PowerUp& entry = AddEntry(grid, index);
    shop.view._powerUps[index] = entry;
    // The entry is captured by reference to the component, not to the loop's local name, so it
    // stays valid after the loop.
    Node(entry.Owner()).ClickSound().OnClick([&shop, &entry] { shop.SelectPowerUp(&entry); });
    entry.onEnded.Subscribe([&shop] { shop.RefreshSelectedPowerUp(); });
    // Each pass adds another helper to the menu's one object, each with its own entry.
    menu.Owner().Add<PowerUpHelper>()._powerUp = entry;

    Node chip = kit::Chip(running, kWares[index].name, Picture::File(kWares[index].picture))
                    .Size(224, 68)
                    .FontSize(32)
                    .Hidden();
    shop.view.PowerUpsHomeScreen[index] = chip;
    // Shop and entry both keep a handle to the same chip.
    entry._timeInHomeScreen = chip;
  }
  AddDetail(page, shop);
}

}  // namespace hn
