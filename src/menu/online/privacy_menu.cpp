#include "menu/online/privacy_menu.h"

#include "menu/online/consent_record.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

IConsentService& Consent() { return App().Require<IConsentService>(); }

}  // namespace

PrivacyMenu::PrivacyMenu(MenuContext& menu, DevMenu& devMenu) : _devMenu(devMenu) {
  menu.events.onGoingHome.Subscribe([this] { UpdatePrivacyButton(); });
  menu.events.onDevMenuOpened.Subscribe([this] { ShowConsentString(); });
  devMenu.actions.push_back({"ResetConsent", [this] { TestResetPlayerConsent(); }});
}

void PrivacyMenu::ShowPrivacyForm() const {
  PlayMenuClick();
  log::Info("Showing privacy options form.");
  Consent().ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
    if (error) return log::Error("Error showing privacy options form with error: {}", *error);
    Player().ads.StartAdsIfAllowed();
  });
}

void PrivacyMenu::UpdatePrivacyButton() const {
  SetShown(privacyButton, Consent().PrivacyOptions() == PrivacyOptionsRequirement::Required);
}

void PrivacyMenu::TestResetPlayerConsent() const {
  Consent().Reset();
  ShowConsentString();
}

void PrivacyMenu::ShowConsentString() const {
  _devMenu.debugConsentString->SetText(ConsentRecord(Consent()).GetPurposeConsents());
}

}  // namespace hn
