/*
 * Holds the briefing shown before a level and the parts that must wait for it. ShowStartPopup
 * comes first and HidePopup ends it; HidePopup does nothing unless the pop-up is active. The
 * collaborators are kept by reference, so they must outlive this object.
 */
#pragma once

#include "hud/controls/gamepad_controls.h"
#include "hud/level/survival_hud.h"
#include "hud/screens/level_briefing.h"

namespace hn {

/// Briefs the player on every level but the tutorial, and hands over the controls when it is closed.
class StartPopup {
public:
  struct View {
    Handle<Object> levelStartPopup;
    LevelBriefing briefing;
  } view;

  StartPopup(Component& host, const ActiveLevel& level, DriverControls& controls, ControlPanel& panel,
             ForksCameraWindow& forksCamera, GamepadControls& gamepad, Notices& notices, SurvivalHud& survival)
      : _host(host),
        _level(level),
        _controls(controls),
        _panel(panel),
        _forksCamera(forksCamera),
        _gamepad(gamepad),
        _notices(notices),
        _survival(survival) {}

  void ShowStartPopup();
  void HidePopup();

private:
  void UpdateLevelStartPopup() const { view.briefing.ShowOnStart(_level); }
  void ShowAllControls();
  // The pop-up is already hidden when this runs, so only the gamepad offer is left to make.
  void DisableStartPanel() { _gamepad.OfferGamepad(); }

  Component& _host;
  const ActiveLevel& _level;
  DriverControls& _controls;
  ControlPanel& _panel;
  ForksCameraWindow& _forksCamera;
  GamepadControls& _gamepad;
  Notices& _notices;
  SurvivalHud& _survival;
};

}  // namespace hn
