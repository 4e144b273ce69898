#pragma once

#include "levels/props/collectible_object.h"

namespace hn {

/// An obstacle that costs a crash when something knocks it out of its place.
class TimePenaltyOnCollision : public Component {
public:
  /// The no-obstacles power-up leaves it standing.
  bool _NonDestroyableByPowerUp = false;
  /// It stays in the level after its crash.
  bool _dontDestroyMe = false;
  float _penalty = 0;
  Handle<CollectibleObject> _co;  ///< Collected by the crash.

  void OnFirstFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;

private:
  Vec3 _initialPosition{0};
  bool _active = false;
};

}  // namespace hn
