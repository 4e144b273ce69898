#pragma once

#include <vector>

#include "engine/physics/simulation/linkage.h"
#include "engine/physics/wheel_collider.h"

namespace hn::sim {

/// The wheels of one body: a sprung ray each, and two solver rows for its tyre.
class Vehicle : public Linkage {
public:
  /// `parts` are the bodies whose weight the springs carry at rest, the chassis among them.
  Vehicle(btDynamicsWorld& world, Body& chassis, std::vector<Body*> parts, const std::vector<WheelCollider*>& wheels);

  void BeforeSubstep() override;
  void FinishStep() override;

private:
  struct Wheel {
    WheelCollider* collider;
    btTransform mount;  // in the chassis's space
    float share = 0;    // newtons of the unladen weight
    btVector3 forward{0, 0, 1};
    btVector3 groundVelocity{0, 0, 0};
  };

  struct Ground {
    ShapeHit hit;
    Body* body;
  };

  void ShareWeight();
  std::optional<Ground> FindGround(Vec3 origin, Vec3 down, float length) const;
  void Roll(Wheel& wheel);
  btVector3 VelocityAt(const btVector3& point) const;

  btDynamicsWorld& _world;
  Body& _chassis;
  std::vector<Body*> _parts;
  std::vector<Wheel> _wheels;
  SolverRows _tyres;
};

}  // namespace hn::sim
