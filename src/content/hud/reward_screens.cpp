/*
 * Builds the loot box and poster reward layers and hands their widgets to ui.lootBox and
 * ui.posterPanel. Both layers start hidden, with their sliding parts parked 2000 or 4000 units
 * away from the centre, so nothing is seen until those collaborators reveal and move them. Button
 * presses go back through Call, which holds a reference, so the UIManager has to outlive the
 * widgets.
 */
#include "content/hud/screens.h"
#include "content/menu/item_tile.h"

namespace hn::hud {
namespace {

using namespace kit;

// Counts the files cash_0 to cash_4, so raising it to 6 also needs a cash_5 picture.
constexpr int kCashPictures = 5;

/// The loot box's buttons come to rest 550 below their parent's centre, which this lifts into view.
Node ButtonStage(Node layer) { return Group(layer, "Buttons").At(0, 150); }

Node AddBox(Node layer) {
  Node box = Group(layer, "BoxPanel").At(0, 4000).Hidden();
  Rays(box, theme::kPurple, 1100).At(0, 20);
  Glow(box, theme::kPurple, 760).At(0, 20);
  Image(box, "Box", Art("loot_box")).Size(540).At(0, -10).Throb(1.05f);
  Text(box, "Hud_LootPallet", theme::kHuge).FontSize(88).Size(1400, 130).At(0, 340);
  return box;
}

// Builds each kind of prize in advance: four item tiles and a cash group, all hidden and centred
// on one spot 60 above the panel's middle. Revealing two at once would draw them over each other.
void AddPrize(Node layer, LootBox::View& view) {
  Node panel = Group(layer, "RewardPanel").At(0, 2000).Hidden();
  Rays(panel, theme::kYellow, 1200).At(0, 60);
  Glow(panel, theme::kYellow.WithAlpha(0.6f), 800).At(0, 60);
  AddSparks(panel, 36, 760, 0.25f).At(0, 60);
  view._RandomRewardPanel = panel;
  const auto tile = [&](const char* name, shopItem::ItemType type) {
    return AddRewardTile(panel, name, type).At(0, 60).PopIn(0.15f).Hidden();
  };
  view._rewardShopItemView_Operator = tile("RewardOperator", shopItem::ItemType::Operator);
  view._rewardShopItemView_Forklift = tile("RewardForklift", shopItem::ItemType::Forklift);
  view._rewardShopItemView_Paint = tile("RewardPaint", shopItem::ItemType::Paint);
  view._rewardShopItemView_Decal = tile("RewardDecal", shopItem::ItemType::Decal);

  Node cash = Group(panel, "CashReward").Size(600).At(0, 60).PopIn(0.15f).Hidden();
  Node images = Group(cash, "Images").Size(460).At(0, 60);
  for (int i = 0; i < kCashPictures; ++i) Image(images, "Cash", Art("cash_" + std::to_string(i)));
  view._randomRewardCashItemsContainer = cash;
  view._randomRewardCashImages = images;
  view._randomRewardCashAmount = Text(cash, "", theme::kOverScene).FontSize(120).Size(900, 160).At(0, -220);
}

}  // namespace

void AddLootBox(Node root, UIManager& ui) {
  LootBox::View& view = ui.lootBox.view;
  Node layer = Modal(root, "LootBox", Color::Hex(0x1B1433)).Hidden();
  view.background = layer;
  view._BoxCollectPanel = AddBox(layer);
  AddPrize(layer, view);

  // On this stage a button parked at -2000 waits 1850 below the layer's centre, and one resting at
  // -550 ends up 400 below it.
  Node stage = ButtonStage(layer);
  Node open = MainButton(stage, "Button_OpenBox", "Hud_Open", "gift").At(0, -2000).Hidden();
  view._BoxCollectButton = open.OnClick(Call(ui.lootBox, &LootBox::OpenBox));
  Node collect =
      MainButton(stage, "Button_CollectReward", "CollectLabel", "check").Size(820, 120).At(0, -2000).Hidden();
  view._RandomRewardCollectButton = collect.OnClick(Call(ui.lootBox, &LootBox::ClaimRandomReward));
  // Both fields refer to one node, so hiding the button hides its label too.
  view._randomRewardButtonLabel = collect;

  Node notice = Surface(layer, "DoubleLoot", theme::kPurple, theme::kButtonShape).Size(1000, 220).Hidden();
  Image(notice, "Box", Art("loot_box")).Size(300).On(kLeft, 40, 20);
  Text(notice, "Hud_DoubleLoot", theme::kHuge).FontSize(92).Fill(200, 10, 40, 20);
  view._doubleLootPopup = notice;
}

void AddPosterPanel(Node root, UIManager& ui) {
  PosterPanel::View& view = ui.posterPanel.view;
  Node layer = Modal(root, "PosterPanel").Hidden();
  Node posters = Group(layer, "Posters").At(0, 2000);
  Rays(posters, theme::kYellow, 1100).At(0, 50);
  Node paper = Surface(posters, "Paper", kWhite, {.radius = 16, .shadow = 36}).Size(430, 590).At(0, 50).Rotate(2);
  view.root = layer;
  view.posters = posters;
  view.poster = Image(paper, "Poster").Fill(14);
  // Entry i is the file i.png, which ties the order of the list to the file numbers. The loop
  // appends, so building the panel twice would double the list.
  for (int i = 0; i < kPosters.count; ++i) view.pictures.push_back(Picture::File(fmt::format("art/posters/{}.png", i)));

  Node claim = MainButton(layer, "Button_ClaimPoster", "CollectLabel", "check").At(0, -2000);
  view.claimButton = claim.OnClick(Call(ui.posterPanel, &PosterPanel::ClaimPoster));
}

}  // namespace hn::hud
