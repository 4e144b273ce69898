#include "menu/widgets/screen_fit.h"

#include "engine/scene/application.h"

namespace hn {
namespace {

float CameraAspect() {
  // The menu's camera is in the room, which is hidden while the UI is made; it fills the window.
  const Camera* camera = Camera::Main();
  return camera ? camera->Aspect() : App().display.Aspect();
}

}  // namespace

void UiIpadCorrections::OnUpdate() {
  if (AspectChanged()) Apply();
}

bool UiIpadCorrections::AspectChanged() const { return CameraAspect() != _cameraAspect; }

bool UiIpadCorrections::Apply() {
  _cameraAspect = CameraAspect();
  UiRoot& root = *Owner().Get<UiRoot>();
  root.fit = _cameraAspect < kWidestToFitWidth ? UiRoot::Fit::kWidth : UiRoot::Fit::kHeight;
  return root.fit == UiRoot::Fit::kWidth;
}

void iPadUICorrections::OnCreate() {
  for (const Handle<ScrollView>& panel : _scrollViewPanels) {
    if (panel) _madeShapes.push_back({panel, panel->stretchY, panel->size.y, panel->Owner().LocalPosition().y});
  }
  SetClipHeights(Apply());
}

void iPadUICorrections::OnUpdate() {
  if (AspectChanged()) SetClipHeights(Apply());
}

void iPadUICorrections::SetClipHeights(bool fixed) const {
  for (const Shape& made : _madeShapes) {
    if (!made.panel) continue;
    ScrollView& panel = *made.panel;
    Object& object = panel.Owner();
    Vec3 position = object.LocalPosition();
    panel.stretchY = made.stretchY;
    panel.size.y = made.height;
    position.y = made.y;
    if (fixed) {
      // The centre stays where the margins put it, whatever the height of the parent.
      if (made.stretchY) {
        position.y += (made.stretchY->low - made.stretchY->high) / 2;
        panel.anchor.y = panel.pivot.y = 0.5f;
      } else {
        position.y += (panel.pivot.y - 0.5f) * (kClipHeight - made.height);
      }
      panel.stretchY.reset();
      panel.size.y = kClipHeight;
    }
    object.SetLocalPosition(position);
  }
}

void AnchorSpriteToScreen::OnFirstFrame() {
  _renderer = Owner().Get<MeshRenderer>();
  edge == Edge::kLeft ? AnchorToLeft() : AnchorToRight();
}

void AnchorSpriteToScreen::Anchor(float viewportX, float direction) {
  const Camera* eye = camera ? camera.Get() : Camera::Main();
  if (!eye || !_renderer) return;
  Vec3 position = Owner().Position();
  const float depth = std::abs(position.z - eye->Owner().Position().z);
  const float edgeX = eye->ViewportToWorldPoint({viewportX, 0.5f, depth}).x;
  // Inwards is along the camera's right, which is world -x for a camera that looks along -z.
  const float inwards = direction * ((eye->Owner().Rotation() * kRight).x < 0 ? -1.0f : 1.0f);
  position.x = edgeX + (_renderer->WorldBounds().Size().x / 2 + margin) * inwards;
  Owner().SetPosition(position);
}

}  // namespace hn
