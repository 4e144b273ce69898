#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/object.h"

namespace hn::autopilot {

/// The autopilot cannot go on. The text tells a level's author what stands in the way, and where.
class Failure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// As a level file writes a point: "COLUMN,ROW".
std::string PlanPoint(Vec3 position);
/// "Cone at 4,7".
std::string Describe(const Object& object);

}  // namespace hn::autopilot
