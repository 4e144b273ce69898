/*
 * Builds the shop: a tab and a page for each shelf, and the buttons on the home screen that lead
 * there. One set of builders serves all categories, and a table supplies what differs: names, icon
 * and the methods for a tap, a purchase and an ad. The builders store their handles in the view of
 * the shelf, through which the shop's code later shows and fills them. The handlers keep
 * references to menu and shelves, so neither may move or go away while the screen exists.
 */
#include "content/menu/item_tile.h"
#include "content/shop/catalogue.h"
#include "content/shop/shop_layout.h"
#include "menu/widgets/list_helpers.h"

namespace hn {
namespace {

using namespace shop_kit;

constexpr int kColumns = 3;
constexpr float kTileGap = 16;
// Each tile brings its gap along, and 40 more is left for the edges and the scroll bar.
constexpr float kShelfWidth = kColumns * (kItemTileSize.x + kTileGap) + 40;
constexpr float kShelfHeading = 84;
constexpr float kTopBarY = -30;

// The member pointers let one handler serve every category: it looks up the row of its shelf and
// calls the method on the shop or the ads.
struct CategoryPage {
  const char* name;
  const char* key;
  const char* icon;
  void (ShopMenu::*tap)(shopItem&);
  void (ShopMenu::*buy)();
  void (MenuAds::*watchAd)();
};

/// By category.
constexpr std::array<CategoryPage, kShopCategoryCount> kPages{{
    {"Operators", "Shop_Operators", "account", &ShopMenu::SwitchDriver, &ShopMenu::BuyThisDriver,
     &MenuAds::WatchAdToUnlockDriver},
    {"Forklifts", "Shop_Forklifts", "forklift", &ShopMenu::SwitchType, &ShopMenu::BuyThisForklift,
     &MenuAds::WatchAdToUnlockForklift},
    {"Paints", "Shop_Paints", "format-paint", &ShopMenu::SwitchColor, &ShopMenu::BuyThisPaint,
     &MenuAds::WatchAdToUnlockPaint},
    {"Decals", "Shop_Decals", "star-circle", &ShopMenu::SwitchDecal, &ShopMenu::BuyThisDecal,
     &MenuAds::WatchAdToUnlockDecal},
}};

// The category's number is the position in kPages, so the table must keep the order of
// ShopCategory. at() throws for a number outside it.
const CategoryPage& PageOf(const ShopShelf& shelf) { return kPages.at(static_cast<int>(shelf.category)); }

void AddTab(Node row, ShopMenu& shop, ShopShelf& shelf) {
  // The button is named by the category's number. SelectCategory receives just the button, so that
  // is what it has to tell the tabs apart.
  Node tab = kit::BareButton(row, std::to_string(static_cast<int>(shelf.category)), {164, theme::kTouch});
  // One look of the tab. InkOn picks the icon's colour to suit the surface, so each look needs an
  // icon of its own.
  const auto face = [&](const char* name, Color color) {
    Node surface = kit::Surface(tab, name, color, theme::kButtonShape);
    kit::Icon(surface, PageOf(shelf).icon, 72, theme::InkOn(color)).At(0, 5);
    return surface;
  };
  auto& widget = tab->Add<mainMenuButton>();
  widget._notSelectedBg = face("Plain", theme::kPanel);
  widget._selectedBg = face("Selected", theme::kYellow).Hidden();
  shelf.view.categoryButton = widget;
  shelf.view.newIcon = kit::Badge(tab, "New").Hidden();
  tab.OnClick([&shop](Object& button) { shop.SelectCategory(button); });
}

void AddShelf(Node page, ShopMenu& shop, ShopShelf& shelf) {
  Node plate = kit::Plate(page, "Shelf").Size(kShelfWidth, 0).FillY(theme::kHeader - 10, theme::kMargin);
  plate.At(kLeft, theme::kMargin, 0);
  kit::Text(plate, PageOf(shelf).key, theme::kTitle).FontSize(46).Size(480, 64).At(kTopLeft, 32, -16).Align(kLeft);
  Node count = kit::Well(plate, "Count").Radius(theme::kRound).Size(200, 56).At(kTopRight, -28, -20);
  shelf.view.totalUnlocked =
      kit::IconText(count, Picture::Icon("check-circle", theme::kGreen), "", theme::kCaption, 130);

  const kit::ListParts list = kit::VerticalList(plate, "Tiles", kColumns, kTileGap);
  shelf.view.scrollView = list.view.Fill(0, kShelfHeading, 6, 16).FadeIn();
  // The list leaves the focus alone; the tiles carry GamepadCenterOnHover for that.
  shelf.view.scrollView->revealsFocus = false;
  for (const CatalogueItem& item : Catalogue()) {
    // Every shelf walks the whole catalogue and keeps its own items, in catalogue order.
    if (item.category != shelf.category) continue;
    Node node = AddItemTile(list.items, item.category, item.id, GetRarity(KindOf(item.category), item.id));
    auto& tile = node.Get<shopItem>();
    tile._price = item.price;
    tile._alwaysOwned = item.alwaysOwned;
    node->Add<GamepadCenterOnHover>();
    // `tile` refers to the component on the node, so the capture outlives this loop. The method
    // pointer is copied.
    node.OnClick([&shop, &tile, tap = PageOf(shelf).tap] { (shop.*tap)(tile); });
  }
}

/// At most one of the three shows, under the model.
void AddOffers(Node page, mainMenuManager& menu, ShopShelf& shelf, float rightMargin) {
  // Spans the space between the shelf and the right margin, so that the offers are centred under
  // the model and not on the screen.
  Node area = kit::Group(page, "Offers").Size(0, kActionSize.y).FillX(theme::kMargin + kShelfWidth, rightMargin);
  Node offers = kit::Group(area.At(kBottom, 0, theme::kMargin), "Offer").Size(kActionSize.x, kActionSize.y);
  offers.Prepare<ScaleTween>("BuyButtonTweenIn", Vec3(0.8f), Vec3(1), 0.25f, Ease::OutBack);

  // Decals are priced in letters, the rest in cash. This sets the picture only; the charge is up
  // to the category's buy method.
  const bool forLetters = shelf.category == ShopCategory::Decal;
  const PriceButton buy =
      AddPriceButton(offers, "Button_Buy", "Shop_Buy", forLetters ? kit::art::Letters() : kit::art::Cash());
  shelf.view._buyButton = buy.root.OnClick([&menu, &shelf] { (menu.shop.*PageOf(shelf).buy)(); });
  shelf.view.buyPriceLabel = buy.price;

  shelf.view.chooseButton = kit::MainButton(offers, "Button_Choose", "Shop_Choose", "check").Fill().OnClick([&menu] {
    menu.shop.SetActive_SelectedShopElement();
  });

  Node ad = AddAdButton(offers, "Button_UnlockByAd", "WatchAdToUnlock");
  // Cancels the room kept for statistics. With them rightMargin is larger by 430, so the button
  // moves 215 to the right, to the middle of the wider space; without them it moves by 0.
  ad.At((rightMargin - theme::kMargin) / 2, 0);  // A locked item has no statistics beside it.
  ad.Get<mainMenuButton>()._WatchAdStatus = ad;
  shelf.view._unlockByWatchingAdButton = ad.OnClick([&menu, &shelf] { (menu.ads.*PageOf(shelf).watchAd)(); });

  // Must follow the building of all three buttons. They can share one gamepad button because no
  // two of them show at once.
  for (Object* button : offers->Children()) kit::PadHint(Node(*button).Bind("ButtonWest"), "X");
}

}  // namespace

void BuildShopScreen(const MenuLayout& layout, const HomeSlots& home, Object& garage) {
  mainMenuManager& menu = layout.menu;
  ShopMenu& shop = menu.shop;
  // A plain group, not kit::Screen, whose backdrop would hide the 3D scene with the model.
  Node screen = kit::Group(layout.overRoom, "ShopScreen").Hidden();
  kit::KeepDesignWidth(screen);
  menu.context.screens.view._ShopScreen = screen;

  kit::Header(screen, "", "Button_BackToHome").back.OnClick([&menu](Object& button) { menu.navigation.Back(button); });
  Node tabs = kit::Row(screen, "Categories", 12).At(kTopLeft, theme::kMargin + 146, kTopBarY);
  for (ShopShelf& shelf : shop.shelves) {
    AddTab(tabs, shop, shelf);
    Node page = kit::Group(screen, PageOf(shelf).name).Hidden();
    shelf.view.page = page;
    AddShelf(page, shop, shelf);
    const bool hasStats = shelf.category == ShopCategory::Operator || shelf.category == ShopCategory::Forklift;
    // Statistics panel and upgrade button are both as wide as kActionSize, so that much more is
    // kept free on the two pages that have them.
    AddOffers(page, menu, shelf, theme::kMargin + (hasStats ? kActionSize.x : 0));
    if (shelf.category == ShopCategory::Operator) BuildOperatorStats(shop, page);
    if (shelf.category == ShopCategory::Forklift) BuildForkliftStats(shop, page);
  }

  shop.view._purchaseParticleSystem = AddParticles(garage.AddChild("Purchase", {0, 0.6f, 0}), "confetti");
  shop.view._upgradeParticleSystem = AddParticles(garage.AddChild("Upgrade", {0, 1.2f, 0.8f}), "sparks");

  Node entry = AddHomeButton(home.buttons, "Button_Shop", "ShopLabel", "cart", theme::kOrange);
  // Index 0 has to be taken before index 1 below. The other way round, this button would push the
  // forklift one on to index 2.
  entry.OnClick([&shop] { shop.ShopScreen(ShopCategory::Operator); })->SetSiblingIndex(0);
  shop.view._newItemsSign = kit::Tag(entry, "NewLabel").On(kTopRight, -60, -4).Throb().Hidden();
  AddHomeButton(home.buttons, "Button_ForkliftShop", "Shop_Forklifts", "forklift", theme::kBlue)
      .OnClick([&shop] { shop.ShopAndForkliftShopScreen(); })
      ->SetSiblingIndex(1);
}

}  // namespace hn
