/*
 * A key binding or hold stands in the key lists of Ui() only while enabled: it adds itself on
 * enable and is erased on disable.
 */
#include "engine/ui/key_binding.h"

#include "engine/ui/ui_system.h"

namespace hn {

void OnClickExecute::OnClickAction() { Ui().Click(Owner()); }

void KeyBinding::OnEnable() { Ui().keys._bindings.push_back(this); }

void KeyBinding::OnDisable() { std::erase(Ui().keys._bindings, this); }

void KeyHold::OnEnable() { Ui().keys._holds.push_back(this); }

void KeyHold::OnDisable() { std::erase(Ui().keys._holds, this); }

}  // namespace hn
