#pragma once

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace hn::kit {

/// Makes its object give way under a press and spring back. It leaves the scale alone at all other times.
class PressFeedback : public Component {
public:
  /// When set, the widget takes this colour while it is held.
  std::optional<Color> heldColor;

  void OnPress(bool pressed) override;
  void OnUpdate() override;
  void OnDisable() override;

private:
  void Show(float depth);

  Vec3 _restingScale{1};
  Color _restingColor;
  float _depth = 0;
  bool _pressed = false;
};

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
