#pragma once

#include <vector>

#include "engine/physics/driven_joint.h"
#include "engine/physics/simulation/linkage.h"

namespace hn::sim {

/// Nested driven joints that move one body. Only the first is a joint to the solver; the others move the point by
/// which it holds the body. A body for each would be far softer.
class JointChain : public Linkage {
public:
  /// The running joints on and above the body's object, up to the next body, outermost first.
  static std::vector<DrivenJoint*> JointsOf(const Body& body);

  JointChain(btDynamicsWorld& world, Body& body, const std::vector<DrivenJoint*>& joints);

  void BeforeSubstep() override;
  void FinishStep() override;
  void Show(float blend) override;

private:
  struct Link {
    DrivenJoint* joint;
    float travel;  // the eased targets
    float angle;
    PoseTrail trail;
  };

  /// The first link as it really stands.
  struct Head {
    btTransform frame;  // of the mount
    btTransform pose;
    Pose local;
    Quat track;   // the turn that the slide's axes have made
    Vec3 offset;  // from rest along those axes, in metres
    Vec3 turn;    // from rest, as axis times angle
  };

  static Pose SlidPose(const Link& link);
  static void Ease(Link& link);
  /// The body's object in the space of the first link.
  btTransform Tail() const;
  Head MeasureHead(const btTransform& tail) const;

  Body& _body;
  Mount _mount;
  SolverRows _rows;
  std::vector<Link> _links;
};

}  // namespace hn::sim
