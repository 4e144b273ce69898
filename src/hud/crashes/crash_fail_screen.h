#pragma once

#include "hud/controls/driver_controls.h"
#include "hud/level/run_tally.h"
#include "hud/level/status_bar.h"
#include "hud/views/camera_views.h"
#include "hud/views/forks_camera_window.h"
#include "hud/widgets/watch_rewarded_ad_button.h"

namespace hn {

/// Stops an all-or-nothing operator at a crash, until the damage is paid for or the level is restarted.
class CrashFailScreen {
public:
  struct View {
    Handle<Object> _crashFailScreen;
    Handle<WatchRewardedAdButton> _ClearCrashesUsingCashButton;
    Handle<Label> _clearCrashesCashPriceLabel;
    Handle<Label> _crashFailedCashCurrentCount;
  } view;

  /// While it is set, every control reads as released.
  bool _crashFailActive = false;

  CrashFailScreen(Component& host, const ActiveLevel& level, RunTally& tally, StatusBar& status,
                  DriverControls& controls, CameraViews& views, ForksCameraWindow& forksCamera)
      : _host(host),
        _level(level),
        _tally(tally),
        _status(status),
        _controls(controls),
        _views(views),
        _forksCamera(forksCamera) {}

  void ShowCrashFailScreen();
  void ClearCrashesFromFail_UsingCash();
  /// The level has ended all the same.
  void Dismiss();

private:
  void CrashFailSummary();
  void ClearCrashesAndResumeFromFail();
  void HideCrashFailScreen();

  Component& _host;
  const ActiveLevel& _level;
  RunTally& _tally;
  StatusBar& _status;
  DriverControls& _controls;
  CameraViews& _views;
  ForksCameraWindow& _forksCamera;
  int _clearCrashesPrice = 0;
};

}  // namespace hn
