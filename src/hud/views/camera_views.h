#pragma once

#include <string>

#include "hud/level/active_level.h"

namespace hn {

/// Switches between the iso, top and first-person views.
class CameraViews {
public:
  Handle<Object> _handIconInFPPView;

  /// Touches neither turn nor zoom the camera.
  bool _cameraControlLocked = false;

  explicit CameraViews(const ActiveLevel& level) : _level(level) {}

  /// Puts the camera on the forklift, at the zoom of the last level.
  void FollowForklift() const;
  void KeepZoomForNextLevel() const;
  void ShowDefaultView();

  void ToggleCamerasWidget();
  void SetCameraTop();
  void SetCameraIso();
  void SetCameraIsoInstant();
  void SetCameraFPP();

  void ShowDriver() const;
  void HideDriver() const;

  std::string GetCurrentCameraAnalyticsString() const;

private:
  /// Swaps the driver for the camera in the driver's head, or back.
  void SetFirstPerson(bool firstPerson);

  const ActiveLevel& _level;
};

}  // namespace hn
