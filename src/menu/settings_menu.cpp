/*
 * Runs the settings screen: each press steps one stored setting, puts it into effect where that is
 * needed, and ends in `Changed`, which refills the screen and plays the click. The level and
 * choice labels are read back from storage, so a setting must be stored before the refill.
 * Volumes, quality and language take effect in their own steps, the frame rate and the level
 * panels during the refill.
 */
#include "menu/settings_menu.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "menu/rules/setting_choices.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

/// By the value of `SETTING_FRAME_RATE`.
constexpr std::array kFramesPerSecond = {60, 30, 120};

int Stored(PlayerSetting setting) { return Player().settings.GetPlayerSettings(setting); }
void Store(PlayerSetting setting, int value) { Player().settings.ChangePlayerSettings(setting, value); }

/// Gives the new level.
int StepLevel(PlayerSetting setting, int direction, int lowest, int highest) {
  // The inner clamp comes first so that a stored value out of range still moves with one press:
  // with a range of 0 to 10, a stored 14 counts as 10 and a step down gives 9.
  Store(setting, std::clamp(std::clamp(Stored(setting), lowest, highest) + direction, lowest, highest));
  return Stored(setting);
}

void StepChoice(PlayerSetting setting, int direction) {
  Store(setting, StepSetting(setting, Stored(setting), direction, Input().IsGamepadConnected()));
}

void ShowLevel(Label& label, PlayerSetting setting) {
  // Sixty-four bits keep the multiplication by 10 from overflowing, whatever was stored. Level 7
  // reads 70%.
  const std::int64_t level = Stored(setting);
  level == 0 ? label.SetKey("OffLabel") : label.SetText(fmt::format("{}%", level * 10));
}

void ShowChoice(Label& label, PlayerSetting setting) {
  const auto choice = ShownChoice(setting, Stored(setting));
  // A stored value that matches no choice leaves the label as it was.
  if (!choice) return;
  choice->localised ? label.SetKey(std::string(choice->label)) : label.SetText(std::string(choice->label));
}

}  // namespace

void SettingsMenu::SettingsScreen() {
  PlayMenuClick();
  _menu.screens.DeactivateAllScreens();
  // Selects the page directly, because going through `ShowPage` would play a second click.
  SettingsFirstPage();
  _menu.events.onSettingsOpened();
  SetupSettingsScreen();
  Show(_menu.screens.view._SettingsScreen);
}

void SettingsMenu::ShowPage(int page) {
  PlayMenuClick();
  const int pages = static_cast<int>(view._settingsPages.size());
  // Adding the count keeps the step back from page 0 from going negative: with 4 pages, -1 becomes
  // 3.
  SelectPage((page + pages) % pages);
}

void SettingsMenu::SelectPage(int page) {
  _page = page;
  ShowOnly(view._settingsPages, page);
  DeselectAll(view.pageTabs);
  view.pageTabs[page]->Select();
}

void SettingsMenu::Step(PlayerSetting setting, int direction) {
  StepChoice(setting, direction);
  Changed();
}

void SettingsMenu::StepSoundEffects(int direction) {
  Sound().SetVolume(SfxLevelToVolume(StepLevel(SETTING_SFX_LEVEL, direction, MinSfxLevel, MaxSfxLevel)));
  Changed();
}

void SettingsMenu::StepMusic(int direction) {
  Sound().SetMusicVolume(MusicLevelToVolume(StepLevel(SETTING_MUSIC_LEVEL, direction, MinMusicLevel, MaxMusicLevel)));
  _music.FollowSetting();
  Changed();
}

void SettingsMenu::StepLanguage(int direction) {
  const int count = static_cast<int>(view._localizationLanguages.size());
  if (count == 0) return;
  // Counts from `_currentLanguage`, which `SetCurrentLanguageInGame` keeps within the list, and
  // not from the stored index, which may be out of range.
  Store(SETTING_LANGUAGE, (_currentLanguage + direction + count) % count);
  // Reads the stored index back, so it follows the store. It also precedes `Changed`, which takes
  // the language label from the localization.
  SetCurrentLanguageInGame();
  Hide(_menu.screens.view._WhatsNewSection);
  Changed();
}

