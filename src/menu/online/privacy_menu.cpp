/*
 * Shows the privacy button only while the consent service reports the privacy options as required,
 * checked again each time the menu goes home. Opening the form first sends a talking guide away
 * and goes home. The developer menu gets the stored purpose consents as text, refreshed when it
 * opens and after its reset action.
 */
#include "menu/online/privacy_menu.h"

#include "menu/online/consent_record.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

IConsentService& Consent() { return App().Require<IConsentService>(); }

}  // namespace

PrivacyMenu::PrivacyMenu(MenuContext& menu, DevMenu& devMenu, MenuGuide& guide, HomeMenu& home)
    : _devMenu(devMenu), _guide(guide), _home(home) {
  // These callbacks hold this, so the object must stay where it is for as long as the menu can
  // raise them.
  menu.events.onGoingHome.Subscribe([this] { UpdatePrivacyButton(); });
  menu.events.onDevMenuOpened.Subscribe([this] { ShowConsentString(); });
  devMenu.actions.push_back({"ResetConsent", [this] { TestResetPlayerConsent(); }});
}

void PrivacyMenu::ShowPrivacyForm() const {
  PlayMenuClick();
  // The form would cover the guide mid-sentence, and leave the question waiting behind it.
  if (_guide.IsTalking()) {
    _guide.TweenTalkingManagerOut();
    _home.Home(false);
  }
  log::Info("Showing privacy options form.");
  Consent().ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
    if (error) log::Error("Error showing privacy options form with error: {}", *error);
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
