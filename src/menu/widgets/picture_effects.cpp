#include "menu/widgets/picture_effects.h"

#include "engine/render/portrait.h"
#include "engine/scene/application.h"

namespace hn {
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

void ThumbnailOutline::OnCreate() { Owner().Get<Camera>()->imageEffect = OutlineEffect(outlineColor, thickness); }

}  // namespace hn
