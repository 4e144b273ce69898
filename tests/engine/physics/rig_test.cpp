// A bare forklift on the engine's wheels and joints, carrying a pallet by contact alone.

#include <gtest/gtest.h>

#include "engine/physics/driven_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "support/test_run.h"

namespace hn {
namespace {

// Logs enters and exits in order, so a contact that breaks and comes back, even for one step,
// shows up as extra entries.
class ContactLog : public Component {
public:
  std::vector<std::string> events;

  void OnContactEnter(const Contact& contact) override { events.push_back("+" + contact.other.Name()); }
  void OnContactExit(const Contact& contact) override { events.push_back("-" + contact.other.Name()); }
};

// A TestRun with floor, truck and pallet already in it. Drive and Lift set the targets of wheels
// and joints and run the frames themselves, so a test reads as a list of manoeuvres. Motor, brake
// and steering settings stay on the wheels after Drive returns, which keeps a braked truck braked
// during a later Lift or Run.
class Rig : public TestRun {
public:
  Rig() {
    Scenes().Build([&] {
      Scenes().CreateObject("Floor").Add<Collider>(BoxShape{{120, 1, 120}}, Vec3(0, -0.5f, 0));
      BuildTruck();
      BuildPallet();
    });
  }

  /// Holds a speed the way the game does: full torque below it, the brakes above.
  void Drive(float speed, float steer, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      // Speed is compared without its sign, and the sign of the torque gives the direction. With a
      // speed of 0 this is never true, so Drive(0, ...) brakes all the way.
      const bool pull = glm::length(truck->Get<RigidBody>()->Velocity()) < std::abs(speed);
      for (WheelCollider* wheel : wheels) {
        wheel->motorTorque = pull ? std::copysign(450.0f, speed) : 0;
        wheel->brakeTorque = pull ? 0 : 1200;
        // Only wheels behind the truck's origin steer, and each frame closes a tenth of the gap
        // that is left to the wanted angle.
        if (wheel->Owner().LocalPosition().z < 0) wheel->steerAngle = Lerp(wheel->steerAngle, steer, 0.1f);
      }
      Frames();
    }
  }

  void Lift(float height) {
    // The exact comparison ends because MoveTowards lands on the height itself in its last step.
    // The target climbs at 0.75 m/s, and the second afterwards lets the load settle.
    while (carriage->targetPosition.y != height) {
      carriage->targetPosition.y = MoveTowards(carriage->targetPosition.y, height, 0.75f * kFrame);
      Frames();
    }
    Run(1);
  }

  // Expects the pallet straight ahead on z and the fork lowered. It creeps forward a frame at a
  // time until the centres are 1.15 m apart, then brakes before lifting so that the load is not
  // raised on the move.
  void PickUp(float height) {
    while (pallet->Position().z - truck->Position().z > 1.15f) Drive(1, 0, kFrame);
    Drive(0, 0, 0.5f);
    Lift(height);
  }

  // Measured in the fork's own frame, so the truck's driving, turning and lifting cancel out and
  // only sliding on the fork changes the result.
  Vec3 PalletOnForks() const { return tines->Owner().InverseTransformPoint(pallet->Position()); }

