/*
 * Passes trigger events on to the camera rig, filtered by the tag of what entered or left.
 */
#include "levels/camera/camera_zones.h"

#include "engine/scene/application.h"
#include "levels/camera/ui_camera_rotate_drag.h"

namespace hn {

void CameraTrigger::LookAhead(const Object& other, Vec3 modifier) {
  if (!other.HasTag("Widlak") && !other.HasTag("Forks") && !other.HasTag("Paleta")) return;
  if (!_rig) _rig = Scenes().FindComponent<UICameraRotateDrag>();
  // Without a snap, so the rig eases to the new offset.
  if (_rig) _rig->SetFollowModifier(modifier, false);
}

void InOutManager::OnFirstFrame() { _rig = Scenes().FindComponent<UICameraRotateDrag>(); }

void InOutManager::OnTriggerEnter(Object& other) {
  if (!_rig || !other.HasTag("Widlak")) return;
  if (_InTrigger) {
    _rig->PlayerIsInside();
  } else if (_OutTrigger) {
    _rig->PlayerIsOutside();
  }
}

}  // namespace hn
