/*
 * Checks how power-ups and operator perks alter a level's pay, time limits, crashes and loot.
 * Several tests are tables: a row prepares one bonus, the level is played the same way each time,
 * and the result is compared with the row's numbers. Bonuses sit in the player's run state and in
 * the mission power-ups, outside the level itself, so a row has to clear or overwrite what the one
 * before it set.
 */
#include "support/level_play_test.h"

namespace hn {
namespace {

using LevelPerksTest = LevelPlayTest;

// Returns a reference, so assigning through it changes the bonuses of the current run.
OperatorBonuses& Perks() { return Player().run.bonuses; }

// Wipes the player's data and then resets each power-up by index, so that a bonus from the
// previous row cannot add to the next.
void StartAfresh() {
  Player().save.DeleteUserData();
  for (int index = 0; index < kPowerUpCount; ++index) Missions().powerUps.ActivatePowerUp(index, "0");
}

TEST_F(LevelPerksTest, PowerUpsAndPerksChangeWhatALevelAllowsAndPays) {
  struct Effects {
    // What a plain win of level 1 on easy yields with one letter picked up. Rows name only the
    // fields they change; hardLimit is the gain over the first row, not the limit itself.
    int cash = 938, xp = 10, letters = 1, hardLimit = 0;
    bool operator==(const Effects&) const = default;
  };
  // Doubling 938 gives 1876. The operator's cash bonus is a fraction, so 0.5 gives 1407, while the
  // xp bonus is a percentage, so 50 turns 10 into 15.
  const struct {
    const char* name;
    void (*prepare)();
    Effects effects;
  } cases[] = {
      {"nothing", [] {}, {}},
      {"double cash", [] { Activate(POWERUP_DOUBLE_CASH); }, {.cash = 1876}},
      {"double letters", [] { Activate(POWERUP_DOUBLE_LETTERS); }, {.letters = 2}},
      {"double xp", [] { Activate(POWERUP_DOUBLE_XP); }, {.xp = 20}},
      {"extra time", [] { Activate(POWERUP_EXTRA_TIME); }, {.hardLimit = 10}},
      {"operator's cash", [] { Perks()._operatorBonus_cash = 0.5f; }, {.cash = 1407}},
      {"operator's xp", [] { Perks()._operatorBonus_xp = 50; }, {.xp = 15}},
      {"alphabet savvy, a title only", [] { Perks()._alphabeticSavvy = true; }, {}},
      {"time advantaged", [] { Perks()._timeAdvantaged = true; }, {.hardLimit = 5}},
      {"overtime trained", [] { Perks()._overtimeTrained = true; }, {.hardLimit = 10}},
  };
  std::optional<float> plainLimit;
  for (const auto& c : cases) {
    Begin("1", [&] {
      StartAfresh();
      SetSetting(SETTING_DIFFICULTY, static_cast<int>(Difficulty::Easy));
      c.prepare();
    });
    const float limit = Hud().level.Limits().hardTime;
    // Only the first pass sets the baseline, so the row without bonuses has to stay first.
    plainLimit = plainLimit.value_or(limit);
    Hud().CollectLetters("F");
    DeliverAllAndFinish();
    const Wallet& wallet = Player().wallet;
    EXPECT_EQ((Effects{wallet.playerCash, wallet.playerExperience, wallet.playerLetters,
                       static_cast<int>(limit - *plainLimit)}),
              c.effects)
        << c.name;
  }
}

TEST_F(LevelPerksTest, OnlyAMagnetFetchesALetterThatTheTruckPassesBy) {
  const struct {
    const char* name;
    void (*prepare)();
    int letters;
  } cases[] = {{"nothing", [] {}, 0},
               {"power-up", [] { Activate(POWERUP_MAGNET); }, 1},
               {"operator", [] { Perks()._magnet = true; }, 1},
               {"alphabet savvy", [] { Perks()._alphabeticSavvy = true; }, 0}};
  for (const auto& c : cases) {
    Begin("1", [&] {
      StartAfresh();
      c.prepare();
    });
    // The letter is placed beside the truck, in the truck's own coordinates, and the truck is not
    // driven, so it is collected only if something pulls it in.
    Scenes().Find("Letter")->SetPosition(Truck().Owner().TransformPoint({-2.5f, 0, -1}));
    driver.Wait(2);
    EXPECT_EQ(Hud().letters.GetLettersCollected(), c.letters) << c.name;
  }
}

TEST_F(LevelPerksTest, WithNoObstaclesTheTurnThatHitAConeIsClean) {
  for (const bool cleared : {false, true}) {
    Begin("1", [&] {
      SetSetting(SETTING_CONTROLS_MODE, static_cast<int>(ControlScheme::Buttons));
      if (cleared) Activate(POWERUP_NO_OBSTACLES);
    });
    Play("hold Button_Right; hold Pedal_Forward; wait 5; release Button_Right; release Pedal_Forward");
    // The uncleared pass must crash, or the clean one would prove nothing about the cones.
    EXPECT_EQ(Hud().tally._totalCrashesCount == 0, cleared);
  }
}

TEST_F(LevelPerksTest, DoubleLootBringsExactlyOneMoreBox) {
  Begin("1", [] { Activate(POWERUP_DOUBLE_LOOT); });
  DeliverAllAndFinish();
  OpenLootBox();
  OpenLootBox();
  // A third box would stand in the way of this button.
  Await("Button_Continue");
}

TEST_F(LevelPerksTest, WhatACrashCostsDependsOnTheOperator) {
  const struct {
    OperatorBonuses perks;
    const char* penalty;
  } cases[] = {{{}, "- 50"}, {{._riskTaker = true}, "- 200"}, {{._crashProof = true}, "- 0"}};
  for (const auto& c : cases) {
    Enter("1", [&] { Perks() = c.perks; });
    Crash();  // Before the clock runs, nothing counts.
    Play("tap Button_Start; key K 0.1; wait 1.2");
    Crash();
    DeliverAllAndFinish();
    driver.Wait(1.3f);
    // The label carries the cost of one crash, 50 by default; the crash before the start must not
    // add a second.
    EXPECT_THAT(VisibleLabels(), testing::Contains(c.penalty));
  }
}

TEST_F(LevelPerksTest, ACrashStartsTheAdrenalineRushAfresh) {
  Begin("sandbox", [] { Perks()._adrenalineRush = true; });
  const float calm = Truck().stats.maxSpeed;
  Crash();
  driver.Wait(10);
  Crash();
  // This is 29 seconds after the first crash and 19 after the second. A rush ends between 19 and
  // 21 seconds, so it is still on only because the second crash restarted it.
  driver.Wait(19);
  EXPECT_GT(Truck().stats.maxSpeed, calm);
  driver.Wait(2);
  EXPECT_EQ(Truck().stats.maxSpeed, calm);
  EXPECT_FALSE(Shows("AdrenalineRush"));
}

TEST_F(LevelPerksTest, AllOrNothingStopsTheTruckUntilTheDamageIsPaid) {
  Begin("3", [] {
    Perks()._allOrNothing = true;
    Player().wallet.AddCash(1000);
  });
  driver.Tap("Button_ForksCamera");
  driver.Hold("Pedal_Reverse");
  Crash();
  // The pedal is still held here, yet the control must read false, because the crash has stopped
  // the truck.
  EXPECT_FALSE(Hud().GetControls(CONTROL_BRAKE));
  driver.Release("Pedal_Reverse");
  Await("Button_PayToContinue");
  EXPECT_FALSE(Truck()._forksCameraTransform->IsActive());
  driver.Tap("Button_PayToContinue");
  Await("Pedal_Forward");
  EXPECT_TRUE(Truck()._forksCameraTransform->IsActive());
  // The damage cost 650 of the 1000. Paying clears the current crashes but leaves the total at 1.
  EXPECT_EQ(std::tuple(Cash(), Hud().tally._currentCrashesCount, Hud().tally._totalCrashesCount),
            std::tuple(350, 0, 1));

  Crash();
  TapWhenShown("Button_PayToContinue");
  // The 350 left do not cover a second payment: the tap takes nothing and the restart is offered.
  EXPECT_EQ(Cash(), 350);
  TapWhenShown("Button_Restart");
  Await("Button_Start");
}

}  // namespace
}  // namespace hn
