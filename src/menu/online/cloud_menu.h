#pragma once

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "menu/menu_context.h"

namespace hn {

struct CloudSyncResult;

/// The state of the cloud save, and the buttons that synchronise, upload and download. An error stays on show until
/// the next action or the next visit; the buttons keep their stand-by look until an action succeeds, and can still be
/// tapped to try again.
class CloudMenu {
public:
  struct View {
    Handle<Object> cloudWarningPanel;
    Handle<Label> cloudWarningText;
    /// The two looks of the three buttons.
    Objects _syncReadyButtons;
    Objects _syncNotReadyButtons;
    /// Says what is going on, or what went wrong.
    Handle<Label> _cloudBusyLabel;
    Color busyColor;
    Color errorColor;
    Handle<Object> _cloudToast;
    Handle<Label> _cloudToastLabel;
    Handle<Object> _loadConfirmationPopup;
  } view;

  explicit CloudMenu(MenuContext& menu);

  void RefreshCloudUI() const;

  void OnSyncButtonPressed();
  void OnSaveToCloudButtonPressed();
  void OnLoadFromCloudButtonPressed() const;
  void OnLoadFromCloud_Yes();
  void OnLoadFromCloud_No() const;

private:
  /// An answer may come after the menu has been left.
  template <typename Callback>
  auto WhileOpen(Callback callback) const {
    return [host = Handle<Component>(_host), callback](const auto&... arguments) {
      if (host) callback(arguments...);
    };
  }

  void SignInThen(const char* busyKey, std::function<void()> next);
  void ShowSyncResult(const CloudSyncResult& result, const std::string& error) const;
  /// `dataChanged`: a download that the player data has not announced, so the whole menu is rebuilt here.
  void RefreshUiAfterCloudAction(bool dataChanged) const;
  void ShowCloudConfirmLoadPopup() const;
  void HideCloudConfirmLoadPopup() const;
  void SetSyncButtonActive(bool active) const;
  void ShowCloudBusy(const char* key) const;
  void HideCloudBusy() const;
  void ShowCloudError(const std::string& text) const;
  void ShowCloudToast(const char* key) const;

  Component& _host;
};

}  // namespace hn
