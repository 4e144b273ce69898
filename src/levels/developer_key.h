#pragma once

#include <functional>

#include "engine/input/controls.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace hn {

/// A developer's shortcut in a level: a key that does one thing. Content adds these only to developer runs.
class DeveloperKey : public Component {
public:
  DeveloperKey(Key key, std::function<void()> action) : _key(key), _action(std::move(action)) {}

  void OnUpdate() override {
    if (Input()[_key].wentDown) _action();
  }

private:
  Key _key;
  std::function<void()> _action;
};

}  // namespace hn
