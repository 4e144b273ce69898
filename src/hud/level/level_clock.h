#pragma once

#include "engine/ui/label.h"
#include "engine/ui/prepared_tween.h"
#include "hud/level/active_level.h"

namespace hn {

/// Counts up from the first input; in survival it counts down to the next drop instead.
class LevelClock {
public:
  struct View {
    Handle<Label> clock;
    Handle<Label> _NextPalletLabel;
    Handle<PreparedTween> nextPalletBlink;
    Handle<Object> _PauseBetweenDelivieries;
    Color _baseIconColor;
  } view;

  float timer = 0;
  bool _levelFinished = true;  ///< The clock is stopped: before the first input, and after the end.
  bool _isAtStart = true;      ///< No control has been touched. Survival never leaves this state.
  bool _timepaused = false;    ///< Held while a poster is on show.

  explicit LevelClock(const ActiveLevel& level) : _level(level) {}

  bool AwaitsFirstInput() const { return _levelFinished && _isAtStart && !_stopped; }
  /// Between the first input and the end.
  bool IsUnderWay() const { return !_levelFinished && !_isAtStart; }

  void Start() { _levelFinished = _isAtStart = false; }
  void StartCountdown();
  /// For good.
  void Stop() { _levelFinished = _stopped = true; }

  void Update();
  void UpdateTimer();

private:
  void UpdateCountdown();

  const ActiveLevel& _level;
  bool _stopped = false;
};

}  // namespace hn
