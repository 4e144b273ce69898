#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "hud/level/active_level.h"

namespace hn {

/// The burst of speed that a crash gives some operators.
class AdrenalineRush {
public:
  struct View {
    Handle<Object> _adrenalineRushRoot;
    Handle<Label> _adrenalineRushLabel;
    Handle<Sprite> _adrenalineRushFill;
  } view;

  bool _adrenalineRushActive = false;

  AdrenalineRush(Component& host, const ActiveLevel& level) : _host(host), _level(level) {}

  /// Replaces a rush that is running.
  void AdrenalineRushStart(float duration);

private:
  Routine Rush(float duration);
  void AdrenalineRushFinish();

  Component& _host;
  const ActiveLevel& _level;
  RoutineHandle _adrenalineRushRoutine;
};

}  // namespace hn
