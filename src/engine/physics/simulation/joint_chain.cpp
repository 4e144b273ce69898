/*
 * Drives one body through a chain of joints. Each sub-step eases every link towards its target,
 * then gives the solver rows that move the first link as asked while allowing for the motion of
 * the links behind it. After the step the first link takes its state from the body's real pose,
 * and the others take their eased values. `Show` then poses each joint's object from its trail.
 */
#include "engine/physics/simulation/joint_chain.h"

#include <algorithm>
#include <span>

namespace hn::sim {
namespace {

int Index(Axis axis) { return static_cast<int>(axis); }

// A quaternion and its negative are the same rotation, so w is made positive to get the short way
// round: 270° about y comes out as -90° about y. No rotation gives a zero vector, without dividing
// by zero.
Vec3 AxisTimesAngle(Quat rotation) {
  const Vec3 axis = Vec3(rotation.x, rotation.y, rotation.z) * (rotation.w < 0 ? -1.0f : 1.0f);
  const float sine = glm::length(axis);
  return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(rotation.w)) / sine) : axis;
}

/// The velocity that keeps up with a target going from `from` to `to`, and makes up for lagging behind it.
float ServoSpeed(float position, float from, float to, float maxSpeed) {
  // The first term follows the target's own motion and the second closes the gap that was there
  // before it moved. The clamp covers their sum, so catching up cannot exceed `maxSpeed` either.
  return std::clamp((to - from) / kSubstep + (from - position) * kCorrectionRate, -maxSpeed, maxSpeed);
}

}  // namespace

// The walk goes upwards, so inserting at the front puts the outermost joint first. The result can
// be empty, but the constructor needs at least one joint.
std::vector<DrivenJoint*> JointChain::JointsOf(const Body& body) {
  std::vector<DrivenJoint*> joints;
  const Body* base = Body::Above(body.Owner().Parent());
  for (Object* at = &body.Owner(); at && (!base || at != &base->Owner()); at = at->Parent()) {
    DrivenJoint* joint = at->Get<DrivenJoint>();
    if (joint && joint->IsRunning()) joints.insert(joints.begin(), joint);
  }
  return joints;
}

JointChain::JointChain(btDynamicsWorld& world, Body& body, const std::vector<DrivenJoint*>& joints)
    : _body(body), _mount(joints.front()->Owner()), _rows(world, body.Bullet(), _mount.BulletBase()) {
  body.SetRole({.jointed = true, .base = _mount.Base(), .partOfBase = _mount.Base() != nullptr});
  for (DrivenJoint* joint : joints) {
    if (!joint->_rest) joint->_rest = joint->Owner().Local();
    const Pose pose = Pose::Of(joint->Owner().Local());
    // The eased values start from where the joint already stands, so a chain made again does not
    // jump.
    _links.push_back({joint, joint->_travel, joint->_angle, {pose, pose}});
  }
}

Pose JointChain::SlidPose(const Link& link) {
  Pose pose = Pose::Of(*link.joint->_rest);
  if (link.joint->slide) pose.position[Index(link.joint->slide->axis)] += link.travel;
  return pose;
}

void JointChain::Ease(Link& link) {
  const DrivenJoint& joint = *link.joint;
  // The lower bound on `smoothing` keeps the share at 1 or less. Zero smoothing aims straight at
  // the target, limited by `maxSpeed` alone; smoothing of ten sub-steps covers a tenth of the
  // remaining gap each time.
  const float share = kSubstep / std::max(joint.smoothing, kSubstep);
  const auto ease = [&](float& value, float target, float maxSpeed) {
    value = MoveTowards(value, Lerp(value, target, share), maxSpeed * kSubstep);
  };
  if (const auto& slide = joint.slide) {
    // The target is clamped before easing, so input past the end of the slide does not build up.
    ease(link.travel, std::clamp(glm::dot(joint.targetPosition, slide->input), slide->min, slide->max),
         slide->maxSpeed);
  }
  if (const auto& turn = joint.turn) {
    ease(link.angle, glm::dot(AxisTimesAngle(joint.targetRotation), turn->input), turn->maxSpeed);
  }
}

// Climbs from the body to the first link, which is left out. Links are used up from last to first,
// the order in which the climb meets their objects; objects without a joint add their present
// local pose. If the body sits on the first link itself, the result is the identity.
btTransform JointChain::Tail() const {
  const Object& head = _links.front().joint->Owner();
  Transform tail;
  auto link = _links.rbegin();
  for (const Object* at = &_body.Owner(); at != &head; at = at->Parent()) {
    const Pose local = at == &link->joint->Owner() ? SlidPose(*link++) : Pose::Of(at->Local());
    tail = Transform{local.position, local.rotation, at->LocalScale()} * tail;
  }
  return ToBullet(tail.position * head.World().scale, tail.rotation);
}

