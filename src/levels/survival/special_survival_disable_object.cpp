/*
 * Deactivates its object on creation when the run's resources scene is "survival".
 */
#include "levels/survival/special_survival_disable_object.h"

#include "player/player_data_manager.h"

namespace hn {

void SpecialSurvivalDisableObject::OnCreate() {
  if (Player().run.ResourcesSceneId() == "survival") Owner().SetActive(false);
}

}  // namespace hn
