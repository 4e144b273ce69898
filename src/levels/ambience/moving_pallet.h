#pragma once

#include <vector>

#include "levels/ambience/waypoints.h"

namespace hn {

/// The path of a moving pallet.
class PalletMoverBase : public Component {
public:
  std::vector<Handle<Object>> _waypoints;
  bool _loop = false;
  bool _pingpong = false;
};

/// A pallet that travels straight from waypoint to waypoint by itself, and stops at the end of an open path.
class movingPallet : public Component {
public:
  Handle<PalletMoverBase> _pmb;
  /// Holds it still where going on would wedge something.
  Handle<PushGuard> _guard;
  float speed = 1;  ///< m/s.

  void OnFixedStep() override;
  /// The waypoint it is bound for, and which way along the path.
  const WaypointCursor& Cursor() const { return _cursor; }

private:
  WaypointCursor _cursor;
};

}  // namespace hn
