#pragma once

#include <unordered_map>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "menu/menu_screens.h"
#include "menu/rules/licence_table.h"
#include "player/campaign.h"

namespace hn {

/// What this build of the game offers. The scene sets it.
struct MenuOptions {
  bool _isUsingOnlineFeatures = true;
  /// Opens every warehouse, and keeps the licensed game modes shut.
  bool _isAlpha = false;
  int _warehousesAvailable = kWarehouseCount;
  bool _rodeoGameModeAvailable = true;
  bool _trialsGameModeAvailable = true;
  float menuMusicFadeSeconds = 10;
  int _maxLevel = LicenceTable::kDefaultLevels;
};

/// The moments at which a collaborator can take part without the others knowing of it.
struct MenuEvents {
  /// The player data may be all new: at the start, after a cloud download, after deleting the save.
  Event<> onRefresh;
  /// The home screen is about to open; the screen that is being left still shows.
  Event<> onGoingHome;
  Event<> onHomeShown;
  Event<> onSettingsOpened;
  Event<> onDevMenuOpened;
  Event<> onFrame;
  /// Four times a second.
  Event<> onTick;
};

class mainMenuButton;

/// The selected look that each button was last given through it, so that a button whose look stays is left alone.
class ButtonLooks {
public:
  ButtonLooks() { _btnSelected.reserve(32); }

  /// A null button is skipped.
  void SetSelected(mainMenuButton* button, bool selected);
  /// While the menu is off its buttons are out of its hands.
  void Forget() { _btnSelected.clear(); }

private:
  std::unordered_map<const mainMenuButton*, bool> _btnSelected;
};

/// What all collaborators of the menu share.
struct MenuContext {
  explicit MenuContext(Component& menu) : host(menu), screens(menu) {}

  /// The player's.
  int LicenceLevel() const;

  /// Runs their routines and delayed calls.
  Component& host;
  MenuOptions options;
  LicenceTable licence;
  MenuScreens screens;
  MenuEvents events;
  ButtonLooks looks;
};

/// The sound that every button's handler begins with.
void PlayMenuClick();

}  // namespace hn