  Object* truck;
  Object* pallet;
  DrivenJoint* carriage;
  DrivenJoint* reach;
  DrivenJoint* tines;
  std::vector<WheelCollider*> wheels;

private:
  void BuildTruck() {
    truck = &Scenes().CreateObject("Truck");
    auto& chassis = truck->Add<RigidBody>();
    chassis.mass = 3000;
    // The mass sits 1.05 m behind the front axle to balance the load before it: 3000 * 1.05 = 3150
    // against 525 * 1.15 + 300 * 1.1, about 930, so the truck does not tip forward.
    chassis.centerOfMass = Vec3(0, 0.5f, -1.05f);
    chassis.inertiaBox = Vec3(1.15f, 1.5f, 2.2f);
    chassis.friction = 0.3f;
    truck->Add<Collider>(BoxShape{{1.15f, 1.2f, 2.4f}}, Vec3(0, 0.75f, -0.9f));
    for (float z : {-1.6f, 0.0f}) {
      for (float x : {-0.5f, 0.5f}) wheels.push_back(&truck->AddChild("Wheel", {x, 0.3f, z}).Add<WheelCollider>());
    }

    // Carriage, Reach and Tines hang from one another, each with a joint for its own movement. Of
    // the three only Tines has a body, so its mass stands for the whole fork.
    carriage = &truck->AddChild("Carriage", {0, 0.3f, 0.4f}).Add<DrivenJoint>();
    // The push has to beat the weight of fork and pallet, (300 + 525) * 9.8 or about 8100 N, with
    // room to spare.
    carriage->slide = DrivenJoint::Slide{.pushForce = 40000, .pullForce = 500, .min = 0};
    carriage->turn = DrivenJoint::Turn{};
    reach = &carriage->Owner().AddChild("Reach").Add<DrivenJoint>();
    reach->slide = DrivenJoint::Slide{.axis = Axis::Z, .input = kForward};
    tines = &reach->Owner().AddChild("Tines").Add<DrivenJoint>();
    tines->slide = DrivenJoint::Slide{.axis = Axis::X, .input = kRight};

    Object& fork = tines->Owner();
    auto& body = fork.Add<RigidBody>();
    body.mass = 300;
    body.centerOfMass = Vec3(0, 0, 0.7f);
    body.inertiaBox = Vec3(1.5f);
    body.friction = 1.5f;
    // With the carriage down the tines fill heights 0.04 to 0.085, below the pallet's deck at
    // 0.13, and at x 0.225 they pass between its runners at 0 and 0.55.
    for (float x : {-0.225f, 0.225f}) fork.Add<Collider>(BoxShape{{0.1f, 0.045f, 1.1f}}, Vec3(x, -0.2375f, 0.6f));
    fork.Add<Collider>(BoxShape{{1, 0.9f, 0.1f}}, Vec3(0, 0.2f, 0));
  }

