/*
 * Connects the level's settings panel with the stored settings and the running game. A change is
 * written to the setting or passed to the audio or control object, and then Changed marks the
 * settings dirty and redraws the panel from what is stored. Saving is left to SaveIfDirty, so
 * several changes can share one save. ApplyStored brings stored control and frame rate values into
 * effect, and can be repeated at will.
 */
#include "hud/screens/level_settings.h"

#include <algorithm>
#include <utility>

#include "engine/render/graphics.h"
#include "forklift/forklift_controller.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

// An out-of-range stored value counts as the nearest limit, both on the labels and as the start of
// a step.
int VolumeLevel(PlayerSetting setting) { return std::clamp(Setting(setting), MinSfxLevel, MaxSfxLevel); }

void ShowVolume(Label& label, PlayerSetting setting) {
  const int level = VolumeLevel(setting);
  // Levels are tenths: 7 reads 70%, and 0 reads as off.
  level == 0 ? label.SetKey("OffLabel") : label.SetText(fmt::format("{}%", level * 10));
}

void ShowSwitch(Label& label, bool on) { label.SetKey(on ? "OnLabel" : "OffLabel"); }

const char* SchemeKey(ControlScheme scheme) {
  if (scheme == ControlScheme::Gamepad) return "GamepadLabel";
  return scheme == ControlScheme::Buttons ? "ButtonsLabel" : "WheelLabel";
}

}  // namespace

void LevelSettings::ApplyStored() const {
  // This setting is stored inverted: 0 means that the wheel rotates freely.
  _schemes.ApplyWheelFreeRotate(Setting(SETTING_WHEEL_FREE_ROTATE) == 0);
  _hands.ApplyLeftHandMode(Setting(SETTING_LEFT_HAND_MODE) == 1, _level.DrivesReachTruck());

  constexpr std::array kFrameRates = {60, 30, 120};
  // The setting is an index: 0 gives 60, 1 gives 30, 2 gives 120. A negative value turns into a
  // huge one in the cast, fails the check and leaves the frame rate alone.
  if (const auto rate = static_cast<size_t>(Setting(SETTING_FRAME_RATE)); rate < kFrameRates.size()) {
    App().display.targetFrameRate = kFrameRates[rate];
  }
}

void LevelSettings::UpdateSoundAndMusicVolumeButtons() const {
  ShowVolume(*view._currentSoundEffectsLabel, SETTING_SFX_LEVEL);
  ShowVolume(*view._currentMusicLabel, SETTING_MUSIC_LEVEL);
  if (Sprite* icon = view.musicToggleIcon) {
    icon->picture = Picture::Icon(VolumeLevel(SETTING_MUSIC_LEVEL) == 0 ? "music-note-off" : "music-note");
  }
}

void LevelSettings::UpdateSteeringButtons() const {
  view._currentControlsLabel->SetKey(SchemeKey(ControlSchemes::Stored()));
  _schemes.ShowStoredSchemeIcons();
  view._currentSensitivityLabel->SetText(fmt::format("{}°", ControlSchemes::StoredWheelRange()));
}

void LevelSettings::UpdateSettingsStatus() const {
  UpdateSoundAndMusicVolumeButtons();
  UpdateSteeringButtons();
  // Inverted as well: 0 shows the lines. Any value other than 0 or 1 leaves the label as it was.
  if (const int lines = Setting(SETTING_STEERING_TRAJECTORY); lines == 0 || lines == 1) {
    ShowSwitch(*view._currentSteeringTrajectoryLabel, lines == 0);
  }
  ShowSwitch(*view._currentInvertYAxisLabel, Setting(SETTING_INVERT_FORKS) != 0);
  ShowSwitch(*view._leftHandModeLabel, Setting(SETTING_LEFT_HAND_MODE) != 0);
  ShowSwitch(*view._wheelFreeRotateLabel, Setting(SETTING_WHEEL_FREE_ROTATE) != 1);
  const int quality = App().Get<Graphics>().QualityLevel();
  for (int level = 0; level < std::ssize(view.qualityMarks); ++level) {
    if (Object* mark = view.qualityMarks[level]) mark->SetActive(level == quality);
  }
}

void LevelSettings::SaveIfDirty() {
  // Reads and clears the flag in one step, so a second call without a new change saves nothing.
  if (std::exchange(_settingsAreDirty, false)) Player().save.SaveUserData();
}

void LevelSettings::Changed() {
  _settingsAreDirty = true;
  Sound().PlayClick();
  UpdateSettingsStatus();
}

void LevelSettings::StepSound(int step) {
  _audio.SetEffectsLevel(VolumeLevel(SETTING_SFX_LEVEL) + step);
  Changed();
}

void LevelSettings::StepMusic(int step) {
  _audio.SetMusicLevel(VolumeLevel(SETTING_MUSIC_LEVEL) + step);
  Changed();
}

void LevelSettings::MusicToggle() {
  _audio.ToggleMusic();
  Changed();
}

void LevelSettings::StepScheme(int step) {
  _schemes.StepScheme(step);
  Changed();
}

void LevelSettings::StepWheelRange(int step) {
  _schemes.StepWheelRange(step);
  Changed();
}

void LevelSettings::Toggle(PlayerSetting setting, int value) {
  SetSetting(setting, value);
  // Reads the settings again, so the new value has to be stored first.
  ApplyStored();
  Changed();
}

void LevelSettings::ToggleInvertYAxis() {
  // Swaps 0 and 1 and leaves other values untouched; the click and redraw follow either way.
  if (const int invert = Setting(SETTING_INVERT_FORKS); invert == 0 || invert == 1) {
    SetSetting(SETTING_INVERT_FORKS, 1 - invert);
  }
  Changed();
}

void LevelSettings::ToggleSteeringTrajectory() {
  const int lines = Setting(SETTING_STEERING_TRAJECTORY);
  if (lines != 0 && lines != 1) return Changed();
  SetSetting(SETTING_STEERING_TRAJECTORY, 1 - lines);
  Changed();
  // The choice is already stored by now; without a forklift there are just no lines to switch.
  if (!_level._fController) return;
  auto& guide = _level._fController->lookAt;
  // Here lines still holds the old value, so 1 means that they were off and now come on.
  lines == 1 ? guide.EnableSteeringTrajectoryLines() : guide.DisableSteeringTrajectoryLines();
}

void LevelSettings::SetQuality(int level) {
  Sound().PlayClick();
  // The quality is kept by Graphics, where the marks read it back, so the dirty flag is not
  // touched.
  App().Get<Graphics>().SetQualityLevel(level);
  UpdateSettingsStatus();
}

}  // namespace hn
