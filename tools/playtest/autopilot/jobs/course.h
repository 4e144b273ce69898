#pragma once

#include "levels/delivery/delivery_flow.h"
#include "playtest/autopilot/jobs/crew.h"

namespace hn::autopilot {

/// Takes the trigger that bears `tag`, on the truck or its load, through the checkpoints that are left.
void PassCheckpoints(Crew& crew, const DeliveryFlow& flow, const char* tag);

/// Drives into the parking place once it shows. It returns only by the level's end, or a failure.
[[noreturn]] void Park(Crew& crew, const DeliveryFlow& flow);

}  // namespace hn::autopilot
