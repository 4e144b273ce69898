#include "engine/ui/control.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace hn {

void Control::Hold() {
  if (_holders++ > 0) return;
  Owner().Notify(&Component::OnPress, true);
  onPress();
}

void Control::LetGo() {
  if (_holders == 0 || --_holders > 0) return;
  Owner().Notify(&Component::OnPress, false);
  onRelease();
}

void Control::OnCreate() { Owner().GetOrAdd<Widget>().touchable = true; }

void Button::Clicked() {
  if (!clickSound.empty()) Ui().PlaySound(clickSound);
  onClick();
}

bool Stepper::Nudge(Vec2 direction) {
  if (direction.x == 0) return false;
  if (Button* arrow = direction.x < 0 ? previous : next) Ui().Click(arrow->Owner());
  return true;
}

}  // namespace hn
