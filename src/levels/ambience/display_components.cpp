#include "levels/ambience/display_components.h"

#include "engine/scene/application.h"

namespace hn {

void rotationPalletsVideo::OnUpdate() {
  const int count = Owner().ChildCount();
  if (count == 0 || (_waited += Time().delta) < _timeOut) return;
  _waited = 0;
  for (int child = 0; child < count; ++child) Owner().Child(child).SetActive(child == _current);
  _current = (_current + 1) % count;
}

}  // namespace hn
