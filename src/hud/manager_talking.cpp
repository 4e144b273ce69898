/*
 * Hides all lines and extras before showing those of the asked id, so lines never overlap and an
 * id without a line shows at most its extra.
 */
#include "hud/manager_talking.h"

#include "hud/hud_helpers.h"

namespace hn {
namespace {

Object* EntryOf(const Objects& objects, int index) {
  // The signed size keeps the comparison with an int index free of conversion.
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
    FadeTo(*widget, 1, 0.2f);
  }
}

}  // namespace hn
