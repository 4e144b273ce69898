#pragma once

#include <array>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "hud/controls/control_schemes.h"
#include "hud/controls/hand_layout.h"
#include "hud/level/level_audio.h"

namespace hn {

/// The settings that can be changed during a level. Each takes effect at once; they are saved together.
class LevelSettings {
public:
  struct View {
    Handle<Label> _currentSoundEffectsLabel;
    Handle<Label> _currentMusicLabel;
    Handle<Label> _currentControlsLabel;
    Handle<Label> _currentSensitivityLabel;
    Handle<Label> _currentSteeringTrajectoryLabel;
    Handle<Label> _currentInvertYAxisLabel;
    Handle<Label> _leftHandModeLabel;
    Handle<Label> _wheelFreeRotateLabel;
    /// On the music row: a note, crossed out while the music is off.
    Handle<Sprite> musicToggleIcon;
    /// One for each of the graphics buttons, on the one in use.
    std::array<Handle<Object>, 3> qualityMarks;
  } view;

  LevelSettings(const ActiveLevel& level, LevelAudio& audio, ControlSchemes& schemes, const HandLayout& hands)
      : _level(level), _audio(audio), _schemes(schemes), _hands(hands) {}

  /// Those that nothing else applies at the start of a level.
  void ApplyStored() const;
  void UpdateSettingsStatus() const;
  void SaveIfDirty();

  void SoundUp() { StepSound(1); }
  void SoundDown() { StepSound(-1); }
  void MusicUp() { StepMusic(1); }
  void MusicDown() { StepMusic(-1); }
  void MusicToggle();
  void SteeringLeft() { StepScheme(-1); }
  void SteeringRight() { StepScheme(1); }
  void SteeringSensitivityLeft() { StepWheelRange(-1); }
  void SteeringSensitivityRight() { StepWheelRange(1); }
  void ToggleLeftHandMode() { Toggle(SETTING_LEFT_HAND_MODE, Setting(SETTING_LEFT_HAND_MODE) == 1 ? 0 : 1); }
  void ToggleWheelFreeRotate() { Toggle(SETTING_WHEEL_FREE_ROTATE, Setting(SETTING_WHEEL_FREE_ROTATE) == 0 ? 1 : 0); }
  /// These two know only 0 and 1, and leave any other value as it is.
  void ToggleInvertYAxis();
  void ToggleSteeringTrajectory();

  // Until the menu, which puts back the stored choice.
  void ToggleGraphicsLow() { SetQuality(0); }
  void ToggleGraphicsMedium() { SetQuality(1); }
  void ToggleGraphicsHigh() { SetQuality(2); }

private:
  void SetQuality(int level);
  void StepSound(int step);
  void StepMusic(int step);
  void StepScheme(int step);
  void StepWheelRange(int step);
  void Toggle(PlayerSetting setting, int value);
  void Changed();
  void UpdateSoundAndMusicVolumeButtons() const;
  void UpdateSteeringButtons() const;

  const ActiveLevel& _level;
  LevelAudio& _audio;
  ControlSchemes& _schemes;
  const HandLayout& _hands;
  bool _settingsAreDirty = false;
};

}  // namespace hn
