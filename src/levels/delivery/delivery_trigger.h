#pragma once

#include <vector>

#include "levels/delivery/delivery_flow.h"

namespace hn {

/// How far off the middle of its place a pallet may stand, along either side of the place.
inline constexpr float kPlaceTolerance = 0.45f;

/// A delivery location. It reports a pallet that has stayed in it for a while, and one that has stayed away as long.
/// Each pallet has its own countdown, so one that merely passes by disturbs nothing.
class DeliveryTrigger : public Component {
public:
  float _timout = 1;  ///< Seconds.

  /// Forgets the pallets that it has reported as delivered.
  void ResetThisTrigger();
  /// The pallet stands in this place now, counted or not yet.
  bool Holds(const palletBase& pallet) const;
  /// A point seen from above lies within the place.
  bool IsOver(Vec3 position) const;

  void OnFirstFrame() override { _flow = DeliveryFlow::Find(); }
  void OnUpdate() override;
  void OnTriggerEnter(Object& other) override { Cross(other, true); }
  void OnTriggerExit(Object& other) override { Cross(other, false); }

private:
  struct Dwell {
    Handle<palletBase> _currentPb;
    float _currentTimeout = 0;
    bool _colliding = false;
    bool _delivered = false;
  };

  void Cross(const Object& other, bool inward);

  Handle<DeliveryFlow> _flow;
  std::vector<Dwell> _dwells;
};

}  // namespace hn