  void BuildPallet() {
    pallet = &Scenes().CreateObject("Pallet");
    pallet->SetPosition({0, 0, 4});
    auto& body = pallet->Add<RigidBody>();
    body.mass = 525;
    body.centerOfMass = Vec3(0, 0.25f, 0);
    body.friction = 0.8f;
    for (float x : {-0.55f, 0.0f, 0.55f}) pallet->Add<Collider>(BoxShape{{0.1f, 0.13f, 1}}, Vec3(x, 0.065f, 0));
    pallet->Add<Collider>(BoxShape{{1.2f, 0.85f, 1}}, Vec3(0, 0.555f, 0));
    pallet->Add<ContactLog>();
  }
};

TEST(ForkliftRig, KeepsHalfATonneThroughAFullLockTurnAndAStop) {
  Rig rig;
  rig.PickUp(0.3f);
  // The tines' top starts at 0.085 and rises by 0.3 to 0.385. The deck's underside sits 0.13 above
  // the pallet's origin, which leaves the origin at about 0.25.
  ASSERT_NEAR(rig.pallet->Position().y, 0.25f, 0.03f);
  const Vec3 seat = rig.PalletOnForks();

  rig.Drive(3.5f, 0, 3);
  ASSERT_NEAR(glm::length(rig.truck->Get<RigidBody>()->Velocity()), 3.5f, 0.15f);
  rig.Drive(3.5f, -45, 4);
  rig.Drive(0, -45, 2);

  const float slip = glm::distance(rig.PalletOnForks(), seat);
  RecordProperty("slip_mm", std::to_string(slip * 1000));
  EXPECT_LT(slip, 0.01f);
  // One unbroken contact, with the truck and not with its fork.
  EXPECT_EQ(rig.pallet->Get<ContactLog>()->events, (std::vector<std::string>{"+Floor", "+Truck", "-Floor"}));
}

TEST(ForkliftRig, DoesNotCreepWhileBrakedUnderARaisedLoad) {
  Rig rig;
  rig.PickUp(2);
  rig.Run(2);
  const Vec3 truckAt = rig.truck->Position();
  const Vec3 palletAt = rig.pallet->Position();
  // A minute of braking lets even a tiny drift per step add up to something that can be measured.
  rig.Drive(0, 0, 60);
  const float creep =
      std::max(glm::distance(rig.truck->Position(), truckAt), glm::distance(rig.pallet->Position(), palletAt));
  RecordProperty("creep_mm", std::to_string(creep * 1000));
  EXPECT_LT(creep, 0.005f);
  EXPECT_EQ(rig.wheels[0]->Rpm(), 0);
}

TEST(ForkliftRig, TwoRunsEndInTheSameState) {
  const auto play = [] {
    Rig rig;
    rig.PickUp(0.5f);
    rig.Drive(3, 30, 5);
    rig.Drive(0, 0, 1);
    rig.Lift(0);
    rig.Drive(-2, 0, 2);
    return std::tuple(rig.truck->Position(), rig.truck->Rotation(), rig.pallet->Position(), rig.pallet->Rotation());
  };
  // Compared without tolerance: both runs must agree to the last bit, not just closely.
  EXPECT_TRUE(play() == play());
}

TEST(ForkliftRig, EveryJointOfTheChainMovesTheLoad) {
  Rig rig;
  rig.PickUp(1);
  const Vec3 seat = rig.PalletOnForks();
  rig.carriage->targetRotation = AngleAxis(-8, kRight);
  // The targets move a little each frame, up to 0.5 m forward and 0.2 m to the side, so that
  // friction can take the pallet along.
  for (int i = 1; i <= 100; ++i) {
    rig.reach->targetPosition.z = 0.005f * i;
    rig.tines->targetPosition.x = -0.002f * i;
    rig.Frames();
  }
  rig.Run(1.5f);

  EXPECT_NEAR(rig.carriage->Travel(), 1, 0.005f);
  EXPECT_NEAR(Degrees(rig.carriage->Angle()), -8, 0.2f);
  // The slide tilts along with the carriage, so 1 m of travel goes along the leaning mast and ends
  // slightly lower and further back than straight up.
  const Vec3 upTheMast = Vec3(0, 0.3f, 0.4f) + AngleAxis(-8, kRight) * kUp;
  EXPECT_LT(glm::distance(rig.carriage->Owner().LocalPosition(), upTheMast), 0.005f);
  EXPECT_NEAR(rig.pallet->Position().x, -0.2f, 0.01f);
  EXPECT_LT(glm::distance(rig.PalletOnForks(), seat), 0.01f);
}

TEST(ForkliftRig, ClimbsARampAndHoldsOnIt) {
  Rig rig;
  // The wedge rises 1.2 m between z 7 and 17, a slope of 12 %.
  Scenes().CreateObject("Ramp").Add<Collider>(WedgeShape{{4, 1.2f, 10}}, Vec3(0, 0.6f, 12));
  rig.PickUp(0.4f);
  const Vec3 seat = rig.PalletOnForks();
  rig.Drive(2, 0, 6);
  rig.Drive(0, 0, 2);
  const Vec3 stop = rig.truck->Position();
  rig.Drive(0, 0, 10);

  EXPECT_GT(stop.y, 0.4f);
  EXPECT_LT(glm::distance(rig.truck->Position(), stop), 0.005f);
  EXPECT_LT(glm::distance(rig.PalletOnForks(), seat), 0.01f);
}

TEST(ForkliftRig, MovingTheTruckByHandTakesItsForkAlong) {
  Rig rig;
  rig.Lift(1);
  rig.truck->SetPose({20, 0, 5}, AngleAxis(90, kUp));
  rig.Drive(0, 0, 1);
  // After the quarter turn the fork's 0.4 m ahead of the truck points along x, giving 20.4, and
  // its height is 0.3 plus the lift of 1.
  EXPECT_LT(glm::distance(rig.tines->Owner().Position(), Vec3(20.4f, 1.3f, 5)), 0.01f);
}

}  // namespace
}  // namespace hn
