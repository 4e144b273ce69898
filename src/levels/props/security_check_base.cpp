/*
 * Switches a gate's three monitors as pallets enter and leave its trigger, showing only the chosen
 * one.
 */
#include "levels/props/security_check_base.h"

#include "levels/tags.h"
#include "player/sound_manager.h"

namespace hn {

void SecurityCheckBase::OnTriggerEnter(Object& other) {
  if (!other.HasTag(tags::kPallet)) return;
  SetProcessing();
  Sound().PlaySelectedSound("scanner_beep", 0);
}

// Or-ing keeps another object in the trigger from clearing what a pallet has set.
void SecurityCheckBase::OnTriggerStay(Object& other) { _isTouching |= other.HasTag(tags::kPallet); }

void SecurityCheckBase::OnTriggerExit(Object& other) {
  if (!other.HasTag(tags::kPallet)) return;
  _isTouching = false;
  SetIdle();
}

void SecurityCheckBase::Show(const Object* shown) {
  for (Object* monitor : {_monitorIdle, _monitorProcessing, _monitorError}) monitor->SetActive(monitor == shown);
}

}  // namespace hn
