#include "content/ui/feedback.h"

#include "engine/ui/ui_system.h"

namespace hn::kit {
namespace {

constexpr float kSeconds = 0.08f;
/// All buttons give way by about this many units, whatever their width.
constexpr float kShrink = 16;

}  // namespace

ButtonPressScale& AddPressScale(Object& button) {
  auto& press = button.Add<ButtonPressScale>();
  press.duration = kSeconds;
  press.shrinkBy = kShrink;
  return press;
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
