#pragma once

#include "levels/props/snow_ball.h"
#include "playtest/autopilot/jobs/crew.h"

namespace hn::autopilot {

/// Shoves the ball to and fro across the snow until it is big enough for the harder challenge. Throws when it gets
/// stuck first.
void RollSnowball(Crew& crew, const SnowBall& ball);

}  // namespace hn::autopilot
