/*
 * Builds the career screen: a large picture and a details plate above, and a strip of warehouse
 * cards below. A tap on a card goes to CareerMenu::SelectWarehouse, and the Levels button goes to
 * WarehouseScreen. The labels are made empty and the pictures hidden, since CareerMenu fills and
 * shows them through its view. Cards and pictures are added in the same order, so one index means
 * the same warehouse in both lists.
 */
#include "content/menu/pieces.h"
#include "menu/widgets/button_effects.h"
#include "menu/widgets/list_helpers.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr Vec2 kPictureSize{800, 540};
constexpr Vec2 kCardSize{300, 262};

void AddWarehouseCard(Node strip, CareerMenu& career, int warehouse) {
  const std::string number = std::to_string(warehouse + 1);
  // The button's name counts from 0, while its badge and picture count from 1: warehouse 2 is
  // named "2" and shows "3". The click handler passes on just the tapped object, so the button
  // itself has to tell which warehouse it stands for.
  Node button = kit::BareButton(strip, std::to_string(warehouse), kCardSize);
  const Looks looks = AddLooks(button, theme::kCard);
  AddCover(looks.open, Thumbnail(WarehousePicture(number))).Fill(kFrame, kFrame, kFrame, 100);
  kit::Icon(looks.locked, "lock", 96, theme::kDisabled).At(kTop, 0, -36);
  Node badge = kit::Glass(button, "Number").Size(54).At(kTopLeft, 14, -14);
  kit::Text(badge, kit::Raw(number), theme::kCaption).Fill(4);
  kit::Text(button, WarehouseNameKey(warehouse), theme::kCaption).Size(0, 42).FillX(14, 14).At(kBottom, 0, 54);

  mainMenuButton& widget = MakeSelectable(button);
  AddButtonProgress(looks.open, widget).At(kBottom, 0, 18);
  button.OnClick([&career](Object& tapped) { career.SelectWarehouse(tapped); });
  career.view._warehouseButtons.push_back(widget);
}

void AddStrip(Node stage, CareerMenu& career) {
  const kit::ListParts strip = kit::HorizontalList(stage, "Warehouses");
  // The strip is 56 wider than the stage and 70 taller than a card, which makes it 332 high.
  strip.view.Size(kStage.x + 56, kCardSize.y + 70).At(kBottom, 0, -26);
  career.view.warehouseList = strip.view;
  strip.items->Add<CenterOnChild>();
  auto& afterDrag = strip.view->Add<EnforceClampAfterDrag>();
  afterDrag.scrollView = strip.view;
  // The clamp sits on the items, while the component that applies it after a drag sits on the
  // scroll view, so the two have to be linked by hand.
  afterDrag.clampBehaviour = strip.items->Add<ClampCenterOnChild>();
  // Keys walk it too, and it glides as a drag's centring does.
  auto& follow = strip.view->Add<ScrollFollowHoveredHorizontal>();
  follow.contentRoot = strip.items;
  follow.onlyWhenPadConnected = false;
  follow.instantMove = false;
  // Read from the CenterOnChild added above, so that component must be added first.
  follow.smoothStrength = strip.items.Get<CenterOnChild>().springStrength;
  for (int warehouse = 0; warehouse < kWarehouseCount; ++warehouse) AddWarehouseCard(strip.items, career, warehouse);
}

void AddDetails(Node stage, CareerMenu& career) {
  CareerMenu::View& view = career.view;
  Node frame = kit::Card(stage, "Picture").Size(kPictureSize.x, kPictureSize.y).At(kTopLeft);
  // Counts from 1 to match the picture names, so picture n ends up at index n - 1. All of them lie
  // on top of each other in one frame, and each starts hidden.
  for (int warehouse = 1; warehouse <= kWarehouseCount; ++warehouse) {
    Node picture = AddCover(frame, WarehousePicture(std::to_string(warehouse)));
    view._warehouseImages.push_back(picture.Fill(kFrame, kFrame, kFrame, 2 * kFrame).FadeIn().Hidden());
  }

  // The plate takes what the picture and one gap leave of the stage, so a wider picture narrows
  // the texts and the totals with it.
  const float width = kStage.x - kPictureSize.x - theme::kGap;
  Node plate = kit::Plate(stage, "Details").Size(width, kPictureSize.y).At(kTopRight);
  view.warehouseName =
      kit::Text(plate, "", theme::kTitle).Tint(theme::kYellow).Size(width - 72, 84).At(kTop, 0, -20).Align(kLeft);
  const Totals totals = AddTotals(plate, {(width - 88) / 2, 116}, 2);
  view.warehouseTotals = totals.root.At(kTop, 0, -116);
  view._warehouseStarsLabel = totals.stars.count;
  view._warehouseEasyChallengesLabel = totals.easy.count;
  view._warehouseNormalChallengesLabel = totals.normal.count;
  view._warehouseHardChallengesLabel = totals.hard.count;
  // This text starts 120 below the top of the plate and the totals 116 below it. They share the
  // space, so only one of them should be shown at a time.
  view._warehouseStartToUnlock =
      kit::Text(plate, "", theme::kHeading).Tint(theme::kMuted).Fill(36, 120, 36, 36).Hidden();
  Node next =
      kit::MainButton(plate, "Button_Levels", "Menu_Levels", "view-grid").Size(width - 72, 120).At(kBottom, 0, 34);
  // The screen always opens on the first warehouse, so the focus must not return to the card that it left.
  next->Add<SetThisAsFirstSelectedObject>();
  view._warehouseNextButton = next.OnClick([&career] { career.WarehouseScreen(); });
}

}  // namespace

void BuildCareerScreen(const MenuLayout& layout) {
  CareerMenu& career = layout.menu.career;
  const Page page = AddPage(layout, "CareerScreen", "CareerLabel", "Button_BackToPlayScreen");
  layout.menu.context.screens.view._CareerScreen = page.screen;
  career.view._careerStarsCountLabel = AddHeaderChip(page, kit::art::GoldStar());
  AddDetails(page.stage, career);
  AddStrip(page.stage, career);
}

}  // namespace hn
