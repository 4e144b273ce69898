#pragma once

#include <map>

#include "menu/lists/level_panel.h"
#include "menu/menu_context.h"
#include "menu/menu_music.h"
#include "player/player_settings.h"

namespace hn {

/// The settings screen. A change holds at once, and is saved on the way home.
class SettingsMenu {
public:
  struct View {
    Objects _settingsPages;
    /// One a page.
    MenuButtons pageTabs;
    /// What each setting is at.
    std::map<PlayerSetting, Handle<Label>> valueLabels;
    Handle<Object> deleteQuestion;
    Handle<Label> patchNotesHeader;
  } view;

  bool _settingsAreDirty = false;
  /// The player data has gone back to a new save.
  Event<> onDataRemoved;

  /// The panels show the difficulty too.
  SettingsMenu(MenuContext& menu, MenuMusic& music, std::vector<const LevelPanel*> panels)
      : _menu(menu), _music(music), _panels(std::move(panels)) {}

  void SettingsScreen();
  void SettingsNextPage() { ShowPage(_page + 1); }
  void SettingsPreviousPage() { ShowPage(_page - 1); }
  void ShowPage(int page);

  /// One press of a setting's right (+1) or left (-1) arrow.
  void Step(PlayerSetting setting, int direction);

  void AskToRemoveUserData() const;
  void KeepUserData() const;
  void RemoveUserData();

  /// Fills every label. A stored gamepad scheme becomes the wheel when there is no gamepad.
  void SetupSettingsScreen();

  // These put the stored values into effect.
  void SetDifficultyAndQualityInSettings() const;
  void SetCurrentLanguageInGame();
  void SetQualityAtStart() const;

private:
  void ShowValue(PlayerSetting setting) const;
  void SetupPatchNotesNumber() const;
  void SelectPage(int page);

  MenuContext& _menu;
  MenuMusic& _music;
  std::vector<const LevelPanel*> _panels;
  int _page = 0;
  int _currentLanguage = 0;
};

}  // namespace hn
