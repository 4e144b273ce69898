#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace hn::sim {

/// Velocity conditions on one body, solved together with its contacts. Tyres, servos and hinges are all made of
/// these: the same forces applied outside the solver let a braked truck creep metres in a minute.
class SolverRows : public btTypedConstraint {
public:
  static constexpr float kRigid = BT_LARGE_FLOAT;

  /// The range of force, or torque, that a row may use to get its velocity.
  struct Effort {
    float min = -kRigid;
    float max = kRigid;
  };

  /// Joins `world` for as long as it lives. The velocities are those of `body` relative to `base`, or to the world.
  SolverRows(btDynamicsWorld& world, btRigidBody& body, btRigidBody* base);
  ~SolverRows() override;

  void Clear() { _rows.clear(); }
  /// Asks that the body's point at `point` move along `axis` at `velocity`.
  void AddLinear(const btVector3& point, const btVector3& axis, float velocity, Effort effort);
  /// Asks that the body turn about `axis` at `velocity`.
  void AddAngular(const btVector3& axis, float velocity, Effort effort);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

private:
  struct Row {
    btVector3 linear;
    btVector3 bodyAngular;
    btVector3 baseAngular;
    float velocity;
    Effort effort;
  };

  btDynamicsWorld& _world;
  std::vector<Row> _rows;
};

}  // namespace hn::sim
