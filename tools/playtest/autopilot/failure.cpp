#include "playtest/autopilot/failure.h"

#include <fmt/format.h>

#include "content/world/format/grid.h"

namespace hn::autopilot {

std::string PlanPoint(Vec3 position) {
  // Adding zero turns a negative zero into a plain one.
  const auto cells = [](float metres) { return std::round(metres / world::kCellSize * 10) / 10 + 0.0f; };
  return fmt::format("{:g},{:g}", cells(position.x), cells(-position.z));
}

std::string Describe(const Object& object) {
  return fmt::format("{} at {}", object.Name(), PlanPoint(object.Position()));
}

}  // namespace hn::autopilot
