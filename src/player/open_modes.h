#pragma once

namespace hn {

/// What the menu offers the player; missions ask for nothing else.
struct OpenModes {
  bool rodeo = false;
  bool randomDelivery = false;
  int highestWarehouse = 0;  ///< Index, 0 to 9.
};

/// Implemented by the component on the scene object "MainMenuManager".
class IOpenModes {
public:
  virtual ~IOpenModes() = default;

  /// May be asked while the menu is still being created; the save has been loaded by then.
  virtual OpenModes GetOpenModes() const = 0;
};

}  // namespace hn
