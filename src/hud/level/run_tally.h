#pragma once

namespace hn {

/// The counts and the fate of this run of the level. Many read them; the counter and the crashes write them.
struct RunTally {
  int _totalPalletsDelivered = 0;
  int _totalPalletsToDeliver = 0;

  int _currentCrashesCount = 0;    ///< On the HUD. Paying to drive on clears it.
  int _totalCrashesCount = 0;      ///< Those that cost score. The summary's ad clears it.
  int _totalTrueCrashesCount = 0;  ///< Never cleared.

  /// The outcome is decided, though the summary may still be a moment away. Later reports change nothing.
  bool _ended = false;
  bool _rodeoFailed = false;
  bool _survivalFailed = false;

  bool ModeFailed() const { return _rodeoFailed || _survivalFailed; }
};

}  // namespace hn
