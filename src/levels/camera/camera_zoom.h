#pragma once

namespace hn {

class Camera;

/// Zooms an orthographic camera by pinch, mouse wheel and gamepad. Sizes are half the view's height, in metres.
class CameraZoom {
public:
  /// When 0 or more, the zoom is held at this size against pinch and wheel.
  float CameraSize = -1;
  float minimumCameraSize = 2;
  float maximumCameraSize = 5;
  float pinchZoomSpeed = 0.02f;   ///< Size a pixel.
  float mouseWheelZoomSpeed = 5;  ///< Size a notch.
  float gamepadZoomSpeed = 1.2f;  ///< Size a second.
  float zoomSmoothTime = 0.15f;

  /// Aims for the camera's present size, unless it already has an aim.
  void Adopt(const Camera& camera);
  /// With a camera, that takes the size at once.
  void Hold(float size, Camera* snapped);
  void SetGamepadDirection(int direction) { _gpZoomDir = direction; }
  bool IsZooming() const { return _zooming; }

  /// Pinch and wheel alone. `blocked`: the fingers on the screen are not the camera's.
  void ReadInput(bool blocked);
  /// Pinch and wheel or the held size, and the gamepad.
  void ChooseSize(const Camera& camera, bool blocked);
  void Apply(Camera& camera);

private:
  void Aim(float size);
  void ZoomBy(float change);

  float targetZoom = 0;
  float zoomVelocity = 0;
  bool _zooming = false;
  double _zoomingUntil = 0;
  int _gpZoomDir = 0;
};

}  // namespace hn