JointChain::Head JointChain::MeasureHead(const btTransform& tail) const {
  const Transform& rest = *_links.front().joint->_rest;
  // The solver knows only the body's pose, so undoing the tail gives where the first link must be.
  Head head{_mount.Frame(), _body.Frame() * tail.inverse()};
  head.local = Pose::Of(head.frame.inverseTimes(head.pose));
  const auto& turn = _links.front().joint->turn;
  head.track = turn ? glm::angleAxis(_links.front().angle, glm::mat3(1)[Index(turn->axis)]) : kNoRotation;
  // Turned back by `track`, so that each component is the distance along one of the slide's axes
  // as they now stand.
  head.offset = glm::conjugate(head.track) * (head.local.position - rest.position * _mount.Scale());
  head.turn = AxisTimesAngle(head.local.rotation * glm::conjugate(rest.rotation));
  // Must come after `offset`, which needs the position in metres.
  head.local.position /= _mount.Scale();
  return head;
}

void JointChain::BeforeSubstep() {
  const btTransform tail = Tail();
  const Head head = MeasureHead(tail);
  // A copy, because `Ease` changes the link in place. The tail and head are likewise measured
  // before easing, so that the old and new states can be compared below.
  const Link before = _links.front();
  for (Link& link : _links) Ease(link);
  const Link& after = _links.front();
  const auto& slide = after.joint->slide;
  const auto& turn = after.joint->turn;
  const btMatrix3x3 track = head.frame.getBasis() * btMatrix3x3(ToBullet(head.track));

  // How the held point moves while the slide stands still: along with the other links, and around the turn.
  btVector3 carried = head.pose.getBasis() * (Tail().getOrigin() - tail.getOrigin()) / kSubstep;
  if (turn) {
    // The sideways speed that the turn gives the held point: 0.5 rad/s at 2 m from the pivot is 1
    // m/s. Without it the linear rows would resist the turn.
    const btVector3 spin = track.getColumn(Index(turn->axis)) * (after.angle - before.angle) / kSubstep;
    carried += spin.cross(track * ToBullet(head.offset));
  }

  _rows.Clear();
  for (int i = 0; i < 3; ++i) {
    const btVector3 axis = head.frame.getBasis().getColumn(i);
    // The driven axis follows its servo with limited torque; the other two are steered back to
    // rest.
    if (turn && Index(turn->axis) == i) {
      _rows.AddAngular(axis, ServoSpeed(head.turn[i], before.angle, after.angle, turn->maxSpeed),
                       {-turn->torque, turn->torque});
    } else {
      _rows.AddAngular(axis, -head.turn[i] * kCorrectionRate, {});
    }
  }
  for (int i = 0; i < 3; ++i) {
    const btVector3 axis = track.getColumn(i);
    const auto addRow = [&](float velocity, SolverRows::Effort effort) {
      // `carried` is added to every linear row, stops included, so that each velocity is relative
      // to the moving point.
      _rows.AddLinear(head.pose.getOrigin(), axis, velocity + carried.dot(axis), effort);
    };
    if (slide && Index(slide->axis) == i) {
      // Pull is the negative limit and push the positive one, so the slide can be stronger in one
      // direction.
      addRow(ServoSpeed(head.offset[i], before.travel, after.travel, slide->maxSpeed),
             {-slide->pullForce, slide->pushForce});
      AddStops(head.offset[i], slide->min, slide->max, addRow);
    } else {
      addRow(-head.offset[i] * kCorrectionRate, {});
    }
  }
}

// The first link may lag behind its target under load, so its joint reports what was measured. The
// inner links have no rows of their own and stand exactly where they were eased to.
void JointChain::FinishStep() {
  const Head head = MeasureHead(Tail());
  DrivenJoint& first = *_links.front().joint;
  _links.front().trail.Push(head.local);
  if (first.slide) first._travel = head.offset[Index(first.slide->axis)];
  if (first.turn) first._angle = head.turn[Index(first.turn->axis)];
  for (Link& link : std::span(_links).subspan(1)) {
    link.trail.Push(SlidPose(link));
    link.joint->_travel = link.travel;
  }
}

void JointChain::Show(float blend) {
  for (const Link& link : _links) link.trail.ShowLocally(link.joint->Owner(), blend);
}

}  // namespace hn::sim
