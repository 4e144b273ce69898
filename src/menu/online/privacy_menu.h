#pragma once

#include "menu/dev_menu.h"
#include "menu/home/home_menu.h"
#include "menu/menu_context.h"
#include "menu/prompts/guide.h"

namespace hn {

/// The home screen's privacy button, and the developer menu's view of the stored consent.
class PrivacyMenu {
public:
  Handle<Object> privacyButton;

  PrivacyMenu(MenuContext& menu, DevMenu& devMenu, MenuGuide& guide, HomeMenu& home);

  void ShowPrivacyForm() const;

private:
  void UpdatePrivacyButton() const;
  void TestResetPlayerConsent() const;
  void ShowConsentString() const;

  DevMenu& _devMenu;
  MenuGuide& _guide;
  HomeMenu& _home;
};

}  // namespace hn
