#pragma once

#include <optional>
#include <vector>

#include "engine/ui/sprite.h"
#include "hud/controls/control_panel.h"
#include "hud/controls/driver_controls.h"
#include "hud/level/level_clock.h"

namespace hn {

/// Holds the level still while it shows the safety poster that was found.
class PosterPanel {
public:
  struct View {
    Handle<Object> root;
    Handle<Object> posters;
    Handle<Sprite> poster;
    std::vector<Picture> pictures;  ///< By local number.
    Handle<Object> claimButton;
  } view;

  PosterPanel(Component& host, LevelClock& clock, DriverControls& controls, ControlPanel& panel)
      : _host(host), _clock(clock), _controls(controls), _panel(panel) {}

  /// Gives the two posters that were added later to a player who had found all the others.
  static void CheckPostersSaveAfterUpdate();

  /// Shows a poster that the player lacks and gives its item id; with none lacking, shows any.
  std::optional<int> ShowPoster();
  void ClaimPoster();

private:
  void AfterPosterClaimed();

  Component& _host;
  LevelClock& _clock;
  DriverControls& _controls;
  ControlPanel& _panel;
};

}  // namespace hn
