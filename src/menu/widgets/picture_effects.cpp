#include "menu/widgets/picture_effects.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

constexpr float kNarrowestPhone = 1.5f;
constexpr float kTabletClipHeight = 1100;

}  // namespace

void SpecialEventScreenshotSwitcher::OnUpdate() {
  _timer -= Time().delta;
  if (_timer > 0 || _Screenshots.empty()) return;
  _timer = _SwitchTime;
  _current = (_current + 1) % static_cast<int>(_Screenshots.size());
  ShowOnly(_Screenshots, _current);
}

void ShadowScript::OnUpdate() {
  if (_myText->Text() != _text->Text()) _myText->SetText(_text->Text());
}

void AnchorSpriteToScreen::Anchor(float viewportX, float direction) const {
  const Camera* view = camera ? camera.Get() : Camera::Main();
  const MeshRenderer* sprite = Owner().Get<MeshRenderer>();
  if (!view || !sprite) return;
  Vec3 position = Owner().Position();
  const float edge = view->ViewportToWorldPoint({viewportX, 0.5f, std::abs(position.z - view->Owner().Position().z)}).x;
  position.x = edge + (sprite->WorldBounds().Size().x / 2 + margin) * direction;
  Owner().SetPosition(position);
}

void ThumbnailOutline::OnCreate() { Owner().Get<Camera>()->imageEffect = OutlineEffect(outlineColor, thickness); }

bool UiIpadCorrections::IsTablet() { return App().display.Aspect() < kNarrowestPhone; }

void UiIpadCorrections::OnCreate() {
  Owner().Get<UiRoot>()->fit = IsTablet() ? UiRoot::Fit::kWidth : UiRoot::Fit::kHeight;
}

void iPadUICorrections::OnCreate() {
  UiIpadCorrections::OnCreate();
  if (!IsTablet()) return;
  for (const auto& panel : _scrollViewPanels) {
    panel->size.y = kTabletClipHeight;
    panel->stretchY.reset();
  }
}

}  // namespace hn
