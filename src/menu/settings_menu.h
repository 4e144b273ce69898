#pragma once

#include <span>

#include "engine/ui/localization.h"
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
    Handle<Label> _currentSoundEffectsLabel;
    Handle<Label> _currentMusicLabel;
    Handle<Label> _currentLanguageLabel;
    Handle<Label> _currentQualityLabel;
    Handle<Label> _currentFPSLabel;

    Handle<Label> _currentControlsLabel;
    Handle<Label> _currentSensitivityLabel;
    Handle<Label> _wheelFreeRotateLabel;
    Handle<Label> _currentInvertYAxisLabel;
    Handle<Label> _leftHandModeLabel;

    Handle<Label> _currentDifficultyLabel;
    Handle<Label> _currentDefaultCameraLabel;
    Handle<Label> _currentSteeringTrajectoryLabel;
    Handle<Label> _currentSkipParkingLabel;
    Handle<Label> _currentHydraulicsSpeedLabel;

    std::span<const Language> _localizationLanguages;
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

  // The arrows of each setting. Both arrows of a switch toggle it.
  void SoundEffectsDown() { StepSoundEffects(-1); }
  void SoundEffectsUp() { StepSoundEffects(+1); }
  void MusicDown() { StepMusic(-1); }
  void MusicUp() { StepMusic(+1); }
  void ChangeLanguageLeft() { StepLanguage(-1); }
  void ChangeLanguageRight() { StepLanguage(+1); }
  void ToggleQualityLeft() { StepQuality(-1); }
  void ToggleQualityRight() { StepQuality(+1); }
  void ToggleFPSLeft() { Step(SETTING_FRAME_RATE, -1); }
  void ToggleFPSRight() { Step(SETTING_FRAME_RATE, +1); }

  void ToggleControlsLeft() { Step(SETTING_CONTROLS_MODE, -1); }
  void ToggleControlsRight() { Step(SETTING_CONTROLS_MODE, +1); }
  void XSteeringSensitivityLeft() { Step(SETTING_WHEEL_SENSITIVITY, -1); }
  void XSteeringSensitivityRight() { Step(SETTING_WHEEL_SENSITIVITY, +1); }
  void ToggleWheelFreeRotate() { Step(SETTING_WHEEL_FREE_ROTATE, +1); }
  void ToggleInvertYAxis() { Step(SETTING_INVERT_FORKS, +1); }
  void ToggleLeftHandMode() { Step(SETTING_LEFT_HAND_MODE, +1); }

  void ToggleDifficultyLeft() { Step(SETTING_DIFFICULTY, -1); }
  void ToggleDifficultyRight() { Step(SETTING_DIFFICULTY, +1); }
  void ChangeDefaultCameraLeft() { Step(SETTING_DEFAULT_CAMERA, -1); }
  void ChangeDefaultCameraRight() { Step(SETTING_DEFAULT_CAMERA, +1); }
  void ToggleSteeringTrajectory() { Step(SETTING_STEERING_TRAJECTORY, +1); }
  void ToggleSkipParking() { Step(SETTING_SKIP_PARKING, +1); }
  void HydraulicsSpeedLeft() { StepHydraulics(-1); }
  void HydraulicsSpeedRight() { StepHydraulics(+1); }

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
  /// One press of the right (+1) or left (-1) arrow of a setting that has a list of choices.
  void Step(PlayerSetting setting, int direction);
  void StepSoundEffects(int direction);
  void StepMusic(int direction);
  void StepLanguage(int direction);
  void StepQuality(int direction);
  void StepHydraulics(int direction);
  /// Ends every step, so that the click is heard at the new volume.
  void Changed();

  void UpdateHydraulicsSpeedLabel() const;
  void SetCurrentLanguageInSettings() const;
  void SetupPatchNotesNumber() const;
  void SettingsFirstPage() { SelectPage(0); }
  void SelectPage(int page);

  MenuContext& _menu;
  MenuMusic& _music;
  std::vector<const LevelPanel*> _panels;
  int _page = 0;
  int _currentLanguage = 0;
};

}  // namespace hn
