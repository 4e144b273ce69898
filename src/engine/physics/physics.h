#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "engine/scene/system.h"

namespace hn {

namespace sim {
class Simulation;
}

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
};

/// The run's physical world: `App().Get<Physics>()`. Colliders, bodies, joints and wheels join it by themselves.
/// The queries see objects where they stand now, and their results are good for the current frame.
class Physics : public System {
public:
  /// Says which colliders a query sees. Without one, it sees the solid ones.
  using Filter = std::function<bool(const Collider&)>;

  static constexpr float kGravity = 9.81f;

  Physics();
  ~Physics() override;

  /// The nearest hit. `direction` has length 1.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter = {}) const;
  /// The colliders that share space with `volume`.
  std::vector<Collider*> Overlapping(const PlacedShape& volume, const Filter& filter = {}) const;
  /// The enabled colliders, oldest first.
  std::vector<Collider*> Colliders(const Filter& filter = {}) const;

  void BeforeFixedStep() override;
  void FixedStep() override;
  void AfterFixedSteps(float blend) override;

private:
  friend class sim::Simulation;
  std::unique_ptr<sim::Simulation> _simulation;
};

}  // namespace hn
