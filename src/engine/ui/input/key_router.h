#pragma once

#include <memory>
#include <vector>

#include "engine/ui/control.h"

namespace hn {

class InputActionAsset;
class KeyBinding;
class KeyHold;

/// Works the controls that have keys bound to them.
class KeyRouter {
public:
  /// Where key bindings look their actions up. The game sets it, enabled.
  std::shared_ptr<InputActionAsset> actions;

  void ClickBound();
  void HoldBound();
  void LetGoOfAll() { HoldOnly({}); }

private:
  friend class KeyBinding;
  friend class KeyHold;

  bool WasPressed(const KeyBinding& binding) const;
  void HoldOnly(std::vector<Handle<Control>> controls);

  std::vector<KeyBinding*> _bindings;
  std::vector<KeyHold*> _holds;
  std::vector<Handle<Control>> _held;
};

}  // namespace hn
