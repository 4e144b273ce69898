/*
 * Builds the tiles of shop items and of prizes as kit nodes, and stores their parts in a
 * `shopItem` component that can change them later. A shop tile gets a face, a locked look, a price
 * tag and marks, in that order; a prize tile gets the face alone. The helpers share that one
 * `shopItem`: `AddFace` creates it and sets `Type`, which `AddLockedLook` reads, and
 * `_BuyForLetters` has to be set before `AddPrice` picks its icon.
 */
#include "content/menu/item_tile.h"

namespace hn {
namespace {

using kit::Node;

constexpr float kInset = 8;
/// Below the picture: the name and the rarity.
constexpr float kCaptionHeight = 96;
// The window, the coat and the locked shade share this radius, so that their corners match where
// they lie over one another.
constexpr Shape kWindowShape{.radius = 22, .shade = 0.35f};

/// Paint poured over the window in the paint's colours, with the shine of a wet coat. It shows in every state, so a
/// locked paint is seen under its lock.
void AddSwatch(Node card, shopItem& item) {
  // Each layer takes the window's margins. On a tile of 250 x 310 that leaves 250 - 8 - 8 = 234
  // across and 310 - 8 - 96 = 206 down.
  const auto layer = [&](std::string name, const char* file) {
    return kit::Image(card, std::move(name), Picture::File(file), Sprite::Fit::kStretch)
        .Radius(kWindowShape.radius)
        .Fill(kInset, kInset, kInset, kCaptionHeight);
  };
  // Later siblings are drawn over earlier ones, so the order has to stay window, coat, second
  // colour, shine.
  kit::Surface(card, "Window", theme::kSlate, kWindowShape).Fill(kInset, kInset, kInset, kCaptionHeight);
  item._backgroundSprite.push_back(layer("Coat", "art/shop/paint_swatch.png"));
  // The same swatch cut to half by `fillAmount`. When it is shown, the first coat stays visible in
  // the other half.
  Node second = layer("SecondColour", "art/shop/paint_swatch.png").Hidden();
  second.Get<Sprite>().fillAmount = 0.5f;
  second.Get<Sprite>().fill = Sprite::Fill::kLeftward;
  item.DoubleColorBg = second;
  layer("Shine", "art/shop/paint_gloss.png");
}

/// The card, with the item on a window of its rarity's colour, or under a coat of the paint.
shopItem& AddFace(Node card, shopItem::ItemType type) {
  shopItem& item = card->Add<shopItem>();
  item.Type = type;
  item._paintDatabase = &PaintDatabase::Standard();
  item.rarityBackgroundColors = theme::kRarities;
  // Moves each rarity colour 35% of the way to white for its label: a channel of 0.2 becomes 0.2 +
  // 0.8 * 0.35 = 0.48.
  std::ranges::transform(theme::kRarities, item.rarityLabelColors.begin(),
                         [](Color color) { return Lerp(color, kWhite, 0.35f); });

  if (type == shopItem::ItemType::Paint) AddSwatch(card, item);
  Node owned = kit::Group(card, "Owned").Fill(kInset, kInset, kInset, kCaptionHeight);
  item._purchasedState = owned;
  // A paint has its window on the card itself. Other items keep theirs inside "Owned", so it comes
  // and goes with that group, and the locked look has to bring a window of its own.
  if (type != shopItem::ItemType::Paint) {
    item._backgroundSprite.push_back(kit::Surface(owned, "Background", theme::kSlate, kWindowShape));
  }
  item.ItemImages.push_back(kit::Image(owned, "Picture").Fill(4));

  item._nameLabel = kit::Text(card, "", theme::kCaption).Named("Name").Size(0, 48).FillX(12, 12).At(kBottom, 0, 44);
  item._rarityLabel =
      kit::Text(card, "", theme::kCaption).Named("Rarity").FontSize(22).Size(0, 30).FillX(12, 12).At(kBottom, 0, 16);
  return item;
}

// Fills the group for the locked state, over the same area as "Owned". It branches on `item.Type`,
// so `AddFace` must have run.
void AddLockedLook(Node card, shopItem& item) {
  Node locked = kit::Group(card, "Locked").Fill(kInset, kInset, kInset, kCaptionHeight);
  item._lockedState = locked;
  if (item.Type == shopItem::ItemType::Paint) {
    // The coat stays in sight, dimmed, and the lock sits on a disc of the rarity's colour.
    kit::Surface(locked, "Shade", theme::kInk.WithAlpha(0.35f), kWindowShape);
    item._lockedPaintBackgroundSprite =
        kit::Surface(locked, "Disc", theme::kSlate, {.radius = theme::kRound, .shade = 0.25f, .shadow = 12})
            .Size(112)
            .Border(kWhite, 4);
    kit::Icon(locked, "lock", 64);
    return;
  }
  // Second entry of both lists, after the one from `AddFace`: an item that isn't a paint has two
  // backgrounds and two images on a shop tile, but one of each on a prize tile. Code that colours
  // or fills them should go through the whole list.
  item._backgroundSprite.push_back(kit::Surface(locked, "Background", theme::kSlate, kWindowShape).Alpha(0.45f));
  item.ItemImages.push_back(kit::Image(locked, "Silhouette").Fill(4).Tint(theme::kInk.WithAlpha(0.8f)));
  kit::Icon(locked, "lock", 72);
}

// The tag sits at 96 - 6 = 90 from the card's bottom, so it overlaps the window's lower edge by 6.
// It starts hidden, as the tile starts locked.
void AddPrice(Node card, shopItem& item) {
  Node tag =
      kit::Glass(card, "Price").Tint(theme::kInk).Size(0, 48).FillX(28, 28).At(kBottom, 0, kCaptionHeight - 6).Hidden();
  item._unlockedState = tag;
  item._priceLabel =
      kit::IconText(tag, item._BuyForLetters ? kit::art::Letters() : kit::art::Cash(), "", theme::kCaption, 140);
  item._priceCanBuyColor = Lerp(theme::kGreen, kWhite, 0.3f);
  item._priceCantBuyColor = Lerp(theme::kRed, kWhite, 0.3f);
}

// Adds the level badge, the selection frame, the tick and the new-item tag, all hidden at first.
// They come last so that they lie over the face and the price.
void AddMarks(Node card, shopItem& item) {
  constexpr Shape kBadgeShape{.radius = 16, .shade = 0.2f, .rim = 0.3f};
  Node level = kit::Group(card, "Level").Size(64, 50).At(kTopLeft, 14, -14).Hidden();
  item._levelObject = level;
  item._levelBg = kit::Surface(level, "Plain", theme::kInk, kBadgeShape);
  item._levelBgMaxed = kit::Surface(level, "Maxed", theme::kYellow, kBadgeShape).Hidden();
  item._levelLabel = kit::Text(level, "", theme::kCaption).Fill(4);
  // Read back from the label just made, so the normal colour follows the caption style; the dark
  // `_maxTierColor` is for the yellow plate.
  item._levelColor = item._levelLabel->color;
  item._maxTierColor = theme::kInk;

  item._SelectionObject = kit::Highlight(card, "Selected").Hidden();
  item._usedState = kit::Tick(card, "InUse").At(kTopRight, -12, -12).Hidden();
  item._exclamation = kit::Tag(card, "NewLabel").On(kTop, 0, -8).Hidden();
}

}  // namespace

Node AddItemTile(Node parent, shopItem::ItemType type, int localId, Rarity rarity) {
  Node card = kit::CardButton(parent, std::to_string(localId), kItemTileSize);
  shopItem& item = AddFace(card, type);
  item._itemID = localId;
  item.Rarity = shopItem::MapRarity(rarity);
  item._BuyForLetters = type == shopItem::ItemType::Decal;
  AddLockedLook(card, item);
  AddPrice(card, item);
  AddMarks(card, item);
  // Comes last, when the groups for all the states exist and are stored in the item.
  item.Lock();
  return card;
}

Node AddRewardTile(Node parent, std::string name, shopItem::ItemType type) {
  Node holder = kit::Group(parent, std::move(name)).Size(kItemTileSize.x * 1.6f, kItemTileSize.y * 1.6f);
  Node card = kit::Card(holder, "Tile").Size(kItemTileSize.x, kItemTileSize.y);
  // The card keeps its normal size and is scaled as a whole, so margins and text grow with it. The
  // holder is sized to match, 250 * 1.6 = 400 by 310 * 1.6 = 496, and is what the caller places.
  card->SetLocalScale(Vec3(1.6f));
  AddFace(card, type)._isReward = true;
  return holder;
}

}  // namespace hn
