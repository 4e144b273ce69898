/*
 * Reports a tagged collider that enters an active gate to the level's manager, and shows the
 * collected state for half a second once CollectCheckpoint is called.
 */
#include "levels/delivery/checkpoint.h"

#include "levels/delivery/level_manager.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "levels/tags.h"

namespace hn {

void checkpoint::CollectCheckpoint() {
  // Not cleared by a new activation, so a gate counts once.
  _fired = true;
  Show(false, true);
  CallLater("HideCheckpointTotally", 0.5f, [this] { HideCheckpointTotally(); });
}

void checkpoint::OnTriggerEnter(Object& other) {
  if (_fired || !_ActiveState->IsActive()) return;
  if (other.HasTag(tags::kFinishCollider)) {
    if (auto* level = LevelManager::Find()) level->CollectCheckpoint(Owner());
  } else if (other.HasTag(tags::kRodeoPallet)) {
    if (auto* rodeo = RodeoLevelManager::Find()) rodeo->CollectCheckpointRodeo(Owner());
  }
}

void checkpoint::Show(bool active, bool collected) {
  _ActiveState->SetActive(active);
  _CollectedState->SetActive(collected);
}

}  // namespace hn
