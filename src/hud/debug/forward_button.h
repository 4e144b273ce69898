#pragma once

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace hn {

/// Logs where its widget is and where it is pressed; for tuning touch targets.
class ForwardButton : public Component {
public:
  void OnPress(bool) override {
    const Vec2 touch = Input().PrimaryPointer().position;
    log::Info("This - position = {},{}", Owner().LocalPosition().x, Owner().LocalPosition().y);
    log::Info("Pressed - position = ({}, {})", touch.x, touch.y);
  }
};

}  // namespace hn
