#pragma once

namespace hn {

/// The clown's party trick: three crashes within half a minute.
class CrashStreak {
public:
  void CountCrash() {
    if (_clownDone) return;
    if (_ClownCurrentCount++ == 0) ClownStartCount();
  }

  /// True once, when the trick is done.
  bool Update(float seconds) {
    if (!_clownCounting) return false;
    _timerForClownCurrent -= seconds;
    _clownDone = _ClownCurrentCount > 2;
    if (_clownDone || _timerForClownCurrent <= 0) {
      _clownCounting = false;
      _ClownCurrentCount = 0;
    }
    return _clownDone;
  }

private:
  static constexpr float _timerForClownBase = 30;

  void ClownStartCount() {
    _clownCounting = true;
    _timerForClownCurrent = _timerForClownBase;
  }

  bool _clownCounting = false;
  bool _clownDone = false;
  int _ClownCurrentCount = 0;
  float _timerForClownCurrent = 0;
};

}  // namespace hn
