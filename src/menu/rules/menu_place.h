#pragma once

namespace hn {

/// A place in the menu that a level or a pop-up returns to.
struct MenuPlace {
  enum class Kind { Home, Play, Training, Rodeo, Survival, SpecialWarehouse, SpecialWarehouseLevels, Warehouse };

  Kind kind = Kind::Home;
  int index = 0;  ///< The training category or the warehouse, from 0.

  bool operator==(const MenuPlace&) const = default;
};

/// Where the menu opens after a level has left this return code. A code that names nothing leads home.
MenuPlace PlaceForReturnCode(int code);

}  // namespace hn
