#include "hud/manager_talking.h"

#include "engine/tween/tween.h"
#include "hud/hud_helpers.h"

namespace hn {
namespace {

Object* EntryOf(const Objects& objects, int index) {
  return index >= 0 && index < std::ssize(objects) ? objects[index].Get() : nullptr;
}

}  // namespace

void ManagerTalking::Say(int dialogue) {
  SetActiveSafe(_dialogues, false);
  SetActiveSafe(_additionalElementsToShow, false);
  SetActiveSafe(EntryOf(_additionalElementsToShow, dialogue), true);

  Object* line = EntryOf(_dialogues, dialogue);
  if (!line) return;
  line->SetActive(true);
  if (Widget* widget = line->Get<Widget>()) {
    widget->alpha = 0;
    TweenValue(*widget, 0.0f, 1.0f, 0.2f, [widget](float alpha) { widget->alpha = alpha; });
  }
}

}  // namespace hn
