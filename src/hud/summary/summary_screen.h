#pragma once

#include "hud/challenges/challenge_list.h"
#include "hud/level/level_clock.h"
#include "hud/summary/loot_box.h"
#include "hud/summary/score_card.h"
#include "hud/summary/summary_cash.h"

namespace hn {

/// Shows a level's result: the page that fits the kind of level, the loot box if one is due, and then the buttons.
class SummaryScreen {
public:
  struct TrainingPage {
    Handle<Object> root;
    Handle<Label> title;
    Handle<Label> objective;
    Handle<Label> experience;
    Handle<Object> passed;
    Handle<Object> failed;
  };

  struct Buttons {
    Handle<Object> _summaryButtonsGrid;
    Handle<Object> back;
    Handle<Object> mainMenu;
    Handle<Object> restart;
    Handle<Object> leaderboard;
    Handle<WatchRewardedAdButton> _clearCrashesAdButton;
    Handle<Object> next;
    Handle<Object> retry;  ///< The restart, in the place of a next level that there is not.
  };

  struct View {
    Handle<Object> _levelSummaryScreenRoot;
    Handle<Object> summaryMovable;
    Handle<Object> _levelSummaryScreen;
    Handle<Label> levelName;
    Handle<Label> time;
    Handle<Label> summaryExperienceGained;
    Handle<Label> summaryLettersEarned;
    Handle<Object> lettersReward;
    Handle<Object> _lootPalletSummary;
    Handle<Object> summaryChallengesScreen;
    ChallengeList challenges;
    TrainingPage _levelSummaryScreenTraining;
    Handle<Object> _failScreen;
    Handle<Label> failReason;
    Buttons buttons;
  } view;

  ScoreCard score;

  SummaryScreen(Component& host, const ActiveLevel& level, SummaryCash& cash, LootBox& lootBox)
      : _host(host), _level(level), _cash(cash), _lootBox(lootBox) {}

  /// A second call starts it afresh.
  void Show(const LevelOutcome& outcome, const SummaryResult& result, bool hasNextLevel);
  void Hide() const { view._levelSummaryScreenRoot->SetActive(false); }
  /// Keeps the looks of the ad buttons up to date.
  void Update() const;

  /// Slides the challenges in. False when they are already there or this summary has none.
  bool TurnPage();
  void GoBackOnSummary();
  void ShowRodeoLeaderboard() const;

private:
  void PrepareSummaryBeforeShowing(const LevelOutcome& outcome, const SummaryResult& result);
  void PrepareMainPage(const LevelOutcome& outcome, const SummaryResult& result) const;
  void PrepareTrainingPage(const LevelOutcome& outcome, const SummaryResult& result) const;
  void PrepareButtons(const LevelOutcome& outcome, bool hasNextLevel) const;
  Routine PlaySummaryVisualSequence(LevelOutcome outcome, SummaryResult result);
  bool IsOnSecondPage() const;

  Component& _host;
  const ActiveLevel& _level;
  SummaryCash& _cash;
  LootBox& _lootBox;
  RoutineHandle _sequence;
};

}  // namespace hn
