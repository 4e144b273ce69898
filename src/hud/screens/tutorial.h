#pragma once

#include "hud/challenges/notices.h"
#include "hud/controls/gamepad_controls.h"
#include "hud/level/level_analytics.h"
#include "hud/level/level_audio.h"
#include "hud/level/status_bar.h"
#include "hud/screens/tutorial_guide.h"

namespace hn {

/// Leads a new player through the guide's pop-ups, and hands over the controls one group at a time.
class Tutorial {
public:
  TutorialGuide guide;
  /// Offered only while a gamepad is connected.
  Handle<Object> GamepadControlsIconInTutorial;
  /// Points at the on-screen steering, which a gamepad player does not use.
  Handle<Object> _steeringPopupOnHUD;

  Tutorial(Component& host, const ActiveLevel& level, LevelAnalytics& analytics, LevelAudio& audio, StatusBar& status,
           DriverControls& controls, ControlPanel& panel, ControlSchemes& schemes, CameraViews& views,
           ForksCameraWindow& forksCamera, GamepadControls& gamepad, Notices& notices);

  void SetUp();
  void EnableFirstPopup();
  void ShowPopup(int id);
  void HidePopup();

  // Each makes its choice and closes the pop-up.
  void EnableSoundAndMusic() { ChooseSound(true); }
  void DisableSoundAndMusic() { ChooseSound(false); }
  void SetControlsToWheel() { ChooseScheme(ControlScheme::Wheel); }
  void SetControlsToButtons() { ChooseScheme(ControlScheme::Buttons); }
  void SetControlsToGamepad() { ChooseScheme(ControlScheme::Gamepad); }

private:
  void ScheduleFirstTutorialPopup();
  Routine ShowFirstTutorialPopupRoutine();
  bool ValidateTutorialWelcomeRefs() const;
  void ChooseSound(bool enabled);
  void ChooseScheme(ControlScheme scheme);
  void ShowTutorialDrivingControls();
  void ReturnTutorialToHudState();

  Component& _host;
  const ActiveLevel& _level;
  LevelAnalytics& _analytics;
  LevelAudio& _audio;
  StatusBar& _status;
  DriverControls& _controls;
  ControlPanel& _panel;
  ControlSchemes& _schemes;
  CameraViews& _views;
  ForksCameraWindow& _forksCamera;
  GamepadControls& _gamepad;
  Notices& _notices;
  int _currentTutorialPopup = 0;
  RoutineHandle _firstTutorialPopupRoutine;
};

}  // namespace hn
