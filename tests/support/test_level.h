#pragma once

#include <memory>
#include <string>

#include "content/world/world.h"
#include "engine/core/text.h"

namespace hn {

/// A level of the given rows in a bare hall that fits them. The walls are added, so the first cell given is 1,1 and
/// the first row stands in line 5 of "test.level".
inline std::unique_ptr<world::Level> MakeTestLevel(std::string_view rows, std::string_view settings,
                                                   std::string_view warehouseSettings = "") {
  std::string plan, hall, wall, floor;
  for (const std::string_view row : Split(Trim(rows), '\n')) {
    if (wall.empty()) {
      for (size_t cell = 0; cell < Words(row).size(); ++cell) wall += "# ", floor += ". ";
    }
    plan += fmt::format("# {} #\n", row);
    hall += fmt::format("# {} #\n", floor);
  }
  const auto framed = [&](const std::string& inner) {
    return fmt::format("plan\n# {0}#\n{1}# {0}#\nend\n", wall, inner);
  };
  const std::string warehouse = fmt::format("stock cartons\n{}\n{}", warehouseSettings, framed(hall));
  const auto source = [&](const std::string&) {
    return std::make_shared<world::WarehouseFile>(
        world::ReadWarehouse(warehouse, "hall", world::Catalogue::Standard()));
  };
  return std::make_unique<world::Level>(fmt::format("idea test\nwarehouse hall\n{}{}", framed(plan), settings),
                                        "test.level", source);
}

}  // namespace hn
