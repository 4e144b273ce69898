#pragma once

#include "hud/ui_manager.h"
#include "playtest/autopilot/autopilot.h"

namespace hn::autopilot {

/// Watches a level being played, and says afterwards how it went.
class Logbook {
public:
  explicit Logbook(const UIManager& ui);

  /// For every frame.
  void Watch();
  void NoteProblem(std::string problem) { _record.problems.push_back(std::move(problem)); }
  /// With where and when.
  void NoteFailure(std::string_view reason);
  /// What follows is no part of the time that the job takes.
  void StopClock() { _jobSeconds = _ui.clock.timer; }
  Playthrough Close();

private:
  struct Obstacle {
    Handle<Object> object;
    std::string name;
  };

  const UIManager& _ui;
  Playthrough _record;
  std::vector<Obstacle> _obstacles;
  std::vector<Handle<Object>> _targets;
  Handle<Object> _poster;
  Handle<Object> _loot;
  double _start;
  std::optional<float> _jobSeconds;
};

}  // namespace hn::autopilot
