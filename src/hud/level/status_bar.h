#pragma once

#include "engine/ui/label.h"
#include "hud/level/active_level.h"

namespace hn {

/// The readouts in the corner, of which each kind of level shows its own, and the panel that holds the whole HUD.
class StatusBar {
public:
  struct View {
    Handle<Widget> hudPanel;
    Handle<Object> _timer;
    Handle<Object> pallets;
    Handle<Object> letters;
    Handle<Object> _uiCrashes;
    Handle<Label> _CrashesUICountLabel;
    Handle<Object> pauseButton;
    Color _baseIconColor;
    Color _blinkRedIconColor;
    Color _blinkGreenIconColor;
  } view;

  explicit StatusBar(const ActiveLevel& level) : _level(level) {}

  void ShowReadoutsOfLevel(int palletsToDeliver);
  void ShowCrashCount(int crashes);
  /// Also brings the readout back in a level that started without it.
  void BlinkCrashCount(int crashes);

  void SetHudVisible(bool visible) { view.hudPanel->alpha = visible ? 1 : 0; }
  void HudToggle() { SetHudVisible(view.hudPanel->alpha != 1); }

private:
  /// No level or difficulty has a limit at present.
  void SetMaxCrashesAvailablePerDifficulty() { _maxCrashesAvailable = 0; }

  const ActiveLevel& _level;
  int _maxCrashesAvailable = 0;  ///< Shown beside the count, unless it is 0.
};

}  // namespace hn
