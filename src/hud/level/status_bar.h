#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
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
    /// Stays in sight while the rest is cleared away, and comes and goes with the pause button.
    Handle<Object> hudToggleButton;
    Handle<Sprite> hudToggleIcon;
    Color _baseIconColor;
    Color _blinkRedIconColor;
    Color _blinkGreenIconColor;
  } view;

  explicit StatusBar(const ActiveLevel& level) : _level(level) {}

  void ShowReadoutsOfLevel(int palletsToDeliver);
  void ShowCrashCount(int crashes);
  /// Also brings the readout back in a level that started without it.
  void BlinkCrashCount(int crashes);

  /// For a screen in front of the HUD: the toggle goes with the rest.
  void SetHudVisible(bool visible) {
    ShowHud(visible);
    view.hudToggleButton->SetActive(visible && view.pauseButton->IsActive());
  }
  /// Clears the view. The hidden controls still answer, so the truck can be driven on without them.
  void HudToggle() { ShowHud(view.hudPanel->alpha != 1); }
  void ShowPauseButton(bool shown) {
    view.pauseButton->SetActive(shown);
    view.hudToggleButton->SetActive(shown);
  }

private:
  void ShowHud(bool shown) {
    view.hudPanel->alpha = shown ? 1 : 0;
    view.hudToggleIcon->picture = Picture::Icon(shown ? "layers-off" : "layers");
  }
  /// No level or difficulty has a limit at present.
  void SetMaxCrashesAvailablePerDifficulty() { _maxCrashesAvailable = 0; }

  const ActiveLevel& _level;
  int _maxCrashesAvailable = 0;  ///< Shown beside the count, unless it is 0.
};

}  // namespace hn
