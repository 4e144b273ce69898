/*
 * Shows the daily and weekly missions, pays their rewards and counts down to the next reset.
 * SetupMissions() is the one refresh: it brings the manager up to date, reads the two reset times
 * and fills the rows. It runs on going home, on opening the screen, after a claim and when a reset
 * time has passed, which the tick checks while the screen is shown. A paid claim ends with a
 * banner that slides in, waits and slides out.
 */
#include "menu/licence/licence_menu.h"

#include "core/texts.h"
#include "engine/tween/tween.h"
#include "engine/ui/localization.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"
#include "services/local_time.h"

namespace hn {
namespace {

using namespace std::chrono;

constexpr Vec3 kBannerAbove{0, 300, 0};
constexpr float kBannerSeconds = 0.2f;
/// From the claim until the banner leaves.
constexpr float kBannerShownSeconds = 1.5f;

// The row is made available first and a later stage is laid over that, so the same row can be
// filled again with a new status.
void Fill(const Mission& row, const MissionTask& task, int status, int done) {
  row.MakeAvailable(DescribeMission(task, status, done));
  if (status == kMissionCompleted) row.MakeCompleted();
  if (status == kMissionClaimed) row.MakeClaimed();
}

std::string TimeLeftText(local_seconds reset) {
  // A time already passed counts as zero, and a started minute as a whole one. With 50 h 30 min
  // left the text gets 2 days and 2 hours; with 47 h 30 min it gets 47 hours and 30 minutes.
  const minutes left = ceil<minutes>(std::max(reset - LocalNow(), 0s));
  if (left >= days{2}) return Localize("Mission_NewInDays", left / days{1}, left % days{1} / 1h);
  return Localize("Mission_NewInHours", left / 1h, left % 1h / 1min);
}

/// One step on the one daily mission that the button names; the fifth follows the other four by itself.
void TestIncreaseDailyMission(int slot) { Missions().ChangeDailyMissionStatus(slot, 1); }

void TestIncreaseWeeklyMission() { Missions().ChangeWeeklyMissionStatus(1); }

}  // namespace

LicenceMenu::LicenceMenu(MenuContext& menu, MenuCounters& counters, DevMenu& devMenu)
    : _menu(menu), _counters(counters) {
  menu.events.onTick.Subscribe([this] { CheckForExpiredMission(); });
  // The missions are set up before the icon, which counts those remaining.
  menu.events.onGoingHome.Subscribe([this] {
    SetupMissions();
    UpdateActiveMissionsIcon();
  });
  // Button names start at one, so slot 0 is "AdvanceDaily1".
  for (int slot = 0; slot < kAllDailySlot; ++slot) {
    devMenu.actions.push_back({"AdvanceDaily" + std::to_string(slot + 1), [slot] { TestIncreaseDailyMission(slot); }});
  }
  devMenu.actions.push_back({"AdvanceWeekly", TestIncreaseWeeklyMission});
}

void LicenceMenu::LicenseScreen() {
  PlayMenuClick();
  _menu.screens.Open(_menu.screens.view._LicenseScreen);
  SetupMissions();
  Show(view._TasksWidget);
  Hide(view._TokenShopWidget);
  HideNewTaskPopup();
}

void LicenceMenu::HideNewTaskPopup() const {
  // From here on UpdateActiveMissionsIcon() keeps the popup hidden.
  Player().run._visitedLicenseScreenThisSession = true;
  Hide(view._newTaskAvailablePopup);
}

void LicenceMenu::SetupMissions() {
  MissionManager& missions = Missions();
  missions.InitializeMissions();
  _counters.UpdateOperatorTokenCount();
  // A time that cannot be parsed becomes the latest possible one, so it does not count as expired
  // and cause a set-up on each tick.
  _dailyExpireTime = ParseDateTime(missions.dailyMissionResetTime).value_or(local_seconds::max());
  _weeklyExpireTime = ParseDateTime(missions.weeklyMissionResetTime).value_or(local_seconds::max());
  ShowTimeLeft();

  const int claimed = missions.DailyMissionsCompletedCount();
  // Done before the rows are filled, so the row for the whole set shows it at once. That row takes
  // this count as its progress, while the others derive theirs from their status.
  if (claimed == kDailySlotCount - 1) missions.CompleteDailyMission(kAllDailySlot);
  for (int slot = 0; slot < kDailySlotCount; ++slot) {
    const int status = missions.GetCurrentDailyMissionStatus(slot);
    Fill(*view._dailyMissions[slot], missions.currentDailyMissionsDataTable[slot], status,
         slot == kAllDailySlot ? claimed : MissionProgress(status));
  }
  const int status = missions.GetCurrentWeeklyMissionStatus();
  Fill(*view._weeklyMission, missions.currentWeeklyMissionDataTable, status, MissionProgress(status));
}

void LicenceMenu::ClaimDailyMissionReward(const Object& button) {
  const int slot = NumberInName(button);
  if (Missions().GetCurrentDailyMissionStatus(slot) == kMissionCompleted) {
    Missions().ClaimDailyMission(slot);
    Pay(DailyMissionReward(slot));
  }
  // Runs even when nothing was paid, so the rows match the manager again. Claiming the last single
  // mission can thus complete the whole set straight away.
  SetupMissions();
}

void LicenceMenu::ClaimWeeklyMissionReward() {
  if (Missions().GetCurrentWeeklyMissionStatus() == kMissionCompleted) {
    Missions().ClaimWeeklyMission();
    Pay(kWeeklyMissionReward);
  }
  SetupMissions();
}

void LicenceMenu::CheckForExpiredMission() {
  if (!IsShown(_menu.screens.view._LicenseScreen)) return;
  // The earlier of the two resets is enough to set everything up again; until then only the two
  // texts change.
  LocalNow() >= std::min(_dailyExpireTime, _weeklyExpireTime) ? SetupMissions() : ShowTimeLeft();
}

void LicenceMenu::ShowTimeLeft() const {
  view.dailyTimeLeft->SetText(TimeLeftText(_dailyExpireTime));
  view.weeklyTimeLeft->SetText(TimeLeftText(_weeklyExpireTime));
}

void LicenceMenu::UpdateActiveMissionsIcon() const {
  const int remaining = Missions().MissionsRemainingCount();
  // The icons are ordered by the number of missions remaining.
  ShowOnly(view._activeMissionsIcons, remaining);
  SetShown(view._newTaskAvailablePopup, remaining > 0 && !Player().run._visitedLicenseScreenThisSession);
}

void LicenceMenu::Pay(TokenReward reward) {
  Sound().PlaySelectedSound("reward");
  if (reward.small > 0) _counters.GrantSmallOperatorToken(reward.small);
  if (reward.big > 0) _counters.GrantBigOperatorToken(reward.big);
  TweenTaskCompletedWidgetIn();
}

void LicenceMenu::TweenTaskCompletedWidgetIn() const {
  Object& banner = *view._taskCompletedWidget;
  // A second claim may come while the banner is still out, and the old sequence would pull it away
  // too early.
  StopTweens(banner);
  banner.SetLocalPosition(kBannerAbove);
  banner.SetActive(true);
  // The banner is in after 0.2 s, waits 1.3 s and starts to leave at 1.5 s. Sliding out and a last
  // short wait take 0.3 s, so it is hidden at about 1.8 s.
  TweenSequence(banner)
      .Then(TweenLocalPosition(banner, Vec3(0), kBannerSeconds).Eased(Ease::InQuad))
      .ThenWait(kBannerShownSeconds - kBannerSeconds)
      .ThenCall([this] { TweenTaskCompletedWidgetOut(); });
}

void LicenceMenu::TweenTaskCompletedWidgetOut() const {
  Object& banner = *view._taskCompletedWidget;
  TweenSequence(banner)
      .Then(TweenLocalPosition(banner, kBannerAbove, kBannerSeconds).Eased(Ease::InQuad))
      .ThenWait(0.1f)
      .ThenCall([this] { HideTaskCompletedWidget(); });
}

void LicenceMenu::HideTaskCompletedWidget() const { Hide(view._taskCompletedWidget); }

}  // namespace hn
