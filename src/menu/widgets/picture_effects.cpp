/*
 * Updates pictures and labels frame by frame: a timed slideshow, a label that copies another, and
 * an outline set before a camera renders.
 */
#include "menu/widgets/picture_effects.h"

#include <algorithm>

#include "engine/scene/application.h"

namespace hn {
void SpecialEventScreenshotSwitcher::OnUpdate() {
  _timer -= Time().delta;
  if (_timer > 0 || _Screenshots.empty()) return;
  _timer = _SwitchTime;
  // Wraps round: with three pictures, 2 is followed by 3 % 3 = 0.
  _current = (_current + 1) % static_cast<int>(_Screenshots.size());
  ShowOnly(_Screenshots, _current);
}

void ShadowScript::OnUpdate() {
  // Compared first, so that an unchanged text is not set again every frame.
  if (_myText->Text() != _text->Text()) _myText->SetText(_text->Text());
}

void ThumbnailOutline::OnCreate() {
  Owner().Get<Camera>()->beforeRender.Subscribe(*this, [this] { Apply(); });
}

void ThumbnailOutline::Apply() {
  // Made at the first render and then kept; later renders only update its values.
  if (!_material) {
    _material = std::make_shared<Material>();
    Owner().Get<Camera>()->imageEffect = _material;
  }
  _material->SetColor("_OutlineColor", outlineColor);
  _material->SetFloat("_Thickness", std::clamp(thickness, 0.f, kMaxThickness));
}

}  // namespace hn
