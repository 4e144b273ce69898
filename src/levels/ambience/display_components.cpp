/*
 * Animates display objects: one class turns its object, the other shows its children one at a
 * time.
 */
#include "levels/ambience/display_components.h"

#include "engine/scene/application.h"

namespace hn {

void rotateLootPallet::OnUpdate() { Owner().SetLocalRotation(Owner().LocalRotation() * Euler(0, -_speed, 0)); }

void rotationPalletsVideo::OnUpdate() {
  if ((_wait -= Time().delta) > 0) return;
  _wait = _timeOut;
  const std::vector<Object*> children = Owner().Children();
  if (children.empty()) return;
  // Children may have been removed since the last change, so the index is brought back into range
  // first.
  if (_current >= static_cast<int>(children.size())) _current = 0;
  for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<int>(i) == _current);
  _current = (_current + 1) % static_cast<int>(children.size());
}

}  // namespace hn
