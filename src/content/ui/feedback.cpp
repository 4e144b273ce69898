#include "content/ui/feedback.h"

#include "engine/ui/prepared_tween.h"
#include "engine/ui/ui_system.h"

namespace hn::kit {
namespace {

constexpr float kSeconds = 0.08f;
/// A wide button would move too far if it shrank by a share, so all shrink by about this many units.
constexpr float kShrink = 16;
constexpr float kSmallestScale = 0.9f;

}  // namespace

void PressFeedback::OnPress(bool pressed) {
  _pressed = pressed;
  if (!pressed || _depth > 0) return;
  // An entrance may be scaling it just now; that ends at 1.
  _restingScale = Owner().Get<ScaleTween>() ? Vec3(1) : Owner().LocalScale();
  _restingColor = Owner().Get<Widget>()->color;
  Show(0.5f);
}

void PressFeedback::OnUpdate() {
  const float depth = MoveTowards(_depth, _pressed ? 1.f : 0.f, Time().realDelta / kSeconds);
  if (depth != _depth) Show(depth);
}

void PressFeedback::OnDisable() {
  _pressed = false;
  if (_depth > 0) Show(0);
}

void PressFeedback::Show(float depth) {
  _depth = depth;
  const float pressedScale = std::max(kSmallestScale, 1 - kShrink / std::max(SizeOf(Owner()).x, 1.f));
  Owner().SetLocalScale(_restingScale * Lerp(1.f, pressedScale, depth));
  if (heldColor) Owner().Get<Widget>()->color = Lerp(_restingColor, *heldColor, depth);
}

void DeviceHint::OnUpdate() {
  InputDevice inUse = Input().LastDevice();
  if (inUse == InputDevice::Mouse) inUse = InputDevice::Keyboard;
  if (Input().IsGamepadConnected() && Ui().focus.IsShown() && Input().LastDevice() != InputDevice::Keyboard) {
    inUse = InputDevice::Gamepad;
  }
  Owner().Get<Widget>()->alpha = inUse == _device ? 1 : 0;
}

}  // namespace hn::kit
