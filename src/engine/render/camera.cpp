/*
 * Turns the settings of a camera into matrices, and converts points between the world, the
 * viewport and the screen. The conversions share HalfView, so for points in front of the camera
 * ViewportToWorldPoint undoes WorldToViewportPoint; the screen versions only add the rectangle
 * from Pixels. A camera is listed in Graphics from OnEnable to OnDisable, and Main searches that
 * list.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/graphics.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

// Half the width and height of what the camera sees at a distance; x is negative in a mirror.
Vec2 HalfView(const Camera& camera, float distance) {
  // At 60 degrees, a distance of 10 gives 10 * tan(30 degrees), about 5.77. An orthographic view
  // is as large at every distance.
  const float half =
      camera.orthographic ? camera.orthographicSize : distance * std::tan(Radians(camera.fieldOfView / 2));
  return {half * camera.Aspect() * (camera.mirrored ? -1.f : 1.f), half};
}

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : App().Get<Graphics>().Cameras()) {
    if (camera->Owner().HasTag("MainCamera")) return camera;
  }
  return nullptr;
}

PixelRect Camera::Pixels() const {
  if (targetTexture) return {0, 0, targetTexture->Width(), targetTexture->Height()};
  const Vec2 screen = App().display.size;
  // Rounds the edges and not the size, so that neighbours meet: on a screen 1001 wide, viewports
  // that touch at 0.3 both use pixel 300.
  const IVec2 from = glm::round(viewport.Min() * screen), to = glm::round(viewport.Max() * screen);
  // At least 1, so that a very thin viewport does not make Aspect divide by zero.
  return {from.x, from.y, std::max(to.x - from.x, 1), std::max(to.y - from.y, 1)};
}

float Camera::Aspect() const {
  const PixelRect pixels = Pixels();
  return static_cast<float>(pixels.width) / static_cast<float>(pixels.height);
}

// Leaves out the object's scale, which would stretch the picture.
Mat4 Camera::ViewMatrix() const { return glm::inverse(Transform{Owner().Position(), Owner().Rotation()}.Matrix()); }

Mat4 Camera::ProjectionMatrix(float aspect) const {
  if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
  const Vec2 half(orthographicSize * aspect, orthographicSize);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  // The conjugate of a unit quaternion is its inverse, so this turns the offset into camera space.
  const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
  // A perspective view has no size at distance 0, hence the lower limit. The absolute value keeps
  // points behind the camera from being flipped, while the returned z keeps its sign.
  return {Vec2(local) / HalfView(*this, std::max(std::abs(local.z), 1e-4f)) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 share = WorldToViewportPoint(point);
  const PixelRect pixels = Pixels();
  return {Vec2(pixels.x, pixels.y) + Vec2(share) * Vec2(pixels.width, pixels.height), share.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) * 2.f - 1.f) * HalfView(*this, point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const PixelRect pixels = Pixels();
  const Vec2 share = (point - Vec2(pixels.x, pixels.y)) / Vec2(pixels.width, pixels.height);
  // Takes the same share of the view at both clip planes, which also gives an orthographic camera
  // its parallel rays.
  const Vec3 origin = ViewportToWorldPoint({share, nearClip});
  return {origin, glm::normalize(ViewportToWorldPoint({share, farClip}) - origin)};
}

void Camera::OnEnable() { App().Get<Graphics>()._cameras.push_back(this); }

void Camera::OnDisable() { std::erase(App().Get<Graphics>()._cameras, this); }

}  // namespace hn
