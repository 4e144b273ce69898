#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace hn::kit {

/// How every button of the game gives way under a press.
ButtonPressScale& AddPressScale(Object& button);

/// Shows its widget only while the player's hands are on the device that it explains.
class DeviceHint : public Component {
public:
  explicit DeviceHint(InputDevice device) : _device(device) {}

  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;

private:
  InputDevice _device;
};

}  // namespace hn::kit
