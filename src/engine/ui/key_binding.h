#pragma once

#include <string>
#include <vector>

#include "engine/input/controls.h"
#include "engine/scene/object.h"

// Both act only while their object is on the screen and no modal panel is in front of it.
namespace hn {

/// Clicks the button of its own object on demand, as a tap on it would.
class OnClickExecute : public Component {
public:
  void OnClickAction();
};

/// Clicks its object, through its OnClickExecute, when a key or an input action is pressed. Of several that answer,
/// the frontmost is clicked.
class KeyBinding : public Component {
public:
  Key key = Key::None;
  /// An action of `Ui().keys.actions`; a name that is not there binds nothing.
  std::string ActionName;

  void OnCreate() override { Owner().GetOrAdd<OnClickExecute>(); }
  void OnEnable() override;
  void OnDisable() override;
};

/// Holds the control of its object down while one of its keys is.
class KeyHold : public Component {
public:
  std::vector<Key> keys;
  /// For a control that moves either way.
  float direction = 1;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hn
