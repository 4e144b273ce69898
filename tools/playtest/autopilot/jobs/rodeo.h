#pragma once

#include "levels/rodeo/rodeo_level_manager.h"
#include "playtest/autopilot/jobs/crew.h"

// The rodeo's games. Each is over when the level is.
namespace hn::autopilot {

void Bowl(Crew& crew);
void SinkTheBall(Crew& crew);
void Stack(Crew& crew, const RodeoLevelManager& rodeo);

}  // namespace hn::autopilot
