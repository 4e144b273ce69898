/*
 * Asks the HUD for a pop-up by the volume's id, or for the summary when that id is 99.
 */
#include "levels/tutorial/tutorial_element.h"

#include "engine/physics/collider.h"
#include "levels/level_hud.h"

namespace hn {

void tutorialElement::OnTriggerEnter(Object&) {
  LevelHud* hud = LevelHud::Find();
  if (_tutorialID == kEnd) return hud->AdBeforeSummary(false);

  Collider& volume = *Owner().Get<Collider>();
  if (!volume.IsEnabled()) return;
  // Disabled at once, because the object stays active for another second and a further entry must
  // not open the pop-up again.
  volume.SetEnabled(false);
  hud->ShowPopup(_tutorialID);
  CallLater("Enable", 1, [this] { Owner().SetActive(false); });
}

void tutorialLevel::EnableFirstPopup() { LevelHud::Find()->EnableFirstPopup(); }

}  // namespace hn
