#pragma once

#include <array>
#include <vector>

#include "playtest/autopilot/planning/ground_plan.h"

namespace hn::autopilot {

using Curve = std::array<Arc, 3>;

/// Adds the ways from one pose to another that are a turn, a straight and a turn, or three turns, each of them driven
/// forwards or in reverse. All turns have the given radius.
void AddCurves(const Pose& from, const Pose& to, float radius, std::vector<Curve>& curves);

}  // namespace hn::autopilot
