/*
 * Plays a new player's first session, from an empty save through the tutorial and the first level
 * to the rewards, and checks both what the player keeps and which analytics events were logged. A
 * second test walks through the tutorial's cues and watches the guide, his dialogue window and the
 * locked controls. Both work through on-screen buttons, waiting for each to appear, and read the
 * state from Player() and Hud().
 */
#include "support/level_play_test.h"

namespace hn {
namespace {

using FirstDayTest = LevelPlayTest;

// One value per item, placed at its id, so two snapshots can be compared as a whole.
std::vector<int> Unlocks() {
  std::vector<int> values;
  for (int id = 0; id < kItemIdCount; ++id) values.push_back(Player().items.GetItemUnlockData(id));
  return values;
}

// Keeps the lines that begin with the analytics mark and returns them without it, in the order
// they were logged.
std::vector<std::string> EventsIn(const log::Capture& log) {
  constexpr std::string_view kMark = "[Analytics CALL] ";
  std::vector<std::string> events;
  for (const std::string& line : log.lines) {
    if (line.starts_with(kMark)) events.push_back(line.substr(kMark.size()));
  }
  return events;
}

TEST_F(FirstDayTest, FromAnEmptyFolderThroughTheTutorialToThreeStarsLootAndDoubleCash) {
  // The capture has to exist before the launch, or the first tutorial events would be missed.
  const log::Capture log;
  driver.Launch();
  TapWhenShown("Button_UseWheel");
  Play("autopilot");
  TapWhenShown("Button_Continue");
  Await("Button_Start");
  Play("autopilot");

  // A loot box may give cash or an item, so both are noted beforehand and a change in either is
  // enough.
  const auto itemsBeforeLoot = Unlocks();
  const int cashBeforeLoot = Cash();
  OpenLootBox();
  EXPECT_TRUE(Cash() > cashBeforeLoot || Unlocks() != itemsBeforeLoot);

  // The expected total is worked out before the advertisement is taken and compared only once the
  // next level is open, which also shows that the doubled cash was kept.
  const int doubled = Cash() + 938 + Hud().challenges._cashEarnedForChallenges;
  AwaitAd();
  TapWhenShown("Button_DoubleCash");
  TapWhenShown("Button_CollectAdReward");
  Await("Button_Continue");
  const auto items = Unlocks();
  // The events are copied before the second level is entered, so that its start does not join the
  // list.
  std::vector<std::string> funnel = EventsIn(log);

  Enter("2");
  EXPECT_EQ(Player().progress.GetLevelProgress(0), 1);
  EXPECT_EQ(Player().progress.GetLevelProgress(1), 3);
  EXPECT_EQ(Cash(), doubled);
  EXPECT_EQ(Player().wallet.playerExperience, 1 + 10);
  EXPECT_EQ(Unlocks(), items);

  // Other kinds of events are dropped. What remains must match in number and order, including the
  // two level_progress entries in a row.
  std::erase_if(funnel,
                [](const std::string& name) { return !name.starts_with("tutorial_") && !name.starts_with("level_"); });
  EXPECT_THAT(funnel, testing::ElementsAre(
                          "tutorial_level_start", "tutorial_welcome_scheduled", "tutorial_welcome_showpopup_called",
                          "tutorial_welcome_seen", "tutorial_controls_unlocked", "tutorial_basic_controls_seen",
                          "tutorial_first_input", "tutorial_lift_forks_seen", "tutorial_pallet_picked",
                          "tutorial_pallet_delivered", "tutorial_level_complete", "tutorial_summary_seen",
                          "tutorial_continue_to_level_1_clicked", "level_start", "level_first_input", "level_progress",
                          "level_progress", "level_complete"));
}

TEST_F(FirstDayTest, TheCuesOnTheWayOpenTheGuidesNotesAndCloseThemAgain) {
  Enter("tutorial");
  TapWhenShown("Button_UseButtons");
  TapWhenShown("Button_SoundOn");
  Await("Pedal_Forward");
  const TutorialGuide& guide = Hud().tutorial.guide;
  // Finds a dialogue by the key of one of its labels, not by its text, so the result does not
  // depend on the language. Only dialogues that are visible through all their parents count.
  const auto shown = [&](const char* key) {
    return std::ranges::any_of(guide.view._talkingManager->_dialogues, [&](const Handle<Object>& dialogue) {
      const auto labels = dialogue->GetAllInChildren<Label>();
      return dialogue->IsActiveInHierarchy() &&
             std::ranges::any_of(labels, [&](const Label* label) { return label->Key() == key; });
    });
  };

  // The first cue is met on the way up the hall; the guide stays out, and his window with him.
  driver.Hold("Pedal_Forward");
  // Without the cue the rest of the test would have no popup to work on, so a timeout ends it
  // here.
  ASSERT_TRUE(driver.WaitUntil([&] { return Shows("Button_GotIt"); }));
  driver.Release("Pedal_Forward");
  EXPECT_TRUE(shown("Tutorial_Turn"));
  EXPECT_FALSE(guide.view._talkingManagerDialogueWindow->IsActive());
  EXPECT_EQ(guide.view._talkingManagerModel->LocalPosition(), TutorialGuide::kOffStage);
  // The popup locks the controls while it waits. After the tap below, the popup, the gamepad's
  // temporary block and the talking manager must all be gone within half a second.
  EXPECT_TRUE(Hud().controls._controlsLocked);

  TapWhenShown("Button_GotIt");
  driver.Wait(0.5f);
  EXPECT_FALSE(Hud().IsPopupUp());
  EXPECT_FALSE(Hud().gamepad._joystickControlsTempDisabled);
  EXPECT_FALSE(guide.view._talkingManager->Owner().IsActive());

  // The pallet's cue brings him on, with the fork buttons.
  Hud().ShowPopup(2);
  // The popup is opened directly, without driving on to the pallet. The wait gives the guide time
  // to move from his off-stage to his on-stage position.
  driver.Wait(0.5f);
  EXPECT_TRUE(shown("Tutorial_Lift"));
  EXPECT_EQ(guide.view._talkingManagerModel->LocalPosition(), TutorialGuide::kOnStage);
  EXPECT_TRUE(Hud().panel.view.groups[CTRL_FORK_UPDOWN].front()->IsActiveInHierarchy());
}

}  // namespace
}  // namespace hn