void SettingsMenu::StepQuality(int direction) {
  StepChoice(SETTING_QUALITY, direction);
  SetQualityAtStart();
  Changed();
}

void SettingsMenu::StepHydraulics(int direction) {
  Player().settings.ChangeHydraulicsSpeedStep(direction);
  Changed();
}

void SettingsMenu::Changed() {
  _settingsAreDirty = true;
  SetupSettingsScreen();
  PlayMenuClick();
}

void SettingsMenu::SetupSettingsScreen() {
  if (Stored(SETTING_CONTROLS_MODE) == kControlsGamepad && !Input().IsGamepadConnected()) {
    Store(SETTING_CONTROLS_MODE, kControlsWheel);
  }
  ShowLevel(*view._currentSoundEffectsLabel, SETTING_SFX_LEVEL);
  ShowLevel(*view._currentMusicLabel, SETTING_MUSIC_LEVEL);
  ShowChoice(*view._currentControlsLabel, SETTING_CONTROLS_MODE);
  ShowChoice(*view._currentSensitivityLabel, SETTING_WHEEL_SENSITIVITY);
  ShowChoice(*view._wheelFreeRotateLabel, SETTING_WHEEL_FREE_ROTATE);
  ShowChoice(*view._currentInvertYAxisLabel, SETTING_INVERT_FORKS);
  ShowChoice(*view._leftHandModeLabel, SETTING_LEFT_HAND_MODE);
  ShowChoice(*view._currentDefaultCameraLabel, SETTING_DEFAULT_CAMERA);
  ShowChoice(*view._currentSteeringTrajectoryLabel, SETTING_STEERING_TRAJECTORY);
  ShowChoice(*view._currentSkipParkingLabel, SETTING_SKIP_PARKING);
  UpdateHydraulicsSpeedLabel();
  SetDifficultyAndQualityInSettings();
  SetCurrentLanguageInSettings();
}

void SettingsMenu::UpdateHydraulicsSpeedLabel() const {
  view._currentHydraulicsSpeedLabel->SetText(fmt::format("{}%", Player().settings.GetHydraulicsSpeedPercent()));
}

void SettingsMenu::SetCurrentLanguageInSettings() const {
  view._currentLanguageLabel->SetText(std::string(App().Get<Localization>().CurrentLanguage().name));
}

void SettingsMenu::SetDifficultyAndQualityInSettings() const {
  ShowChoice(*view._currentDifficultyLabel, SETTING_DIFFICULTY);
  ShowChoice(*view._currentQualityLabel, SETTING_QUALITY);
  ShowChoice(*view._currentFPSLabel, SETTING_FRAME_RATE);
  for (const LevelPanel* panel : _panels) panel->SetChallengesToDifficulty();
  // The frame rate takes effect here, which is why its arrows need only `Step`. A value without a
  // choice must not index the table, so the target then stays as it is.
  if (const int rate = Stored(SETTING_FRAME_RATE); ShownChoice(SETTING_FRAME_RATE, rate)) {
    App().display.targetFrameRate = kFramesPerSecond[rate];
  }
  SetupPatchNotesNumber();
}

void SettingsMenu::SetCurrentLanguageInGame() {
  if (view._localizationLanguages.empty()) return log::Error("Localization languages array is empty.");
  _currentLanguage = Stored(SETTING_LANGUAGE);
  if (_currentLanguage < 0 || _currentLanguage >= std::ssize(view._localizationLanguages)) {
    log::Warn("Invalid language index: {}. Falling back to 0.", _currentLanguage);
    _currentLanguage = 0;
  }
  App().Get<Localization>().SetLanguage(view._localizationLanguages[_currentLanguage].name);
  // The header holds finished text, so it has to be built again in the new language.
  SetupPatchNotesNumber();
}

void SettingsMenu::SetQualityAtStart() const {
  if (const int quality = Stored(SETTING_QUALITY); ShownChoice(SETTING_QUALITY, quality)) {
    // Stored qualities count down from the highest graphics level: 0 gives `kQualityLevels` - 1,
    // and 1 the level below it.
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
  // Raised last, so that listeners find the old data already deleted.
  onDataRemoved();
}

}  // namespace hn
