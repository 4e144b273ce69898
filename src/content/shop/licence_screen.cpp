/*
 * Builds the missions screen, with the daily missions, the weekly one and the way into the
 * power-up shop, and its entry on the home screen. AddMission makes the card that daily and weekly
 * missions share and returns the parts that each caller places in its own way. The cards are built
 * without words or progress: their Mission components and the licence view receive handles,
 * through which the contents are set later. Two pages lie inside one screen, so what hangs on the
 * screen itself is common to both.
 */
#include "content/menu/pieces.h"
#include "content/shop/shop_layout.h"

namespace hn {
namespace {

using kit::Node;
using menu_kit::kStage;

constexpr float kDailyWidth = 1200;
// The side column takes what the daily plate leaves of the stage, less 30 between them.
constexpr float kSideWidth = kStage.x - kDailyWidth - 30;
constexpr float kHeading = 88;
constexpr float kRowHeight = 138;
constexpr Vec2 kClaimSize{330, theme::kTouch};

/// By `MissionIcon`.
std::vector<Picture> MissionPictures() {
  // The position is the icon's number, so a new picture must go where its MissionIcon value says.
  return {Picture::Icon("flag-checkered"),
          kit::art::Cash(),
          kit::art::Experience(),
          kit::art::Letters(),
          Picture::File("art/hud/crash.png"),
          Picture::File("art/hud/pallet.png"),
          Picture::Icon("trophy", theme::kYellow)};
}

/// A plate with a title, and the time until its missions are replaced.
Node AddSection(Node stage, std::string name, kit::Words title, Vec2 size, Handle<Label>& timeLeft) {
  Node plate = kit::Plate(stage, std::move(name)).Size(size.x, size.y);
  // Narrower than the plate, to leave the right end to the time.
  kit::Text(plate, std::move(title), theme::kTitle)
      .FontSize(42)
      .Size(size.x - 360, 64)
      .At(kTopLeft, 32, -14)
      .Align(kLeft);
  // Fills the caller's handle, which is a member of the licence view, so the time can be rewritten
  // after the build.
  timeLeft =
      kit::IconText(plate, Picture::Icon("timer", theme::kMuted), "", theme::kCaption, 250).At(kTopRight, -30, -26);
  timeLeft->color = theme::kMuted;
  return plate;
}

/// The parts of a mission's card, for the caller to place.
struct MissionParts {
  Node picture;
  Node text;
  Node bar;
  Node reward;
  Node claim;
};

// Builds a card in its available state, with the completed and claimed states hidden. The claim
// button's name is passed in because the daily handler gets only the tapped button and has to tell
// the slots apart.
MissionParts AddMission(Node card, std::string claimName, TokenReward tokens) {
  auto& mission = card->Add<Mission>();
  mission._nameColor = kWhite;
  mission._completeNameColor = theme::kYellow;

  Node available = kit::Group(card, "Available");
  Node picture = kit::Well(available, "Picture").Size(106);
  // All the icons lie on top of each other in one well, in the order of MissionIcon, for the
  // component to choose from.
  for (Picture& icon : MissionPictures()) mission.missionIcons.push_back(kit::Image(picture, "Icon", icon).Fill(12));
  Node text = kit::Text(available, "", theme::kStrong).FontSize(34).Align(kLeft);
  Node bar = kit::Bar(available, "Progress");
  mission._missionAvailableState = available;
  mission._missionText = text;
  mission._missionProgressBar = bar;
  mission._missionStatusText = kit::Text(bar, "", theme::kOverScene).FontSize(26).Fill(10, 0, 10, 0);

  Node reward = kit::Well(available, "Reward").Size(kClaimSize.x, 96);
  Node amounts = kit::Row(reward, "Amounts", 14);
  for (const auto& [count, token] :
       {std::pair{tokens.small, kit::art::SmallToken()}, {tokens.big, kit::art::BigToken()}}) {
    // A kind of token that the mission does not pay is left out: 5 small and 0 big show a single
    // amount.
    if (count > 0) kit::IconText(amounts, token, kit::Raw(std::to_string(count)));
  }
  mission._missionAvailableBG = reward;

  Node completed = kit::Group(card, "Completed").Hidden();
  kit::Highlight(completed, "Frame");
  mission._missionCompletedState = completed;

  Node claimed = kit::Well(card, "Claimed").Radius(theme::kCardShape.radius).Hidden();
  kit::IconText(claimed, Picture::Icon("check-circle", theme::kGreen), "Mission_Claimed")["Text"].Tint(theme::kMuted);
  mission._missionClaimedState = claimed;

  // A child of the completed state, so it appears and disappears with it. Callers put it where the
  // reward is, which has the same width.
  Node claim =
      kit::MainButton(completed, std::move(claimName), "Mission_Claim", "gift").Size(kClaimSize.x, kClaimSize.y);
  return {picture, text, bar, reward, claim.FontSize(36)};
}

void AddDailyMissions(Node stage, LicenceMenu& licence) {
  Node plate =
      AddSection(stage, "Daily", "Mission_Daily", {kDailyWidth, kStage.y}, licence.view.dailyTimeLeft).At(kLeft);
  Node rows = kit::Column(plate, "Rows", 14).At(kTop, 0, -kHeading);
  for (int slot = 0; slot < kDailySlotCount; ++slot) {
    Node card = kit::Card(rows, "Mission_" + std::to_string(slot)).Size(kDailyWidth - 48, kRowHeight);
    // The slot number names the claim button, selects the reward and is the index in the view, so
    // all three must go on counting from 0 together.
    const MissionParts parts = AddMission(card, std::to_string(slot), DailyMissionReward(slot));
    parts.picture.At(kLeft, 14, 4);
    // The right margin of 370 keeps the text off the reward, which takes 330 plus 18 from the edge
    // of the card.
    parts.text.Fill(142, 8, kClaimSize.x + 40, 68);
    parts.bar.Size(0, 40).FillX(140, kClaimSize.x + 44).At(kBottom, 0, 24);
    parts.reward.At(kRight, -18, 4);
    parts.claim.At(kRight, -18, 2).OnClick([&licence](Object& button) { licence.ClaimDailyMissionReward(button); });
    // Assigned by index, not appended, so the view must already have a place for every slot.
    licence.view._dailyMissions[slot] = card;
  }
}

void AddWeeklyMission(Node stage, LicenceMenu& licence) {
  Node plate =
      AddSection(stage, "Weekly", "Mission_Weekly", {kSideWidth, 470}, licence.view.weeklyTimeLeft).At(kTopRight);
  Node card = kit::Card(plate, "Mission_Weekly").Fill(24, kHeading, 24, 32);
  const MissionParts parts = AddMission(card, "Button_ClaimWeekly", kWeeklyMissionReward);
  parts.picture.At(kTopLeft, 20, -20);
  parts.text.Size(0, 120).FillX(146, 20).At(kTop, 0, -12);
  parts.bar.Size(0, 40).FillX(20, 20).At(0, 8);
  parts.reward.At(kBottom, 0, 34);
  // With only one weekly mission the handler needs no button to tell which one is meant.
  parts.claim.At(kBottom, 0, 26).OnClick([&licence] { licence.ClaimWeeklyMissionReward(); });
  licence.view._weeklyMission = card;
}

void AddPowerUpEntry(Node stage, PowerUpShop& shop) {
  Node plate = kit::Plate(stage, "PowerUpOffer").Size(kSideWidth, 372).At(kBottomRight);
  Node samples = kit::Row(plate, "Samples", 28).At(kTop, 0, -24);
  for (const char* file : {"art/shop/magnet.png", "art/hud/loot_box.png", "art/shop/stopwatch.png"}) {
    kit::Image(samples, "Sample", Picture::File(file)).Size(112);
  }
  kit::Text(plate, "PowerUp_Pitch").FontSize(30).Tint(theme::kMuted).Size(kSideWidth - 60, 72).At(0, 8);
  Node button =
      kit::ColorButton(plate, "Button_PowerUps", "PowerUp_Title", "flash", theme::kBlue).Size(kSideWidth - 48, 120);
  button.At(kBottom, 0, 30).FocusFirst(0).OnClick([&shop] { shop.TokenShopScreen(); });
}

void AddClaimBanner(Node screen, LicenceMenu& licence) {
  // As with other moving parts, the place is fixed and the hidden banner sits inside it.
  Node place = kit::Group(screen, "BannerPlace").Size(700, 124).At(kTop, -40, -24);
  Node banner = kit::ButtonFace(place, "TaskCompleted", "Mission_Completed", "check-circle", theme::kGreen);
  licence.view._taskCompletedWidget = banner.FontSize(38).Hidden();
}

void AddHomeEntry(const HomeSlots& home, LicenceMenu& licence) {
  Node entry = AddHomeButton(home.buttons, "Button_License", "MissionsLabel", "clipboard-check", theme::kBlue);
  // Puts the entry second among the home buttons, whatever has been added before it.
  entry.OnClick([&licence] { licence.LicenseScreen(); })->SetSiblingIndex(1);
  // Position 0 of the list is the tick for no missions left, and position n is the badge that
  // shows n. The tick must therefore be added before the loop.
  licence.view._activeMissionsIcons.push_back(kit::Tick(entry, "AllDone").On(kTopRight, -14, -10).Hidden());
  // One more than the daily slots, for the weekly mission: three slots would need badges from 1 to
  // 4.
  for (int remaining = 1; remaining <= kDailySlotCount + 1; ++remaining) {
    Node badge = kit::Tag(entry, kit::Raw(std::to_string(remaining))).Named("Remaining").On(kTopRight, -14, -10);
    licence.view._activeMissionsIcons.push_back(badge.Hidden());
  }
  Node popup = kit::Tag(entry, "Mission_NewAvailable", theme::kYellow).Named("NewTasks").At(kTopRight, -50, 14);
  licence.view._newTaskAvailablePopup = popup.Throb(1.05f).Hidden();
}

}  // namespace

void BuildLicenceScreen(const MenuLayout& layout, const HomeSlots& home) {
  mainMenuManager& menu = layout.menu;
  LicenceMenu& licence = menu.licence;
  Node screen = kit::Group(layout.pages, "LicenseScreen").Hidden();
  menu.context.screens.view._LicenseScreen = screen;

  // The same layout, but with this screen in place of the pages, so both pages become its children
  // and vanish with it.
  const MenuLayout within{menu, layout.overRoom, layout.panels, screen, layout.popups};
  const menu_kit::Page tasks = menu_kit::AddPage(within, "TasksWidget", "MissionsLabel", "Button_BackToHome");
  licence.view._TasksWidget = tasks.screen;
  AddDailyMissions(tasks.stage, licence);
  AddWeeklyMission(tasks.stage, licence);
  AddPowerUpEntry(tasks.stage, menu.powerUps);

  const menu_kit::Page shop =
      menu_kit::AddPage(within, "TokenShopWidget", "PowerUp_Title", "Button_BackToLicenseScreen");
  licence.view._TokenShopWidget = shop.screen;
  // The key must be the name given to the shop page's back button. It leads back to the missions
  // instead of out of the screen.
  menu.navigation.backRoutes["Button_BackToLicenseScreen"] = [&licence] { licence.LicenseScreen(); };
  BuildPowerUpShop(menu, shop.stage, home);

  AddClaimBanner(screen, licence);
  // Hung on the screen and not on a page, so the token counts stay in view in the shop as well.
  Node tokens = kit::Row(screen, "Tokens", 36).At(kTopRight, -theme::kMargin, -46);
  menu.counters.view._smallTokenCountLabel = kit::Chip(tokens, "SmallTokens", kit::art::SmallToken());
  menu.counters.view._bigTokenCountLabel = kit::Chip(tokens, "BigTokens", kit::art::BigToken());

  AddHomeEntry(home, licence);
  // The home view shares the badge that AddHomeEntry has just made, so this must come after that
  // call.
  menu.home.view._newTaskAvailablePopup = licence.view._newTaskAvailablePopup;
}

}  // namespace hn
