/*
 * Runs the cloud buttons of the menu and shows how each action goes. An action puts the buttons on
 * stand-by and a busy text on a label, then waits for the cloud's callbacks, which end in a toast
 * on success or in an error on that same label. Callbacks that touch the menu are wrapped, so that
 * they do nothing once its host is gone. Uploading and downloading sign in first, while
 * synchronising leaves that to the cloud's own call.
 */
#include "menu/online/cloud_menu.h"

#include "engine/ui/localization.h"
#include "engine/ui/prepared_tween.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr float kToastSeconds = 2;

}  // namespace

CloudMenu::CloudMenu(MenuContext& menu) : _host(menu.host) {
  // Arriving at home or in the settings clears what an earlier action left on the label. The
  // subscriptions hold this object, so it must outlive the events' last call.
  for (Event<>* opened : {&menu.events.onGoingHome, &menu.events.onSettingsOpened}) {
    opened->Subscribe([this] {
      HideCloudBusy();
      RefreshCloudUI();
    });
  }
}

void CloudMenu::RefreshCloudUI() const {
  const CloudConnection& cloud = Cloud().connection;
  const bool ready = cloud.AvailabilityState() == CloudAvailabilityState::Ready;
  SetShown(view.cloudWarningPanel, !ready);
  // When the cloud is ready, the look of the buttons is left as it is.
  if (ready) return;
  view.cloudWarningText->SetText(cloud.GetCloudAvailabilityMessage());
  SetSyncButtonActive(false);
}

void CloudMenu::OnSyncButtonPressed() {
  PlayMenuClick();
  ShowCloudBusy("Cloud_Syncing");
  // The error text is only kept here, and shown when the result arrives, so it has to come before
  // the result to be seen. Its callback touches nothing of the menu and needs no wrapping.
  const auto error = std::make_shared<std::string>();
  Cloud().sync.InitializeAuthenticateAndSync(
      WhileOpen([this, error](const CloudSyncResult& result) { ShowSyncResult(result, *error); }),
      [error](const std::string& text) { *error = text; });
}

void CloudMenu::OnSaveToCloudButtonPressed() {
  // The click is played inside the sign-in step, for this button and for the confirmed download
  // alike.
  SignInThen("Cloud_Connecting", [this] {
    Cloud().SaveCurrentLocalToCloud(WhileOpen([this] {
                                      RefreshUiAfterCloudAction(false);
                                      ShowCloudToast("Cloud_ProgressSaved");
                                    }),
                                    WhileOpen([this](const std::string& error) { ShowCloudError(error); }));
  });
}

void CloudMenu::OnLoadFromCloudButtonPressed() const {
  PlayMenuClick();
  ShowCloudConfirmLoadPopup();
}

void CloudMenu::OnLoadFromCloud_Yes() {
  HideCloudConfirmLoadPopup();
  SignInThen("Cloud_LoadingFromCloud", [this] {
    // The load itself has the menu rebuilt.
    Cloud().LoadCloudIntoLocal(WhileOpen([this] {
                                 RefreshUiAfterCloudAction(false);
                                 ShowCloudToast("Cloud_ProgressLoaded");
                               }),
                               WhileOpen([this](const std::string& error) { ShowCloudError(error); }));
  });
}

void CloudMenu::OnLoadFromCloud_No() const {
  PlayMenuClick();
  HideCloudConfirmLoadPopup();
}

void CloudMenu::SignInThen(const char* busyKey, std::function<void()> next) {
  PlayMenuClick();
  ShowCloudBusy(busyKey);
  // When the sign-in fails, the next step is dropped and the service's message is shown. The next
  // step wraps its own callbacks again, since the menu may be left during that second wait.
  Cloud().connection.InitializeAndAuthenticate(WhileOpen(
      [this, next](bool success, const std::string& message) { success ? next() : ShowCloudError(message); }));
}

void CloudMenu::ShowSyncResult(const CloudSyncResult& result, const std::string& error) const {
  log::Info("SYNC UI RESULT: action={} message={}", ToString(result.Action), result.Message);
  // A failed action gets the general text, even if a more exact error was collected.
  if (result.Action == CloudSyncAction::Failed) return ShowCloudError(Localize("Cloud_SyncFailed"));
  // The local save was kept for want of an answer, which is not the same as being up to date.
  if (!error.empty()) return ShowCloudError(error);

  // An upload without an error refreshes the cloud's part alone and says that progress was saved.
  // Only a download rebuilds the whole menu.
  const bool downloaded = result.Action == CloudSyncAction::DownloadedCloudToLocal;
  RefreshUiAfterCloudAction(downloaded);
  if (downloaded) return ShowCloudToast("Cloud_ProgressLoaded");
  ShowCloudToast(result.Action == CloudSyncAction::UploadedLocalToCloud ? "Cloud_ProgressSaved"
                                                                        : "Cloud_ProgressUpToDate");
}

void CloudMenu::RefreshUiAfterCloudAction(bool dataChanged) const {
  HideCloudBusy();
  RefreshCloudUI();
  // Comes after the refresh, which may have put the buttons on stand-by, so the ready look wins
  // after a success.
  SetSyncButtonActive(true);
  if (!dataChanged) return;
  // Brought up to date before the reload is announced, so that whoever listens finds it already
  // settled.
  Player().wallet.SetPreviousExperienceAfterUpdate();
  Player().OnPlayerDataReloaded();
}

void CloudMenu::ShowCloudConfirmLoadPopup() const { Show(view._loadConfirmationPopup); }

void CloudMenu::HideCloudConfirmLoadPopup() const { Hide(view._loadConfirmationPopup); }

void CloudMenu::SetSyncButtonActive(bool active) const {
  SetAllShown(view._syncReadyButtons, active);
  SetAllShown(view._syncNotReadyButtons, !active);
}

void CloudMenu::ShowCloudBusy(const char* key) const {
  SetSyncButtonActive(false);
  view._cloudBusyLabel->SetKey(key);
  // The label may still have the colour of an earlier error.
  view._cloudBusyLabel->color = view.busyColor;
  view._cloudBusyLabel->Owner().SetActive(true);
}

void CloudMenu::HideCloudBusy() const { view._cloudBusyLabel->Owner().SetActive(false); }

void CloudMenu::ShowCloudError(const std::string& text) const {
  // An error arrives as finished text, while the busy label is given a key.
  view._cloudBusyLabel->SetText(text);
  view._cloudBusyLabel->color = view.errorColor;
  view._cloudBusyLabel->Owner().SetActive(true);
}

void CloudMenu::ShowCloudToast(const char* key) const {
  view._cloudToastLabel->SetKey(key);
  Show(view._cloudToast);
  // A hiding tween left from the previous toast would work against the new one.
  RewindTweens("CloudToast_Hide");
  RestartTweens("CloudToast_Show");
  // Each toast gets its full two seconds: if a second one comes 1.5 seconds after the first, the
  // hide due at 2 is dropped and a new one follows at 3.5.
  _host.CancelCall("HideCloudToast");
  _host.CallLater("HideCloudToast", kToastSeconds, [] { RestartTweens("CloudToast_Hide"); });
}

}  // namespace hn
