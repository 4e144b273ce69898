/*
 * Carries a chassis on sprung rays and gives its tyres grip through solver rows. Before each
 * substep the resting weight is shared among the wheels, then each wheel looks for ground, pushes
 * the chassis up and adds a sideways and a forward row. The load found by the spring limits the
 * grip of both rows. After the step, the wheel speeds are read back from the motion of the
 * chassis.
 */
#include "engine/physics/simulation/vehicle.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace hn::sim {
namespace {

constexpr float kGripPerStiffness = 0.64f;
/// m/s below which a wheel reads as standing, so that a drive rule can trust the sign of its rpm.
constexpr float kStandstill = 0.02f;
/// Cosine of the steepest surface that counts as ground.
constexpr float kSteepestGround = 0.3f;

btVector3 PointVelocity(const btRigidBody& body, const btVector3& point) {
  return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

void Push(btRigidBody& body, const btVector3& force, const btVector3& point) {
  body.applyForce(force, point - body.getCenterOfMassPosition());
}

}  // namespace

Vehicle::Vehicle(btDynamicsWorld& world, Body& chassis, std::vector<Body*> parts,
                 const std::vector<WheelCollider*>& wheels)
    : _world(world), _chassis(chassis), _parts(std::move(parts)), _tyres(world, chassis.Bullet(), nullptr) {
  Body::Role role = chassis.GetRole();
  // Changes only this flag, so that whatever else the role holds is kept.
  role.wheeled = true;
  chassis.SetRole(role);
  for (WheelCollider* wheel : wheels) {
    _wheels.push_back({wheel, Pose::Of(Relative(wheel->Owner(), chassis.Owner())).ToBullet()});
  }
}

void Vehicle::ShareWeight() {
  // The most even shares that balance the weight and its moments: linear in where the wheel stands.
  const auto lever = [](const btVector3& at) { return Vec3(1, at.x(), at.z()); };
  const btTransform frame = _chassis.Frame();
  Vec3 moments(0.0f);
  for (Body* part : _parts) {
    const btRigidBody& body = part->Bullet();
    moments += lever(frame.invXform(body.getCenterOfMassPosition())) * (body.getMass() * Physics::kGravity);
  }
  // The small diagonal keeps the matrix invertible when there are too few wheels or all stand in
  // one line.
  glm::mat3 spread(1e-5f);
  for (const Wheel& wheel : _wheels) {
    spread += glm::outerProduct(lever(wheel.mount.getOrigin()), lever(wheel.mount.getOrigin()));
  }
  // With wheels at x ±1 and z ±1.5, and 12000 N centred at z 0.5, the moments are (12000, 0, 6000)
  // and the slope is about (3000, 0, 667). The wheels at z 1.5 then take 4000 N each and the
  // others 2000 N.
  const Vec3 slope = glm::inverse(spread) * moments;
  for (Wheel& wheel : _wheels) wheel.share = glm::dot(slope, lever(wheel.mount.getOrigin()));
}

std::optional<Vehicle::Ground> Vehicle::FindGround(Vec3 origin, Vec3 down, float length) const {
  std::optional<Ground> nearest;
  const auto test = [&](const Piece& piece) {
    if (!piece.IsSolid()) return;
    // Each hit shortens the ray for the pieces that follow, so a later hit is always the nearer
    // one.
    const auto hit = Raycast(piece.Placed(), origin, down, nearest ? nearest->hit.distance : length);
    if (hit && -glm::dot(hit->normal, down) > kSteepestGround) nearest = Ground{*hit, piece.GetBody()};
  };
  const Vec3 end = origin + down * length;
  ForEachNear(_world, {glm::min(origin, end), glm::max(origin, end)}, [&](const btCollisionObject& object) {
    const Body* body = Body::Of(object);
    if (!body) return test(*static_cast<const Piece*>(object.getUserPointer()));
    // The ray starts within the vehicle's own bounds and must not take its parts for ground.
    if (body->IsLoose() || &body->Root() == &_chassis.Root()) return;
    for (const Piece* piece : body->Pieces()) test(*piece);
  });
  return nearest;
}

btVector3 Vehicle::VelocityAt(const btVector3& point) const { return PointVelocity(_chassis.Bullet(), point); }

void Vehicle::BeforeSubstep() {
  // Cleared even for a kinematic chassis, so that no rows from an earlier substep stay in force.
  _tyres.Clear();
  if (_chassis.Bullet().isKinematicObject()) return;
  ShareWeight();
  for (Wheel& wheel : _wheels) Roll(wheel);
}

void Vehicle::Roll(Wheel& wheel) {
  WheelCollider& tyre = *wheel.collider;
  const auto& suspension = tyre.suspensionSpring;
  const btTransform hub = _chassis.Frame() * wheel.mount;
  const btVector3 up = hub.getBasis().getColumn(1);
  const float droop = tyre.suspensionDistance * suspension.targetPosition;
  const float bump = tyre.suspensionDistance - droop;
  const btVector3 top = hub.getOrigin() + up * bump;
  const float across = std::sin(Radians(tyre.steerAngle));
  // The linkage term turns the wheel further one way than the other: at 0.2, a steer angle of 30°
  // becomes about 33° and -30° about -27°. At 0 the angle is used as it is.
  const float along = std::cos(Radians(tyre.steerAngle)) - tyre.linkage * across;
  wheel.forward = hub.getBasis() * btVector3(across, 0, along).normalized();

  const auto ground = FindGround(FromBullet(top), FromBullet(-up), tyre.suspensionDistance + tyre.radius);
  // Measured from the rest position. With a travel of 0.3, a target of 0.5 and a radius of 0.4,
  // droop and bump are 0.15 each, and ground at 0.55 along the ray gives 0. A wheel in the air
  // hangs at -0.15.
  tyre._compression = ground ? bump + tyre.radius - ground->hit.distance : -droop;
  tyre._load = 0;
  if (!ground) return;

  const btVector3 normal = ToBullet(ground->hit.normal);
  const btVector3 contact = top - up * ground->hit.distance;
  // Converts speed into the ground to speed along the spring. The divisor stays above
  // kSteepestGround, because FindGround rejects steeper surfaces.
  const float sinking = -VelocityAt(contact).dot(normal) / up.dot(normal);
  // The share already holds the weight at rest, so the spring answers only to departures from it:
  // 3000 N plus 20000 N/m times 0.05 m gives 4000 N. The floor of 0 keeps a stretched spring from
  // pulling the chassis down.
  tyre._load = std::max(wheel.share + suspension.spring * tyre._compression + suspension.damper * sinking, 0.0f);
  Push(_chassis.Bullet(), normal * tyre._load, contact);
  wheel.groundVelocity.setZero();
  if (ground->body) {
    btRigidBody& under = ground->body->Bullet();
    Push(under, normal * -tyre._load, contact);
    // Only a kinematic body, such as a moving platform, carries the tyre along; for the rows,
    // other ground stands still.
    if (under.isKinematicObject()) wheel.groundVelocity = PointVelocity(under, contact);
  }

  const btVector3 side = normal.cross(wheel.forward).normalized();
  // Lays the rolling direction into the plane of the ground, still at unit length.
  wheel.forward = side.cross(normal);
  const btVector3 point = contact + up * tyre.forceAppPointDistance;
  const float sideGrip = kGripPerStiffness * tyre.sidewaysStiffness * tyre._load;
  const float forwardGrip = kGripPerStiffness * tyre.forwardStiffness * tyre._load;
  const auto force = [&](float torque) { return std::clamp(torque / tyre.radius, -forwardGrip, forwardGrip); };
  // Asks for no sideways slip, and the tyre slides once that takes more than its grip. The rows
  // are relative to the world, so the ground's own velocity is the target.
  _tyres.AddLinear(point, side, wheel.groundVelocity.dot(side), {-sideGrip, sideGrip});
  // Asks the tyre to stand still on the ground, within the force that motor and brake allow. At
  // radius 0.5, a motor torque of 200 without brake gives the range 400 to 400, a plain push; a
  // brake torque of 1000 alone gives -2000 to 2000, which stops and holds. With neither, the range
  // is 0 and the wheel rolls freely.
  _tyres.AddLinear(point, wheel.forward, wheel.groundVelocity.dot(wheel.forward),
                   {force(tyre.motorTorque - tyre.brakeTorque), force(tyre.motorTorque + tyre.brakeTorque)});
}

void Vehicle::FinishStep() {
  const btTransform frame = _chassis.Frame();
  for (const Wheel& wheel : _wheels) {
    WheelCollider& tyre = *wheel.collider;
    const btVector3 contact = (frame * wheel.mount)(btVector3(0, -tyre.radius, 0));
    const float speed = (VelocityAt(contact) - wheel.groundVelocity).dot(wheel.forward);
    // The wheel is taken to roll without slipping, so its turning follows from the speed over
    // ground: 10 m/s at radius 0.5 is 20 rad/s, or about 191 rpm.
    const float turning = std::abs(speed) < kStandstill ? 0 : speed / tyre.radius;
    tyre._rpm = turning * 60 / (2 * kPi);
    // Advances by the whole step, not one substep, and wraps to within half a turn either way so
    // that the angle keeps its precision.
    tyre._spin = std::remainder(tyre._spin + turning * kSubstep * kSubsteps, 2 * kPi);
  }
}

}  // namespace hn::sim
