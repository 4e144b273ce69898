/*
 * Keeps an aimed size, targetZoom, apart from the camera's actual size: input and Hold() move the
 * aim within its limits, and Apply() eases the camera towards it. Input also marks the camera as
 * zooming for a moment, which a caller can ask about.
 */
#include "levels/camera/camera_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace hn {
namespace {

constexpr float kWheelNotch = 120;
/// Bridges the frames between two movements of a pinch, in which the camera must not turn.
constexpr float kZoomLinger = 0.08f;

}  // namespace

void CameraZoom::Adopt(const Camera& camera) {
  if (targetZoom <= 0) targetZoom = camera.orthographicSize;
}

void CameraZoom::Hold(float size, Camera* snapped) {
  CameraSize = size;
  Aim(size);
  if (!snapped) return;
  // The aim, not the size asked for, since Aim() has brought it within the limits.
  snapped->orthographicSize = targetZoom;
  zoomVelocity = 0;
}

void CameraZoom::ReadInput(bool blocked) {
  if (Time().realNow > _zoomingUntil) _zooming = false;
  if (blocked) return;

  const float wheel = Input().MouseWheel();
  if (std::abs(wheel) > 0.01f) ZoomBy(-wheel / kWheelNotch * mouseWheelZoomSpeed);

  const std::vector<Touch>& touches = Input().Touches();
  if (touches.size() != 2) return;
  const Vec2 span = touches[0].position - touches[1].position;
  // Taking back each finger's movement gives the span a frame ago. If it grew from 100 to 150
  // pixels, the size changes by -50 * 0.02 = -1, which zooms in.
  const Vec2 lastSpan = span - (touches[0].delta - touches[1].delta);
  ZoomBy((glm::length(lastSpan) - glm::length(span)) * pinchZoomSpeed);
}

void CameraZoom::ChooseSize(const Camera& camera, bool blocked) {
  // The gamepad overrides a held size while its direction is set; afterwards the held size is
  // aimed for again.
  const bool held = _gpZoomDir == 0 && CameraSize >= 0;
  ReadInput(blocked || held);
  if (held) Aim(CameraSize);
  if (_gpZoomDir != 0 && camera.orthographic) ZoomBy(gamepadZoomSpeed * _gpZoomDir * Time().realDelta);
}

void CameraZoom::Apply(Camera& camera) {
  camera.orthographicSize = SmoothDamp(camera.orthographicSize, targetZoom, zoomVelocity, zoomSmoothTime, Time().delta);
}

void CameraZoom::Aim(float size) { targetZoom = std::clamp(size, minimumCameraSize, maximumCameraSize); }

void CameraZoom::ZoomBy(float change) {
  Aim(targetZoom + change);
  _zooming = true;
  _zoomingUntil = Time().realNow + kZoomLinger;
}

}  // namespace hn
