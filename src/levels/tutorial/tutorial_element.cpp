#include "levels/tutorial/tutorial_element.h"

#include "engine/physics/collider.h"
#include "levels/level_hud.h"
#include "levels/tags.h"

namespace hn {

void tutorialElement::OnTriggerEnter(Object& other) {
  // The magnet reaches metres ahead of the forklift, and nothing else in the tutorial moves by itself.
  if (!tags::IsForklift(other)) return;
  LevelHud* hud = LevelHud::Find();
  if (_tutorialID == kEnd) return hud->AdBeforeSummary(false);

  Collider& volume = *Owner().Get<Collider>();
  if (!volume.IsEnabled()) return;
  volume.SetEnabled(false);
  hud->ShowPopup(_tutorialID);
  CallLater("Enable", 1, [this] { Owner().SetActive(false); });
}

void tutorialLevel::EnableFirstPopup() { LevelHud::Find()->EnableFirstPopup(); }

}  // namespace hn
