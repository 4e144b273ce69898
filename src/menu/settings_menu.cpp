#include "menu/settings_menu.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/ui/localization.h"
#include "menu/rules/setting_choices.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr int kLanguageCount = static_cast<int>(kLanguages.size());
/// By the value of `SETTING_FRAME_RATE`.
constexpr std::array kFramesPerSecond = {60, 30, 120};

int Stored(PlayerSetting setting) { return Player().settings.GetPlayerSettings(setting); }
void Store(PlayerSetting setting, int value) { Player().settings.ChangePlayerSettings(setting, value); }

int StepLevel(int level, int direction, int lowest, int highest) {
  return std::clamp(std::clamp(level, lowest, highest) + direction, lowest, highest);
}

}  // namespace

void SettingsMenu::SettingsScreen() {
  PlayMenuClick();
  _menu.screens.DeactivateAllScreens();
  SelectPage(0);
  _menu.events.onSettingsOpened();
  SetupSettingsScreen();
  Show(_menu.screens.view._SettingsScreen);
}

void SettingsMenu::ShowPage(int page) {
  PlayMenuClick();
  const int pages = static_cast<int>(view._settingsPages.size());
  SelectPage((page + pages) % pages);
}

void SettingsMenu::SelectPage(int page) {
  _page = page;
  ShowOnly(view._settingsPages, page);
  DeselectAll(view.pageTabs);
  view.pageTabs[page]->Select();
}

void SettingsMenu::Step(PlayerSetting setting, int direction) {
  _settingsAreDirty = true;
  switch (setting) {
    case SETTING_SFX_LEVEL:
      Store(setting, StepLevel(Stored(setting), direction, MinSfxLevel, MaxSfxLevel));
      Sound().SetVolume(SfxLevelToVolume(Stored(setting)));
      break;
    case SETTING_MUSIC_LEVEL:
      Store(setting, StepLevel(Stored(setting), direction, MinMusicLevel, MaxMusicLevel));
      Sound().SetMusicVolume(MusicLevelToVolume(Stored(setting)));
      _music.FollowSetting();
      break;
    case SETTING_LANGUAGE:
      Store(setting, (_currentLanguage + direction + kLanguageCount) % kLanguageCount);
      SetCurrentLanguageInGame();
      Hide(_menu.screens.view._WhatsNewSection);
      break;
    case SETTING_HYDRAULICS_SPEED: Player().settings.ChangeHydraulicsSpeedStep(direction); break;
    default: Store(setting, StepSetting(setting, Stored(setting), direction, Input().IsGamepadConnected()));
  }
  if (setting == SETTING_QUALITY) SetQualityAtStart();
  SetupSettingsScreen();
  // Last, so that it is heard at the new volume.
  PlayMenuClick();
}

void SettingsMenu::SetupSettingsScreen() {
  if (Stored(SETTING_CONTROLS_MODE) == kControlsGamepad && !Input().IsGamepadConnected()) {
    Store(SETTING_CONTROLS_MODE, kControlsWheel);
  }
  for (const auto& entry : view.valueLabels) ShowValue(entry.first);
  SetDifficultyAndQualityInSettings();
}

void SettingsMenu::ShowValue(PlayerSetting setting) const {
  Label& label = *view.valueLabels.at(setting);
  const int value = Stored(setting);
  if (setting == SETTING_SFX_LEVEL || setting == SETTING_MUSIC_LEVEL) {
    value == 0 ? label.SetKey("OffLabel") : label.SetText(fmt::format("{}%", std::int64_t{value} * 10));
  } else if (setting == SETTING_LANGUAGE) {
    label.SetText(std::string(kLanguages[_currentLanguage].name));
  } else if (setting == SETTING_HYDRAULICS_SPEED) {
    label.SetText(fmt::format("{}%", Player().settings.GetHydraulicsSpeedPercent()));
  } else if (const auto choice = ShownChoice(setting, value)) {
    choice->localised ? label.SetKey(std::string(choice->label)) : label.SetText(std::string(choice->label));
  }
}

void SettingsMenu::SetDifficultyAndQualityInSettings() const {
  for (const PlayerSetting setting : {SETTING_DIFFICULTY, SETTING_QUALITY, SETTING_FRAME_RATE}) ShowValue(setting);
  for (const LevelPanel* panel : _panels) panel->SetChallengesToDifficulty();
  if (const int rate = Stored(SETTING_FRAME_RATE); ShownChoice(SETTING_FRAME_RATE, rate)) {
    App().display.targetFrameRate = kFramesPerSecond[rate];
  }
  SetupPatchNotesNumber();
}

void SettingsMenu::SetCurrentLanguageInGame() {
  _currentLanguage = Stored(SETTING_LANGUAGE);
  if (_currentLanguage < 0 || _currentLanguage >= kLanguageCount) {
    log::Warn("Invalid language index: {}. Falling back to 0.", _currentLanguage);
    _currentLanguage = 0;
  }
  App().Get<Localization>().SetLanguage(_currentLanguage);
  SetupPatchNotesNumber();
}

void SettingsMenu::SetQualityAtStart() const {
  if (const int quality = Stored(SETTING_QUALITY); ShownChoice(SETTING_QUALITY, quality)) {
    App().Get<Graphics>().SetQualityLevel(Graphics::kQualityLevels - 1 - quality);
  }
}

void SettingsMenu::SetupPatchNotesNumber() const {
  if (view.patchNotesHeader) view.patchNotesHeader->SetText(Localize("Patch_is_here", "3.0"));
}

void SettingsMenu::AskToRemoveUserData() const {
  PlayMenuClick();
  Show(view.deleteQuestion);
}

void SettingsMenu::KeepUserData() const {
  PlayMenuClick();
  Hide(view.deleteQuestion);
}

void SettingsMenu::RemoveUserData() {
  PlayMenuClick();
  Hide(view.deleteQuestion);
  Player().save.DeleteUserData();
  onDataRemoved();
}

}  // namespace hn
