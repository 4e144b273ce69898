/*
 * Hands Bullet a list of velocity targets with force limits as one constraint. The owner clears
 * and refills the rows before a substep; Bullet then asks for their number in getInfo1 and for
 * their contents in getInfo2. The constraint is registered with the world for its whole life, so
 * the world must outlive it.
 */
#include "engine/physics/simulation/solver_rows.h"

#include <algorithm>

namespace hn::sim {

SolverRows::SolverRows(btDynamicsWorld& world, btRigidBody& body, btRigidBody* base)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, body, base ? *base : getFixedBody()), _world(world) {
  _world.addConstraint(this, /*disableCollisionsBetweenLinkedBodies=*/base != nullptr);
}

SolverRows::~SolverRows() { _world.removeConstraint(this); }

void SolverRows::AddLinear(const btVector3& point, const btVector3& axis, float velocity, Effort effort) {
  // The lever arm crossed with the axis turns spin into speed of the point along that axis, for
  // each body about its own centre of mass.
  _rows.push_back({axis, (point - m_rbA.getCenterOfMassPosition()).cross(axis),
                   (point - m_rbB.getCenterOfMassPosition()).cross(axis), velocity, effort});
}

void SolverRows::AddAngular(const btVector3& axis, float velocity, Effort effort) {
  _rows.push_back({btVector3(0, 0, 0), axis, axis, velocity, effort});
}

void SolverRows::getInfo1(btConstraintInfo1* info) {
  // A row between two immovable bodies would divide by zero.
  const bool movable = m_rbA.getInvMass() > 0 || m_rbB.getInvMass() > 0;
  info->m_numConstraintRows = movable ? static_cast<int>(_rows.size()) : 0;
  info->nub = 0;
}

void SolverRows::getInfo2(btConstraintInfo2* info) {
  int at = 0;
  for (const Row& row : _rows) {
    for (int i = 0; i < 3; ++i) {
      info->m_J1linearAxis[at + i] = row.linear[i];
      info->m_J1angularAxis[at + i] = row.bodyAngular[i];
      // The opposite signs make the row measure the body's velocity minus the base's.
      info->m_J2linearAxis[at + i] = -row.linear[i];
      info->m_J2angularAxis[at + i] = -row.baseAngular[i];
    }
    info->m_constraintError[at] = row.velocity;
    // Bullet limits impulses, not forces: at 100 steps per second, 500 N becomes 5 N·s.
    info->m_lowerLimit[at] = std::max(row.effort.min, -kRigid) / info->fps;
    info->m_upperLimit[at] = std::min(row.effort.max, kRigid) / info->fps;
    // Rows lie rowskip floats apart in Bullet's arrays, not side by side.
    at += info->rowskip;
  }
}

}  // namespace hn::sim
