/*
 * Builds the end-of-level screen: a main page with stars, score and rewards, a challenge page to
 * its right, a training page, a failure page and one row of buttons. The pages hang under
 * "SummaryMovable", inside "SummaryRoot", so the drop onto the screen and the sideways move
 * between pages act on different nodes. The buttons belong to the screen itself and stay put while
 * pages move. Widgets are shared out among ui.summary, its score card, ui.cash and the button
 * handlers.
 */
#include <array>

#include "content/hud/screens.h"
#include "content/ui/feedback.h"

namespace hn::hud {
namespace {

using namespace kit;

constexpr Vec2 kPageSize{1240, 716};
constexpr float kPageY = -16;
// Half a page is 620 wide, so the second page's left edge lies 1880 from the centre, well outside
// a view 1920 wide. Moving the pages by -2500 swaps it with the main page.
constexpr float kSecondPageX = 2500;

// Places three empty stars with a hidden earned star on each. Showing an earned star restarts its
// 0.3 second pop, and its sparks, being children, follow 0.15 seconds later.
void AddStars(Node page, ScoreCard::View& view) {
  constexpr std::array kCoins = {"_coin1", "_coin2", "_coin3"};
  for (int index = 0; index < 3; ++index) {
    // Turns the index into -1, 0 or 1, which mirrors the outer stars: the left one sits at -185
    // turned by 10, the right one at 185 turned by -10, and the middle one stays straight.
    const float side = static_cast<float>(index - 1);
    Node slot = Image(page, kCoins[index], Art("star_empty")).Size(index == 1 ? 190 : 150);
    slot.On(kTop, side * 185, index == 1 ? -150 : -168).Rotate(-10 * side);
    Node earned = Image(slot, "Earned", Art("star_career")).Hidden();
    earned->Add<RestartOnShow>(earned.Prepare<ScaleTween>("", Vec3(2.6f), Vec3(1), 0.3f, Ease::OutBack));
    AddSparks(earned, 10, 170, 0.15f);
    view.stars[index] = {earned,
                         Text(page, "", theme::kCaption).Tint(theme::kMuted).Size(170, 36).On(kTop, side * 180, -264)};
  }
  // Earned stars are built with the career picture; these two are kept as replacements for the
  // other modes.
  view.survivalStar = Art("star_survival");
  view.rodeoStar = Art("star_rodeo");
}

// The height follows the font: size 34 gives 64.6 and size 52 gives 98.8. The label stops 200
// short of the right edge, exactly the width of the value's box, so the two cannot overlap.
ScoreCard::Line AddLine(Node lines, std::string name, Words words, Color color, float size = 34) {
  Node line = Group(lines, std::move(name)).Size(660, size * 1.9f).FadeIn();
  return {
      line, Text(line, std::move(words), theme::kStrong).FontSize(size).Fill(0, 0, 200, 0).Align(kLeft),
      Text(line, "", theme::kHeading).FontSize(size + 2).Tint(color).Size(200, size * 1.9f).At(kRight).Align(kRight)};
}

void AddScoreLines(Node page, ScoreCard::View& view) {
  Node well = Well(page, "Score").Size(730, 356).At(kBottomLeft, 48, 52);
  Node lines = Column(well, "_summaryScoreGrid", 6).At(kTop, 0, -20);
  view._summaryScoreGrid = lines->Get<Grid>();
  view._summaryScorePalletsContainer = AddLine(lines, "PalletsLine", "", theme::kGreen);
  view._summaryScoreCrashesContainer = AddLine(lines, "CrashesLine", "", theme::kRed);
  view._summaryScoreCleanRunContainer = AddLine(lines, "CleanRunLine", "Hud_CleanRun", theme::kGreen);
  // The total is a child of the well, not of the grid, so the grid does not arrange it. The three
  // lines above end about 226 down and the total starts about 249 down in the 356 tall well.
  view._summaryScoreTotalContainer = AddLine(well, "TotalLine", "Hud_Score", theme::kYellow, 52);
  // AddLine returns a struct of handles, so its root is wrapped in a Node again to be positioned.
  Node total = Node(*view._summaryScoreTotalContainer.root).At(kBottom, 0, 8);
  Surface(total, "Rule", kWhite.WithAlpha(0.15f)).Size(660, 3).At(kTop, 0, 4);
}

// Used by the main page and the training page. The value starts at 110, clear of the icon that
// ends at 98.
Node Reward(Node parent, std::string name, Picture picture) {
  Node card = Card(parent, std::move(name)).Size(390, 108);
  Image(card, "Icon", std::move(picture)).Size(80).At(kLeft, 18, 4);
  Text(card, "", theme::kHeading).Fill(110, 6, 26, 14).Align(kRight);
  return card;
}

void AddMainPage(Node pages, UIManager& ui) {
  SummaryScreen::View& view = ui.summary.view;
  Node page = TitledWindow(pages, "LevelSummary", "Hud_LevelComplete", kPageSize).window.At(0, kPageY);
  view._levelSummaryScreen = page;
  AddStars(page, ui.summary.score.view);
  AddScoreLines(page, ui.summary.score.view);

  view.levelName = Text(page, "", theme::kHeading).FontSize(42).Size(280, 60).At(kTopLeft, 48, -118).Align(kLeft);
  view.time =
      Text(page, "", theme::kStrong).FontSize(32).Tint(theme::kMuted).Size(280, 48).At(kTopLeft, 48, -178).Align(kLeft);
  Node loot = Image(page, "LootPallet", Art("loot_box")).Size(170).At(kTopRight, -80, -92);
  Tick(loot, "Claimed").On(kBottomRight, -20, 26);
  view._lootPalletSummary = loot;

  // Three cards of 108 with two gaps of 16 make 356, the height of the score well. Both begin 308
  // below the page's top, so a change to one needs the same change in the other.
  Node rewards = Column(page, "summaryRewardsGrid", 16).At(kTopRight, -48, -308);
  ui.cash.view.summaryCashEarned = Reward(rewards, "CashEarned", art::Cash());
  view.summaryExperienceGained = Reward(rewards, "ExperienceGained", art::Experience());
  Node letters = Reward(rewards, "LettersEarned", art::Letters());
  // One card is kept under two fields, so whatever is done to the node through one shows in the
  // other.
  view.summaryLettersEarned = letters;
  view.lettersReward = letters;
}

void AddChallengePage(Node pages, SummaryScreen::View& view) {
  const PopupParts page = TitledWindow(pages, "SummaryChallenges", "ChallengesLabel", {1240, 660});
  view.summaryChallengesScreen = page.window.At(kSecondPageX, kPageY);
  view.challenges = AddChallengeList(page.body.Fill(48, 96, 48, 48), ChallengeScreen::End);
}

// The passed and failed marks share one spot and neither is hidden here, so the result has to
// switch one of them off.
SummaryScreen::TrainingPage AddTrainingPage(Node pages) {
  const PopupParts page = TitledWindow(pages, "TrainingSummary", "", {1040, 600});
  Node window = page.window.At(0, 24);
  Node passed = Group(window, "Passed").Size(170).At(0, 120);
  Rays(passed, theme::kGreen, 280);
  AddSparks(passed, 14, 260, 0.35f);
  Tick(passed, "Tick", 150).PopIn(0.3f);
  Node failed = Icon(window, "close-circle", 180, theme::kRed).Named("Failed").At(0, 120);
  return {.root = window,
          .title = page.title,
          .objective = Text(window, "", theme::kStrong).FontSize(40).Size(920, 130).At(0, -50),
          .experience = Reward(window, "TrainingExperience", art::Experience()).At(kBottom, 0, 52),
          .passed = passed,
          .failed = failed};
}

void AddFailPage(Node pages, SummaryScreen::View& view) {
  Node window = TitledWindow(pages, "FailScreen", "Hud_LevelFailed", {1040, 560}, theme::kRed).window.At(0, 4);
  Image(window, "Icon", Art("crash")).Size(230).At(0, 70);
  view._failScreen = window;
  view.failReason = Text(window, "", theme::kStrong).FontSize(40).Size(900, 150).At(0, -150);
}

/// Says what a rewarded ad brings: a title, and with it the label that is returned.
Node AdCaption(Node button, Words title) {
  Icon(button, "play-circle", 64).At(kLeft, 20, 5);
  return Text(button, std::move(title), theme::kButtonText).FontSize(32).Fill(92, 8, 18, 18);
}

void AddButtons(Node screen, UIManager& ui) {
  // A fixed frame, so that the buttons stay with the page on a tall screen.
  Node frame = Group(screen, "_summaryButtons_Container").Size(1920, 1080);
  // The row waits 500 below the frame's bottom edge, where both tweens start. They differ only in
  // where they stop, 24 or 110 above the edge, so a new parking place has to be changed in all
  // three.
  Node row = Row(frame, "Grid", 20).At(kBottom, 0, -500);
  row.Prepare<PositionTween>("TweenSummaryButtonsIn", Vec3(0, -500, 0), Vec3(0, 24, 0), 0.35f);
  row.Prepare<PositionTween>("TweenSummaryButtonsIn_UpperPosition", Vec3(0, -500, 0), Vec3(0, 110, 0), 0.35f);
  const auto square = [&](const char* name, const char* icon) { return IconButton(row, name, icon).Size(130, 120); };

  SummaryScreen::Buttons& buttons = ui.summary.view.buttons;
  buttons._summaryButtonsGrid = row;
  buttons.back = square("Button_Back", "arrow-left")
                     .Bind("Cancel")
                     .ClickSound()
                     .OnClick(Call(ui.summary, &SummaryScreen::GoBackOnSummary));
  buttons.mainMenu = square("Button_MainMenu", "home").OnClick(Call(ui.exit, &LevelExit::MainMenuButtonOnSummary));
  // This button and the larger retry button further down have the same name and the same action.
  // Tell them apart by the fields restart and retry, not by a search for "Button_Restart".
  buttons.restart = square("Button_Restart", "reload").OnClick(Call(ui.exit, &LevelExit::LevelRestartFromSummary));
  buttons.leaderboard =
      square("Button_Leaderboard", "trophy").OnClick(Call(ui.summary, &SummaryScreen::ShowRodeoLeaderboard));

  Node clear = AddOfferButton(row, "Button_ClearCrashes", {350, 120}, theme::kPurple).ClickSound();
  AdCaption(clear, "Hud_ClearCrashes");
  buttons._clearCrashesAdButton = clear.OnClick(Call(ui.result, &LevelResult::ClearCrashesOnSummary));

  Node doubleCash = AddOfferButton(row, "Button_DoubleCash", {370, 120}, theme::kPurple).ClickSound();
  // Overrides the caption's usual font and insets to leave room for the amount: in a button 120
  // tall the title takes 10 to 46 from the top and the amount 44 to 102.
  AdCaption(doubleCash, "Hud_DoubleCash").FontSize(26).Fill(92, 10, 18, 74);
  ui.cash.view._summaryDoubleCashLabel = Text(doubleCash, "", theme::kHeading).FontSize(42).Fill(92, 44, 18, 18);
  ui.cash.view._summaryDoubleCashButton = doubleCash.OnClick(Call(ui.cash, &SummaryCash::DoubleCashOnSummary));

  Node retry = MainButton(row, "Button_Restart", "RestartLabel", "reload").FocusFirst();
  buttons.retry = retry.OnClick(Call(ui.exit, &LevelExit::LevelRestartFromSummary));
  Node next = MainButton(row, "Button_Continue", "ContinueLabel", "play").FocusFirst();
  buttons.next = next.OnClick(Call(ui.exit, &LevelExit::ContinueButtonOnSummary));
}

}  // namespace

void AddSummary(Node root, UIManager& ui) {
  Node screen = Modal(root, "Summary").Hidden();
  // Starts 2000 above its place, and "TweenSummaryIn" brings it down in 0.3 seconds. The start of
  // the tween has to match this offset, or the page would jump when it begins.
  Node dropping = Group(screen, "SummaryRoot").At(0, 2000);
  dropping.Prepare<PositionTween>("TweenSummaryIn", Vec3(0, 2000, 0), Vec3(0), 0.3f);
  Node pages = Group(dropping, "SummaryMovable");

  SummaryScreen::View& view = ui.summary.view;
  view._levelSummaryScreenRoot = screen;
  view.summaryMovable = pages;
  // The main, training and failure pages all sit near the centre and none is hidden here, so
  // showing one means hiding the other two.
  AddMainPage(pages, ui);
  AddChallengePage(pages, view);
  view._levelSummaryScreenTraining = AddTrainingPage(pages);
  AddFailPage(pages, view);
  AddButtons(screen, ui);
}

}  // namespace hn::hud
