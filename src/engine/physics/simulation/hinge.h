#pragma once

#include <optional>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/simulation/linkage.h"

namespace hn::sim {

/// A running hinge joint, with or without a body.
class Hinge : public Linkage {
public:
  Hinge(btDynamicsWorld& world, HingeJoint& joint);

  void BeforeSubstep() override;
  void FinishStep() override;
  void Show(float blend) override;

private:
  void HoldBody();
  void SwingObject();
  Pose BodyInMount() const;
  void MeasureAngle();

  HingeJoint& _joint;
  Mount _mount;
  Body* _body = nullptr;
  std::optional<SolverRows> _rows;
  float _speed = 0.0f;  // degrees per second, without a body
  bool _hasSwung = false;
  PoseTrail _trail;
};

}  // namespace hn::sim
