/*
 * Plays whole levels through the HUD and checks what its popups, summary, effects and leaderboard
 * show. Begin starts a level, and the function passed to it prepares the settings or save that the
 * level should find. Play then carries out scripted taps and waits, and DeliverAllAndFinish ends
 * the run. Because screens open over time, the tests wait for a button or popup before they read
 * it.
 */
#include "engine/render/particle_system.h"
#include "engine/ui/localization.h"
#include "hud/widgets/challenge_completed_popup.h"
#include "services/device/games_folder.h"
#include "support/level_play_test.h"

namespace hn {
namespace {

using testing::StartsWith;
using LevelFlowTest = LevelPlayTest;

constexpr int kJapanese = 11;

// The slot's numeric value is its index in the list's rows.
std::string RowText(const ChallengeList& list, ChallengeSlot slot) {
  return list.rows[static_cast<size_t>(slot)].name->Text();
}

TEST_F(LevelFlowTest, TheStartPopupListsChallengesWhereverALevelManagerWordsThemAndThePauseWhereTheyCanBeWon) {
  enum Shown { List, Description };
  const struct {
    const char* level;
    Difficulty difficulty;
    // Of these rows, only level 2 on Normal lists the challenges in the pause as well; where the
    // start popup shows a description, so does the pause.
    Shown onStart, onPause;
  } cases[] = {
      {"2", Difficulty::Normal, List, List},
      {"2", Difficulty::Zen, List, Description},
      {"114", Difficulty::Normal, List, Description},
      {"116", Difficulty::Hard, List, Description},
      {"sandbox", Difficulty::Normal, Description, Description},
      {"Random_1", Difficulty::Normal, Description, Description},
      {"r_1", Difficulty::Normal, Description, Description},
  };
  const auto shown = [](const LevelBriefing& briefing) {
    // Exactly one of the two containers may be active. Without this check, both being active would
    // pass for a list.
    EXPECT_NE(briefing.challengeContainer->IsActive(), briefing.descriptionContainer->IsActive());
    return briefing.challengeContainer->IsActive() ? List : Description;
  };
  for (const auto& c : cases) {
    Begin(c.level, [&] { SetSetting(SETTING_DIFFICULTY, static_cast<int>(c.difficulty)); });
    const LevelBriefing& start = Hud().startPopup.view.briefing;
    EXPECT_EQ(shown(start), c.onStart) << c.level << " on " << static_cast<int>(c.difficulty);
    if (c.onStart == List) {
      EXPECT_EQ(start.challenges.count->Text(), "0/6") << c.level;
    }

    Play("tap Button_Pause");
    const LevelBriefing& pause = Hud().pause.view.briefing;
    EXPECT_EQ(shown(pause), c.onPause) << c.level << " on " << static_cast<int>(c.difficulty);
    EXPECT_FALSE(pause.logo->IsActive()) << c.level;
  }
}

TEST_F(LevelFlowTest, TheTutorialsPauseShowsTheLogoInPlaceOfADescription) {
  Enter("tutorial");
  // The tutorial asks for two choices first, and each is given a second to appear before the pause
  // button is tapped.
  Play("wait 1; tap Button_UseButtons; wait 1; tap Button_SoundOn; wait 1; tap Button_Pause");
  const LevelBriefing& pause = Hud().pause.view.briefing;
  EXPECT_TRUE(pause.logo->IsActive());
  EXPECT_FALSE(pause.descriptionContainer->IsActive());
  EXPECT_FALSE(pause.challengeContainer->IsActive());
}

class JapaneseLevelTest : public LevelPlayTest {
protected:
  // Sets the language when the game is built, so all texts are in it from the start.
  JapaneseLevelTest() : LevelPlayTest({.language = kJapanese}) {}
};

TEST_F(JapaneseLevelTest, ReadsTheTimeFirstOnlyOnTheStartPopupAndInTheNoticeOfATimeMade) {
  Begin("1", [] { Player().progress.ChangeLevelProgress(1, 3); });
  const ChallengeLimits limits = Hud().level.Limits();
  // The expected texts are put together from the localized task and the level's own limits, so the
  // test checks their order and not fixed wording or times.
  const std::string task = Localize("Challenge_FinishInTime");
  const std::string easyTime = ConvertFloatToTime(limits.easyTime);
  EXPECT_EQ(RowText(Hud().startPopup.view.briefing.challenges, ChallengeSlot::EasyTime), easyTime + task + " [$1000]");
  EXPECT_THAT(RowText(Hud().startPopup.view.briefing.challenges, ChallengeSlot::LettersInTime),
              StartsWith(ConvertFloatToTime(limits.lettersInTime)));

  Play("tap Button_Pause");
  // The same row as on the start popup, but with the task first and a space before the time.
  EXPECT_EQ(RowText(Hud().pause.view.briefing.challenges, ChallengeSlot::EasyTime), task + " " + easyTime + " [$1000]");
  Play("tap Button_Resume");

  DeliverAllAndFinish();
  // The popup turns up some time after the finish. The assertion ends the test if it never does,
  // before the next line would use a null pointer.
  ASSERT_TRUE(driver.WaitUntil([] { return Scenes().FindComponent<ChallengeCompletedPopup>() != nullptr; }));
  EXPECT_EQ(Scenes().FindComponent<ChallengeCompletedPopup>()->_ChallengeName->Text(), easyTime + task + " [$1000]");
  Await("Button_Continue");
  // The summary goes back to the order of the pause and strikes the row through, since the time
  // was made.
  EXPECT_EQ(RowText(Hud().summary.view.challenges, ChallengeSlot::EasyTime),
            StruckThrough(task + " " + easyTime + " [$1000]"));

  Begin("114");
  // The warehouse name of this level is its task, and it keeps the time last even on the start
  // popup.
  EXPECT_EQ(Hud().startPopup.view.briefing.warehouseName->Text(),
            task + " " + ConvertFloatToTime(Hud().level.Limits().easyTime));
}

TEST_F(LevelFlowTest, EachHitOfAChallengeObjectBurstsOnItsOwnAndCountsNoCrash) {
  Begin("1");
  const auto bursts = [] {
    const auto own = [](const ParticleSystem* effect) { return effect->Owner().Name() == "ChallengeHitFX"; };
    // Effects are told apart by the name of their owner, so the shared crash effect is not counted
    // here.
    return std::ranges::count_if(Scenes().FindComponents<ParticleSystem>(), own);
  };
  Crash(1, "SafetyPoster");
  Crash(1, "SafetyPoster");
  driver.Frames();
  // Two hits of the same object must leave two effects alive together; one effect restarted by the
  // second hit would give 1.
  EXPECT_EQ(bursts(), 2);
  EXPECT_EQ(Hud().crashes.view.CollisitonFXObject->ParticleCount(), 0) << "the shared effect is for crashes";
  EXPECT_EQ(Hud().tally._totalCrashesCount, 0);

  Crash();
  driver.Frames();
  EXPECT_GT(Hud().crashes.view.CollisitonFXObject->ParticleCount(), 0);
  // After a second and a half the effects of the hits must have removed themselves.
  driver.Wait(1.5f);
  EXPECT_EQ(bursts(), 0);
}

TEST_F(LevelFlowTest, OnlyAJudgedCareerRunListsItsCrashesAndOnlyLessonsAndAFailedRodeoRaiseTheButtons) {
  enum Ending { Finished, FailedRodeo, FailedSurvival };
  const struct {
    const char* level;
    Difficulty difficulty;
    Ending ending;
    bool crashesLine, raisedButtons;
  } cases[] = {
      {"1", Difficulty::Normal, Finished, true, false},
      {"1", Difficulty::Zen, Finished, false, false},
      {"r_1", Difficulty::Normal, Finished, false, false},
      {"r_3", Difficulty::Normal, FailedRodeo, false, true},
      {"Survival_1", Difficulty::Normal, FailedSurvival, false, false},
      {"114", Difficulty::Normal, Finished, false, true},
  };
  // The heights are not known in advance. The first level of each kind records its value, the
  // later ones must match it, and at the end the raised one must be the higher.
  std::optional<float> lowered, raised;
  for (const auto& c : cases) {
    Begin(c.level, [&] {
      SetSetting(SETTING_DIFFICULTY, static_cast<int>(c.difficulty));
      Player().progress.ChangeLevelProgress(Player().run.LevelId(), 3);  // No loot box to open first.
    });
    Crash();
    if (c.ending == FailedRodeo) Hud().FailRodeoMode(Truck().Owner());
    if (c.ending == FailedSurvival) Hud().FailSurvivalMode(Truck().Owner());
    DeliverAllAndFinish();
    Await("Button_Restart");
    // A further second after the button appears gives the screen time to settle before the height
    // of the grid is read.
    driver.Wait(1);
    const SummaryScreen::View& view = Hud().summary.view;
    EXPECT_EQ(Hud().summary.score.view._summaryScoreCrashesContainer.root->IsActiveInHierarchy(), c.crashesLine)
        << c.level;
    const float y = view.buttons._summaryButtonsGrid->LocalPosition().y;
    std::optional<float>& same = c.raisedButtons ? raised : lowered;
    if (same) {
      EXPECT_FLOAT_EQ(y, *same) << c.level;
    }
    same = y;
  }
  // Both kinds must have occurred, otherwise the comparison below would read an empty optional.
  ASSERT_TRUE(lowered && raised);
  EXPECT_GT(*raised, *lowered);
}

/// Made before the game, which keeps its games service's files in it.
struct GamesServiceFolder {
  TemporaryFolder folder;
};

// Base classes are built in the order listed and destroyed in reverse. The folder must come first,
// because its path is passed to the game, and it then outlives the game.
class RodeoBoardTest : protected GamesServiceFolder, public LevelPlayTest {
protected:
  RodeoBoardTest() : LevelPlayTest({.cloudDir = folder.Path()}) {}
};

TEST_F(RodeoBoardTest, ARodeoPostsOnlyTheDeliveredPalletsAndItsBoardIsOnlyOpened) {
  // The player is signed in before the run, so that the finish has a games service to post its
  // score to.
  Begin("r_1", [] {
    Player().progress.ChangeLevelProgress(kRodeoIdBase + 1, 3);
    App().Require<IGamesService>().SignIn({});
  });
  ASSERT_TRUE(App().Require<IGamesService>().IsSignedIn());
  DeliverAllAndFinish();
  TapWhenShown("Button_Leaderboard");
  const GamesFolder games(folder.Path());
  EXPECT_EQ(games.Scores(LeaderboardId(kPalletsBoard)).size(), 1);
  // Opening a board must not post to it, so the boards of all eight rodeo tasks stay without
  // scores and the one on screen reads as empty.
  for (int task = 1; task <= 8; ++task) EXPECT_THAT(games.Scores(LeaderboardId(RodeoBoard(task))), testing::IsEmpty());
  EXPECT_THAT(VisibleLabels(), testing::Contains(Localize("Leaderboard_Empty")));
}

}  // namespace
}  // namespace hn
