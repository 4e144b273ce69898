/*
 * Works the menu's shop by taps, pad buttons and a few direct calls, then checks the player's
 * items and balances, the widgets and, once, the truck in a level. Where a test needs a special
 * save, it fills it in the function given to LaunchHome, which runs before the game starts. Items
 * are judged by UnlockValue: locked, unlocked, or bought, with one added for an upgrade. Several
 * tests change the wallet or items behind an open screen to see whether the menu follows the
 * current data.
 */
#include "build_settings.h"
#include "content/figures/figures.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "hud/ui_sprites.h"
#include "menu/widgets/shop_item.h"
#include "services/platform_service.h"
#include "support/shop_play_test.h"

namespace hn {
namespace {

using ShopTest = ShopPlayTest;

TEST_F(ShopTest, WhatIsBoughtChosenAndUpgradedIsOnTheTruckAndInThePay) {
  LaunchHome([] {
    Player().wallet.AddCash(100'000);
    Player().wallet.AddLetters(10);
  });
  Taps({"Button_Shop", "Operators/1", "Button_Buy", "Button_Choose", "Button_Upgrade", "Button_Upgrade"});
  EXPECT_TRUE(Says("Level 2/100") && Says("2/50"));
  Taps({"Categories/1", "Forklifts/8", "Button_Buy", "Button_Choose", "Button_Upgrade"});
  Taps({"Categories/2", "Paints/1", "Button_Buy", "Button_Choose"});
  Taps({"Categories/3", "Decals/2", "Button_Buy", "Button_Choose"});
  EXPECT_TRUE(Says("3/51"));
  EXPECT_FALSE(Shows("Button_Choose") || Shows("Button_Buy"));
  Taps({"Categories/1"});
  // Finds the picture on a forklift's card by type and number. Reward tiles are passed over, since
  // they are not the shelf's own cards for buying.
  const auto shown = [](int forklift) {
    const auto isTile = [&](const shopItem* tile) {
      return tile->Type == shopItem::ItemType::Forklift && tile->_itemID == forklift && !tile->_isReward;
    };
    const auto tiles = Scenes().FindComponents<shopItem>();
    return (*std::ranges::find_if(tiles, isTile))->ItemImages[0]->picture;
  };
  // The sprite names end in the paint's number. Forklift 8 was in use when paint 1 was chosen, so
  // its card changes, while forklift 2 keeps paint 0.
  EXPECT_EQ(shown(8), UISprites::Get("Forklift_8_1")) << "the card shows the new paint";
  EXPECT_EQ(shown(2), UISprites::Get("Forklift_2_0"));
  // Three purchases and three upgrades are paid in cash, 41,300 together, which leaves 58,700. The
  // decal costs the 10 letters instead.
  const int left = 100'000 - 2500 - 1500 - 1800 - 12'000 - 22'000 - 1500;
  EXPECT_EQ(Cash(), left);
  EXPECT_EQ(Player().wallet.playerLetters, 0);

  // An operator who is only looked at must not come along.
  Taps({"Categories/0", "Operators/0", "Button_BackToHome", "Button_Play", "Button_Career", "Button_Levels", "1_1_1",
        "Button_Start"});
  ASSERT_TRUE(driver.WaitForScene("1"));
  Await("Button_Start");
  const CustomizationComponent& looks = *Truck()._customizationComponent;
  EXPECT_EQ(Truck()._forkliftId, 8);
  EXPECT_EQ(Truck().stats._upgradeLevel, 1);
  EXPECT_TRUE(looks._decals[2]->IsActiveInHierarchy());
  // A paint is a set of texture coordinates on the mesh, so comparing the first one tells which
  // paint the truck wears.
  EXPECT_EQ(looks._ColorMeshesGroup1[0]->Get<MeshRenderer>()->SharedMesh()->Uvs()[0], PointsOfPaint(1, {})[0]);
  EXPECT_EQ(Truck()._driverCustomizationComponent->_smr->SharedMesh(), LoadSkinnedMesh(OperatorModel(1)));

  Play("autopilot");
  // Taking off the earlier balance and the challenge money leaves the level's pay alone: 938 plus
  // 2% is 956.76, paid as 957.
  EXPECT_EQ(Cash() - left - Hud().challenges._cashEarnedForChallenges, 957) << "938 and 2%";
}

TEST_F(ShopTest, TheHomeScreensForkliftButtonOpensTheShopOnTheForklifts) {
  LaunchHome();
  Taps({"Button_ForkliftShop"});
  EXPECT_TRUE(Shows("ShopScreen/Forklifts"));
  EXPECT_FALSE(Shows("ShopScreen/Operators") || Shows("ShopScreen/Decals"));
}

TEST_F(ShopTest, AGamepadBuysChoosesAndUpgradesWithoutLeavingTheTiles) {
  // Exactly enough for the operator at 2500 and the first upgrade at 1500.
  LaunchHome([] { Player().wallet.AddCash(4000); });
  Taps({"Button_Shop", "Operators/1"});
  // West buys the first time and chooses the second, because the same button follows the tile's
  // state; North upgrades.
  for (const Pad button : {Pad::West, Pad::West, Pad::North}) {
    driver.Press(button);
    driver.Wait(0.4f);
  }
  EXPECT_EQ(Player().items.GetCurrentDriver(), 1);
  EXPECT_EQ(UnlockValue(kOperators, 1), kItemBought + 1);
}

TEST_F(ShopTest, BuyingGoesByTheBalanceAndNotByTheButtonsLook) {
  LaunchHome([] { Player().wallet.AddCash(2500); });
  Taps({"Button_Shop", "Operators/1"});
  // The button was drawn when 2500 was affordable. One coin less must stop the purchase although
  // the screen has had no reason to change.
  Player().wallet.SubstractCash(1);
  Taps({"Button_Buy"});
  EXPECT_EQ(UnlockValue(kOperators, 1), kItemUnlocked);

  // That has opened the offers; their cash leads back to the shop's operators, with nothing selected.
  AwaitAd();
  Taps({"Button_GetCash"});
  TapWhenShown("Button_CollectAdReward");
  Await("Operators/1");
  EXPECT_FALSE(Shows("Button_Buy"));
  Taps({"Operators/1", "Button_Buy"});
  EXPECT_EQ(UnlockValue(kOperators, 1), kItemBought);
  // The offer pays 10,000: 2499 + 10,000 - 2500 = 9999.
  EXPECT_EQ(Cash(), 9999);

  Taps({"Categories/1", "Button_Upgrade"});
  // 9999 does not cover the forklift's upgrade, so the value stays at bought with nothing added.
  EXPECT_EQ(UnlockValue(kForklifts, 0), kItemBought);
  EXPECT_EQ(Cash(), 9999);
}

TEST_F(ShopTest, AnAdUnlocksTheSelectedItemAndOneClosedEarlyLeavesNothingPending) {
  LaunchHome();
  Taps({"Button_Shop", "Operators/3"});
  AwaitAd();
  // The operator's ad is closed before its reward. If that request lingered, the reward of the
  // next ad, asked for paint 2, could go to operator 3.
  Taps({"Button_UnlockByAd", "Button_CloseAd", "Categories/2", "Paints/2"});
  // Created after the first ad, so the count below covers the completed one alone.
  const log::Capture lines;
  Taps({"Button_UnlockByAd"});
  TapWhenShown("Button_CollectAdReward");
  Await("Button_Buy");
  EXPECT_EQ(lines.Count("[Analytics SENT] rewarded_granted"), 1);

  // A reward that comes with no request of the menu's finds none left over.
  Taps({"Paints/3", "Button_UnlockByAd", "Button_CloseAd"});
  Player().ads.ShowRewardedInterstitialAd();
  TapWhenShown("Button_CollectAdReward");

  // The values are read after a fresh launch, so they show what was saved.
  driver.Launch();
  EXPECT_EQ(UnlockValue(kPaints, 2), kItemUnlocked);
  EXPECT_EQ(UnlockValue(kPaints, 3), kItemLocked);
  EXPECT_EQ(UnlockValue(kOperators, 3), kItemLocked);
}

TEST_F(ShopTest, AnAdUnlocksAnItemOfEachKindAndItsBuyButtonLooksAtTheRightBalance) {
  LaunchHome([] { Player().wallet.AddCash(100'000); });
  Taps({"Button_Shop"});
  struct Case {
    ShopCategory category;
    int local;
    bool affordable;
  };
  // Decals are paid in letters, and the player has none.
  for (const Case each : {Case{ShopCategory::Operator, 3, true}, Case{ShopCategory::Forklift, 9, true},
                          Case{ShopCategory::Paint, 2, true}, Case{ShopCategory::Decal, 3, false}}) {
    // Shelves are indexed by the category's number, which is also the number in the names of the
    // category buttons.
    const ShopShelf& shelf = Menu().shop.shelves.at(static_cast<int>(each.category));
    SCOPED_TRACE(shelf.view.page->Name());
    const std::string tile = shelf.view.page->Name() + "/" + std::to_string(each.local);
    AwaitAd();
    Taps({"Categories/" + std::to_string(static_cast<int>(each.category)), tile, "Button_UnlockByAd"});
    TapWhenShown("Button_CollectAdReward");
    Await("Button_Buy");
    // The ad gives the right to buy, not the item: the value is unlocked and not yet bought.
    EXPECT_EQ(UnlockValue(ItemsOf(KindOf(each.category)), each.local), kItemUnlocked);
    // Being selected is how the button shows that the price can be paid.
    EXPECT_EQ(shelf.view._buyButton->IsSelected(), each.affordable);
    EXPECT_FALSE(Shows("Button_UnlockByAd"));
  }
}

TEST_F(ShopTest, ThePrivacyFormTurnsTheOffersOffAndOnAgainFromTheNextLaunch) {
  LaunchHome();
  Taps({"Button_Privacy", "Offers_Right", "Button_CloseService"});
  driver.Launch();
  TapWhenShown("Button_AddMoney");
  // Gives ads time to load, so that a missing one is down to the form's choice and not to haste.
  driver.Wait(8);
  const log::Capture lines;
  Taps({"Button_GetLetters"});
  EXPECT_EQ(lines.Count("[Analytics SENT] rewarded_unavailable"), 1);

  // Closing the form starts nothing: the ads read the new choice when the game starts again.
  Taps({"Button_CloseMoney", "Button_Privacy", "Offers_Right", "Button_CloseService", "Button_AddMoney",
        "Button_GetLetters"});
  // The capture is still the same one, so the count goes from 1 to 2.
  EXPECT_EQ(lines.Count("[Analytics SENT] rewarded_unavailable"), 2);
  driver.Launch();
  TapWhenShown("Button_AddMoney");
  driver.Wait(8);
  Taps({"Button_GetLetters"});
  TapWhenShown("Button_CollectAdReward");
  Await("Button_Shop");
  EXPECT_EQ(Player().wallet.playerLetters, 50);
}

TEST_F(ShopTest, ThePrivacyFormSendsTheGuideAwayAndLeavesTheHomeScreenBehindIt) {
  LaunchHome();
  Menu().questions.ShowAppRateQuestion();
  // The question must really be up before the form opens, or its absence at the end would prove
  // nothing.
  Await("Button_RateNow");
  Menu().privacy.ShowPrivacyForm();
  Taps({"Button_CloseService"});
  driver.Wait(1);
  EXPECT_FALSE(Shows("Button_RateNow"));
  EXPECT_TRUE(Shows("Button_Shop"));
}

TEST_F(ShopTest, ANewlyWonItemIsPointedOutUntilItHasBeenLookedAt) {
  LaunchHome([] { Player().items.ChangeUnlockData(kDecals.Id(47), kItemUnlocked); });
  Player().items.SetNewItems(false, false, false, true, kDecals.Id(47));
  // The mark was set with the home screen already open. Leaving and coming back gives the screen a
  // chance to show it.
  Taps({"Button_Settings", "Button_BackToHome"});
  EXPECT_TRUE(Shows("Button_Shop/Tag"));

  Taps({"Button_Shop"});
  EXPECT_TRUE(Shows("Categories/3/New"));
  Taps({"Categories/3"});
  // The mark leads from the shop button to the category and on to the tile. Tapping the tile
  // clears the whole trail, as the checks below confirm.
  EXPECT_TRUE(Menu().shop.shelves[3].Tile(47)->_exclamation->IsActive());
  Taps({"Decals/47"});
  EXPECT_FALSE(Shows("47/Tag") || Shows("Categories/3/New"));
  Taps({"Button_BackToHome"});
  EXPECT_FALSE(Shows("Button_Shop/Tag"));
}

TEST_F(ShopTest, AReplacedSaveMovesTheNewItemsMarkWhileTheShopIsOpen) {
  LaunchHome([] { Player().items.ChangeUnlockData(kDecals.Id(47), kItemUnlocked); });
  Player().items.SetNewItems(false, false, false, true, kDecals.Id(47));
  Taps({"Button_Shop", "Categories/3"});
  ASSERT_TRUE(Shows("47/Tag"));

  // As a download from the cloud does.
  Player().items.ChangeUnlockData(kPaints.Id(5), kItemUnlocked);
  Player().items.SetNewItems(false, true, false, false, 5);
  // Nothing is tapped between this call and the next checks, so the marks have to move on the open
  // screen by themselves.
  Player().OnPlayerDataReloaded();
  driver.Wait(0.4f);
  EXPECT_FALSE(Shows("47/Tag") || Shows("Categories/3/New"));
  EXPECT_TRUE(Shows("Categories/2/New"));
  Taps({"Categories/2"});
  EXPECT_TRUE(Shows("Paints/5/Tag"));
}

TEST_F(ShopTest, EachHomeButtonOpensItsCategoryAndAListOpensAtTheTileInUse) {
  LaunchHome([] {
    Inventory& items = Player().items;
    items.ChangeUnlockData(kPaints.Id(13), kItemBought);
    items.ChangeForkliftPaint(items.GetCurrentForkliftType(), 13);
  });
  const auto& shelves = Menu().shop.shelves;
  const auto opened = [&](ShopCategory category) {
    return shelves.at(static_cast<int>(category)).view.page->IsActive();
  };
  Taps({"Button_Shop"});
  EXPECT_TRUE(opened(ShopCategory::Operator));
  Taps({"Button_BackToHome", "Button_ForkliftShop"});
  EXPECT_TRUE(opened(ShopCategory::Forklift));
  // The forklift in use is the first one, so its list needs no scrolling; paint 13 below lies far
  // enough down to need it.
  EXPECT_EQ(shelves[1].view.scrollView->DragAmount(), 0);

  Taps({"Categories/2"});
  const ShopShelf& paints = shelves[2];
  EXPECT_NEAR(paints.view.scrollView->PositionInView(paints.Tile(13)->Owner()).y, -128, 1)
      << "the paint in use sits a little below the middle";
}

TEST_F(ShopTest, TheOperatorOnTheHomeScreenIsAWayIntoTheShopsOperators) {
  LaunchHome();
  // A point 1.2 m above the figure's origin, projected to the screen, because the operator is a
  // model in the scene and not a button with a name to tap.
  const Vec3 chest = Menu().display.view._driverInMenu->Position() + Vec3(0, 1.2f, 0);
  const Vec2 pixel(Camera::Main()->WorldToScreenPoint(chest));
  driver.TapAt(pixel);
  driver.Wait(0.4f);
  EXPECT_TRUE(Menu().shop.shelves[0].view.page->IsActive());
}

TEST_F(ShopTest, TheUpdateQuestionsYesOpensTheGamesStorePage) {
  // Stands in for the platform and notes the addresses it is asked to open, so no real browser
  // starts. The other two methods do nothing but satisfy the interface.
  struct Browser final : IPlatformService {
    std::vector<std::string> opened;
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void MoveToBackground() override {}
    void StartOnlineServices(const std::string&) override {}
  };
  LaunchHome();
  const auto browser = std::make_shared<Browser>();
  App().Provide<IPlatformService>(browser);
  Menu().questions.ShowAppUpdateQuestion();
  Await("Button_Update");
  Taps({"Button_Update"});
  // Comparing the whole list also catches a page opened twice.
  EXPECT_EQ(browser->opened, std::vector<std::string>{kStorePageUrl});
}

TEST_F(ShopTest, ATraitsNameTakesTheColourOfItsClassOnceUnlocked) {
  // Operator 12's traits are common and rare, operator 14's epic and unique; operator 20 is not bought.
  LaunchHome([] {
    // Bought plus 100 upgrades, the top of the operator's 100 levels, so that both traits are
    // unlocked.
    for (int local : {12, 14}) Player().items.ChangeUnlockData(kOperators.Id(local), kItemBought + 100);
  });
  OperatorStatsPanel& stats = Menu().shop.operatorStats;
  const OperatorStatsPanel::View& view = stats.view;
  // Points the panel at an operator first and then reads both labels, so the colours belong to
  // that operator.
  const auto colours = [&](int local) {
    stats.UpdateOperatorStatsPanel(local);
    return std::pair{view._traitNameLabel_1->color, view._traitNameLabel_2->color};
  };
  EXPECT_EQ(colours(12), std::pair(view._colorGreen, view._colorRare));
  EXPECT_EQ(colours(14), std::pair(view._colorEpic, view._colorUnique));
  EXPECT_EQ(colours(20), std::pair(view._colorLocked, view._colorLocked));
  // If two classes shared a colour, the comparisons above could pass with the classes mixed up.
  EXPECT_NE(view._colorRare, view._colorEpic);
  EXPECT_NE(view._colorEpic, view._colorUnique);
}

}  // namespace
}  // namespace hn
