/*
 * Takes the game from the loading screen to its first real screen. The cloud is given a limited
 * time to answer, and only then is the player's data read, as a download may have replaced it. A
 * new player is sent straight to the tutorial level; others get the introduction or the refreshed
 * menu, opened at the place their last run asked for. The state of the wait is shared with the
 * cloud's callbacks, which keep it alive beyond the routine.
 */
#include "menu/menu_startup.h"

#include "core/texts.h"
#include "engine/ui/localization.h"
#include "player/analytics.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/mobile_notifications.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr float kCloudTimeout = 8;
constexpr int kPalletReminderMinutes = 60;

/// Shared with the cloud manager, which may answer after the menu has moved on or is gone.
struct StartupSync {
  bool finished = false;
  bool abandoned = false;
  std::optional<CloudSyncResult> result;
};

void BeginSync(const std::shared_ptr<StartupSync>& sync) {
  CloudSaveManager* cloud = CloudSaveManager::Instance();
  // Without a cloud manager the wait is over before it starts.
  sync->finished = !cloud;
  if (!cloud) return;
  cloud->sync.TryStartupSyncOnce(
      [sync](const CloudSyncResult& result) {
        sync->result = result;
        sync->finished = true;
        // A download that comes after the wait has the player data announced again, because the
        // menu may already show the old save. One that comes in time needs no announcement, as the
        // menu is yet to be filled.
        if (sync->abandoned && result.Action == CloudSyncAction::DownloadedCloudToLocal)
          Player().OnPlayerDataReloaded();
      },
      [sync](const std::string& message) {
        log::Warn("Startup sync issue: {}", message);
        sync->finished = true;
      });
}

}  // namespace

void MenuStartup::ShowLoadingScreenAtCreation() {
  ShowOnly(view._boxesContainer, App().random.Range(0, static_cast<int>(view._boxesContainer.size())));
  Show(_menu.screens.view._menuBG);
  Show(_menu.screens.view._LoadingScreen);
}

Routine MenuStartup::ResolveAdroidStartupFlow() {
  view.SyncingLabelOnLoadingScreen->SetKey("Cloud_Syncing");
  view.SyncingLabelOnLoadingScreen->Owner().SetActive(true);
  co_await WaitForCloud();
  view.SyncingLabelOnLoadingScreen->Owner().SetActive(false);

  // Fetched after the wait, so that the choice below rests on the save that the synchronisation
  // left.
  RunState& run = Player().run;
  log::Info("_GoToTutorialFirst = {}", BoolText(run._GoToTutorialFirst()));
  Player().ads.InitializeAdsAndConsentIfNeeded();
  if (run._GoToTutorialFirst()) {
    run.RemoveJustCreatedSaveFlag();
    SendPalletNotification();
    _with.launcher.StartTutorialLevelWithoutMenu();
  } else {
    StartNormalMenuFlow();
  }
}

Routine MenuStartup::WaitForCloud() {
  log::Warn("Startup sync START");
  const auto sync = std::make_shared<StartupSync>();
  BeginSync(sync);
  // The wait ends at the first answer, be it a result or an error, or once the frames' times add
  // up to the limit.
  for (float waited = 0; !sync->finished && waited < kCloudTimeout;) {
    waited += Time().realDelta;
    co_await NextFrame();
  }
  sync->abandoned = true;
  if (!sync->finished) log::Warn("Android startup sync timed out. Proceeding with local save.");
  // There is no result after a timeout, after an error alone, or without a cloud manager.
  log::Info("ResolveStartupFlow result: {}", sync->result ? sync->result->ToString() : "null");
}

void MenuStartup::StartNormalMenuFlow() {
  RunState& run = Player().run;
  // The introduction takes over before anything is refreshed, and the loading screen is left for
  // it to deal with.
  if (run._StartTutorialInMenu()) return _with.introduction.StartTutorialInMenu();

  // The refresh takes all progress for seen, but what the last levels earned is yet to be announced.
  const Announcements::Record announced = Announcements::Recorded();
  // Set before the refresh, so that a count of cash and letters that it starts makes no sound.
  _with.counters.turboUpdatingMoney = true;
  try {
    _with.refreshAll();
  } catch (const std::exception& error) {
    log::Error("RefreshAllFromPlayerData failed: {}", error.what());
    // A failed refresh still lets the player in, but at home and not at a list.
    run._goToLevelSelection = kReturnHome;
  }
  // Put back after a failed refresh too, and before the announcements below look for news.
  Announcements::SetRecord(announced);

  Hide(_menu.screens.view._LoadingScreen);
  _with.music.FadeIn(_menu.options.menuMusicFadeSeconds);
  _with.navigation.Open(PlaceForReturnCode(run._goToLevelSelection));
  Player().wallet.SetPreviousExperienceAfterUpdate();

  // The question and the announcements exclude each other: when the question is due, nothing is
  // announced in this pass.
  if (GuideQuestions::IsRateQuestionDue()) {
    run.levelsPlayedThisSession = 0;
    _with.questions.ShowAppRateQuestion();
  } else {
    _with.announcements.AnnounceWhatIsNew();
  }
  HNAnalytics::Log("main_menu_seen");
}

void MenuStartup::SendPalletNotification() const {
  mobileNotifications* notifications = _menu.screens.view.notifications;
  if (!notifications) return;
  // The texts are looked up at booking, so the reminder keeps the language set at that moment.
  notifications->SendNotification(Localize("HeyComeBackLabel"), Localize("LootPalletIsReadyToCollectLabel"),
                                  kPalletReminderMinutes, mobileNotifications::_idPallet);
}

}  // namespace hn
