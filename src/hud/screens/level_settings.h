#pragma once

#include "engine/ui/label.h"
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
  void ToggleLeftHandMode() { Toggle(SETTING_LEFT_HAND_MODE); }
  void ToggleWheelFreeRotate() { Toggle(SETTING_WHEEL_FREE_ROTATE); }
  void ToggleInvertYAxis() { Toggle(SETTING_INVERT_FORKS); }
  void ToggleSteeringTrajectory();

  // For this run only.
  static void ToggleGraphicsLow() { SetQuality(0); }
  static void ToggleGraphicsMedium() { SetQuality(1); }
  static void ToggleGraphicsHigh() { SetQuality(2); }

private:
  static void SetQuality(int level);
  void StepSound(int step);
  void StepMusic(int step);
  void StepScheme(int step);
  void StepWheelRange(int step);
  void Toggle(PlayerSetting setting);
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
