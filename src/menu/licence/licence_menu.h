#pragma once

#include <array>
#include <chrono>

#include "menu/dev_menu.h"
#include "menu/licence/mission.h"
#include "menu/menu_counters.h"

namespace hn {

/// The licence screen's missions, and their badge on the home screen.
class LicenceMenu {
public:
  struct View {
    /// The screen's two pages.
    Handle<Object> _TasksWidget;
    Handle<Object> _TokenShopWidget;

    std::array<Handle<Mission>, kDailySlotCount> _dailyMissions;
    Handle<Mission> _weeklyMission;
    Handle<Label> dailyTimeLeft;
    Handle<Label> weeklyTimeLeft;
    /// The banner that drops in on a claim.
    Handle<Object> _taskCompletedWidget;

    // On the home screen.
    Handle<Object> _newTaskAvailablePopup;
    /// By the number of missions that remain, 0 to 6.
    Objects _activeMissionsIcons;
  } view;

  LicenceMenu(MenuContext& menu, MenuCounters& counters, DevMenu& devMenu);

  void LicenseScreen();
  /// Loads the missions, with new ones where they are due, and fills the six rows.
  void SetupMissions();

  /// The button's name is the slot. Both pay only for a mission that is completed and unclaimed.
  void ClaimDailyMissionReward(const Object& button);
  void ClaimWeeklyMissionReward();

private:
  void CheckForExpiredMission();
  void ShowTimeLeft() const;
  void UpdateActiveMissionsIcon() const;
  /// Once the screen has been seen, the home screen no longer points to it for the rest of the run.
  void HideNewTaskPopup() const;
  void Pay(TokenReward reward);
  void TweenTaskCompletedWidgetIn() const;
  void TweenTaskCompletedWidgetOut() const;
  void HideTaskCompletedWidget() const;

  MenuContext& _menu;
  MenuCounters& _counters;
  std::chrono::local_seconds _dailyExpireTime;
  std::chrono::local_seconds _weeklyExpireTime;
};

}  // namespace hn
