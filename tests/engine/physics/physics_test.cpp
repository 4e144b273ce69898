/*
 * Lets bodies fall, drift and swing in a small world and compares where they end up, and which
 * events they saw, with values worked out by hand. The fixture's constructor lays a floor whose
 * top is at y 0. Static makes a collider with a Witness that logs what happens to it, and Loose
 * adds a body to what Static made. Time passes only when a test advances _run, so a scene can be
 * laid out whole before its first step.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/driven_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "support/test_run.h"

namespace hn {
namespace {

using testing::ElementsAre;

class Witness : public Component {
public:
  std::vector<std::string> events;
  int stays = 0;
  std::vector<float> stepX;
  std::vector<float> frameX;

  void OnContactEnter(const Contact& contact) override { events.push_back("touch " + contact.other.Name()); }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactExit(const Contact& contact) override { events.push_back("part " + contact.other.Name()); }
  void OnTriggerEnter(Object& other) override { events.push_back("enter " + other.Name()); }
  void OnTriggerExit(Object& other) override { events.push_back("leave " + other.Name()); }
  // Steps and frames are logged apart because the two may see different positions for the same
  // body.
  void OnFixedStep() override { stepX.push_back(Owner().Position().x); }
  void OnUpdate() override { frameX.push_back(Owner().Position().x); }
};

class PhysicsTest : public testing::Test {
protected:
  PhysicsTest() { Static("Floor", {0, -0.5f, 0}, BoxShape{{100, 1, 100}}); }

  static Object& Static(std::string name, Vec3 at, ColliderShape shape = BoxShape{},
                        ColliderKind kind = ColliderKind::Solid) {
    Object& object = Scenes().CreateObject(std::move(name));
    object.SetPosition(at);
    object.Add<Collider>(std::move(shape), Vec3(0), kind);
    object.Add<Witness>();
    return object;
  }

  static Object& Loose(std::string name, Vec3 at, ColliderShape shape = BoxShape{}, float mass = 10) {
    Object& object = Static(std::move(name), at, std::move(shape));
    Scenes().Build([&] { object.Add<RigidBody>().mass = mass; });
    return object;
  }

  /// Flies along x at 1 m/s.
  static Object& Drifter(Vec3 at) {
    Object& object = Loose("Drifter", at);
    object.Get<RigidBody>()->useGravity = false;
    object.Get<RigidBody>()->SetVelocity(kRight);
    return object;
  }

  static const std::vector<std::string>& Events(const Object& object) { return object.Get<Witness>()->events; }

  // Members are initialised before the constructor's body runs, so the run already exists when the
  // floor is created.
  TestRun _run;
};

TEST_F(PhysicsTest, EveryShapeComesToRestOnTheFloor) {
  // Each shape is 1 high, so the centre comes to rest at y 0.5 after a drop of 0.1 from 0.6. The
  // capsule of radius 0.5 and height 1 is in effect a ball.
  const ColliderShape shapes[] = {BoxShape{},
                                  SphereShape{},
                                  CylinderShape{},
                                  CapsuleShape{0.5f, 1},
                                  WedgeShape{{1, 1, 2}},
                                  ConvexShape{PlacedShape{BoxShape{}}.Corners()}};
  std::vector<Object*> objects;
  for (const ColliderShape& shape : shapes) objects.push_back(&Loose("Thing", {3.0f * objects.size(), 0.6f, 0}, shape));
  _run.Run(6);
  for (Object* object : objects) {
    EXPECT_NEAR(object->Position().y, 0.5f, 0.01f) << object->Position().x;
    EXPECT_TRUE(object->Get<RigidBody>()->IsSleeping()) << object->Position().x;
  }
}

TEST_F(PhysicsTest, ASleeperStaysInContactAndFallsWhenItsShelfGoes) {
  Object& shelf = Static("Shelf", {0, 2, 0});
  Object& crate = Loose("Crate", {0, 3, 0});
  _run.Run(4);
  ASSERT_TRUE(crate.Get<RigidBody>()->IsSleeping());
  // About 200 stays in 4 s is one for every 0.02 s, which leaves no gap for the time the crate
  // spent asleep.
  EXPECT_NEAR(crate.Get<Witness>()->stays, 200, 5);

  shelf.SetActive(false);
  _run.Run(2);
  EXPECT_THAT(Events(crate), ElementsAre("touch Shelf", "part Shelf", "touch Floor"));
}

TEST_F(PhysicsTest, TriggersNameTheColliderAndGhostsTheBody) {
  Object& zone = Static("Zone", {2, 3, 0}, BoxShape{}, ColliderKind::Trigger);
  Object& letter = Static("Letter", {5, 3, 0}, SphereShape{}, ColliderKind::Ghost);
  Object& drifter = Drifter({0, 3, 0});
  // The marker is a small trigger in the middle of the drifter, so it enters a zone after the
  // drifter's front and leaves before its back. At Zone the box touches at x 1, the marker enters
  // at 1.4 and leaves at 2.6, and the box parts at 3.
  drifter.AddChild("Marker").Add<Collider>(SphereShape{0.1f}, Vec3(0), ColliderKind::Trigger);
  _run.Run(7);

  EXPECT_THAT(Events(zone), ElementsAre("enter Drifter", "enter Marker", "leave Marker", "leave Drifter"));
  EXPECT_THAT(Events(letter), ElementsAre("touch Drifter", "enter Marker", "leave Marker", "part Drifter"));
  // At 1 m/s for 7 s the drifter covers 7 m, so neither the trigger nor the ghost has slowed it.
  EXPECT_NEAR(drifter.Position().x, 7, 0.05f);
}

TEST_F(PhysicsTest, AnObjectMayVanishInsideItsOwnContact) {
  struct Fragile : Component {
    void OnContactEnter(const Contact& contact) override {
      // Both sides of the contact vanish while it is being reported: the vase switches itself off
      // and destroys the floor under it. The crate standing on that floor must then fall.
      Owner().SetActive(false);
      contact.other.Destroy();
    }
  };
  Loose("Vase", {0, 1, 0}).Add<Fragile>();
  Object& crate = Loose("Crate", {5, 0.5f, 0});
  _run.Run(2);
  EXPECT_LT(crate.Position().y, -1);
}

TEST_F(PhysicsTest, FramesSeeEvenMotionAndStepsSeeTheTruth) {
  const Witness& witness = *Drifter({0, 3, 0}).Get<Witness>();
  _run.Run(1);
  // At 1 m/s each frame has to advance by exactly one kFrame, however the fixed steps fall between
  // frames. The first few frames are left out.
  for (std::size_t i = 3; i < witness.frameX.size(); ++i) {
    EXPECT_NEAR(witness.frameX[i] - witness.frameX[i - 1], TestRun::kFrame, 1e-4f) << i;
  }
  // A step sees the position before it moves the body, so entry 0 is 0 and entry i is i steps of
  // travel.
  for (std::size_t i = 0; i < witness.stepX.size(); ++i) EXPECT_NEAR(witness.stepX[i], i * kFixedStep, 1e-4f);
}

TEST_F(PhysicsTest, CollidersFollowTheirObjects) {
  Object& ball = Loose("Ball", {0, 0.5f, 0}, SphereShape{});
  Object& table = Static("Table", {20, 0.5f, 0});
  _run.Run(3);
  for (int i = 1; i <= 50; ++i) {
    // The scale grows from 1 to 2 in 50 small changes while the ball lies on the floor. Its radius
    // goes from 0.5 to 1, so its centre must end at y 1.
    ball.SetLocalScale(Vec3(1 + i / 50.0f));
    _run.Frames(2);
  }
  _run.Run(1);
  EXPECT_NEAR(ball.Position().y, 1, 0.02f);

  // A collider without a body has to follow too: the moved table's top is at y 1, and the ball of
  // radius 1 comes to rest on it at y 2.
  table.SetPosition({10, 0.5f, 0});
  ball.SetPosition({10, 2.2f, 0});
  _run.Run(2);
  EXPECT_NEAR(ball.Position().y, 2, 0.02f);
}

TEST_F(PhysicsTest, AKinematicBodyCarriesWhatStandsOnIt) {
  Object& cart = Loose("Cart", {0, 1, 0}, BoxShape{{3, 0.2f, 3}});
  cart.Get<RigidBody>()->isKinematic = true;
  Object& crate = Loose("Crate", {0, 1.6f, 0});
  for (int i = 0; i < 300; ++i) {
    cart.SetPosition(cart.Position() + kRight * 0.01f);
    // Each shift of 0.01 gets exactly one fixed step of time, so the cart moves evenly and ends at
    // 300 * 0.01 = 3.
    _run.app.Step(kFixedStep);
  }
  EXPECT_NEAR(cart.Position().x, 3, 1e-3f);
  EXPECT_NEAR(crate.Position().x, 3, 0.2f);
}

TEST_F(PhysicsTest, APlateSinksOnlyUnderEnoughWeight) {
  Object& plate = Loose("Plate", {0, 0.1f, 0}, BoxShape{{2, 0.2f, 2}}, 20);
  // The joint can hold up 1000 N. Plate and light crate weigh (20 + 50) * 9.8, about 690 N, and
  // stay up; with the heavy one it is about 2160 N, and the plate sinks by 0.08 to its stop at y
  // 0.02.
  plate.Add<DrivenJoint>().slide = DrivenJoint::Slide{.pushForce = 1000, .min = -0.08f};
  Object& light = Loose("Light", {0, 0.7f, 0}, BoxShape{}, 50);
  _run.Run(2);
  EXPECT_NEAR(plate.Position().y, 0.1f, 0.005f);

  light.Destroy();
  Object& heavy = Loose("Heavy", {0, 0.7f, 0}, BoxShape{}, 200);
  _run.Run(2);
  EXPECT_NEAR(plate.Position().y, 0.02f, 0.005f);

  heavy.Destroy();
  _run.Run(2);
  EXPECT_NEAR(plate.Position().y, 0.1f, 0.005f);
}

TEST_F(PhysicsTest, HingesSwingToTheirSpringsTargetWithinTheirLimits) {
  Object& barrier = Loose("Barrier", {0, 3, 0}, BoxShape{{0.1f, 0.1f, 3}});
  // Off-centre mass makes gravity pull on the barrier's hinge, so the spring has to work against a
  // load.
  barrier.Get<RigidBody>()->centerOfMass = Vec3(0, 0, 0.5f);
  Object& lever = Scenes().CreateObject("Lever");
  // The barrier has a body and the lever has none, yet both must reach the same angles.
  for (Object* object : {&barrier, &lever}) {
    auto& hinge = object->Add<HingeJoint>();
    hinge.spring = {5000, 1000, -60};
    hinge.limits = HingeJoint::Limits{-80, 10};
    _run.Run(2);
    EXPECT_NEAR(object->Forward().y, std::sin(Radians(60)), 0.01f) << object->Name();
    // The target of 40 lies past the upper limit, so the hinge has to stop at 10.
    hinge.spring.targetPosition = 40;
    _run.Run(2);
    EXPECT_NEAR(hinge.Angle(), 10, 0.5f) << object->Name();
  }
  EXPECT_LT(glm::distance(barrier.Position(), Vec3(0, 3, 0)), 0.002f);
}

TEST_F(PhysicsTest, QueriesFindSolidCollidersWhereTheyStand) {
  Static("Zone", {0, 5, 0}, BoxShape{}, ColliderKind::Trigger);
  Object& ramp = Static("Ramp", {0, 0.5f, 0}, WedgeShape{{2, 1, 4}});
  Object& ball = Static("Ball", {5, 1, 0}, SphereShape{});
  const Physics& physics = App().Get<Physics>();

  const auto onRamp = physics.Raycast({0, 9, 1}, -kUp, 20);
  ASSERT_TRUE(onRamp);
  EXPECT_EQ(&onRamp->collider->Owner(), &ramp);
  // The ramp climbs 1 m over z from -2 to 2, so at z 1 its surface is at 3/4 of the height. The
  // normal leans back towards the low end.
  EXPECT_NEAR(onRamp->point.y, 0.75f, 1e-4f);
  EXPECT_LT(onRamp->normal.z, 0);
  EXPECT_NEAR(physics.Raycast({5, 9, 0}, -kUp, 20)->point.y, 1.5f, 0.01f);
  // From y 9 a ray of length 8 ends at y 1, above the surface at 0.75.
  EXPECT_FALSE(physics.Raycast({0, 9, 1}, -kUp, 8));

  EXPECT_THAT(physics.Overlapping({BoxShape{}, {5.9f, 1, 0}}), ElementsAre(ball.Get<Collider>()));
  // The bounding boxes still overlap here, but the box's nearest corner is 0.4 away from the
  // ball's centre in both x and y, about 0.57 in all and more than the radius of 0.5.
  EXPECT_THAT(physics.Overlapping({BoxShape{}, {5.9f, 1.9f, 0}}), ElementsAre());
}

}  // namespace
}  // namespace hn
