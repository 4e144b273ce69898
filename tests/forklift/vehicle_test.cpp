// Every forklift, new and fully upgraded, on real physics: drive, brake, turn, lift.

#include "support/proving_ground.h"

namespace hn {
namespace {

// Each test runs once for every pair of forklift type and upgrade tier, and the fixture is itself
// the proving ground with that truck on it.
class EveryForklift : public testing::TestWithParam<std::tuple<int, int>>, public ProvingGround {
protected:
  EveryForklift() : ProvingGround(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

  using TestRun::Run;
  float TopSpeed() const { return forklift->stats.maxSpeed; }
  // The angle between the truck's up direction and the vertical. Rounding can push the value just
  // above 1, where acos would return NaN, hence the min.
  float Lean() const { return Degrees(std::acos(std::min(truck->Up().y, 1.0f))); }
  // Adds a measurement to the test report; it does not decide whether the test passes.
  void Note(const char* name, float value) { RecordProperty(name, fmt::format("{:.3f}", value)); }

  /// Drives into a loaded pallet, and lifts it.
  Object& PickUp(float mass, float height) {
    Object& pallet = Scenes().Instantiate(
        [mass](Object& root) {
          auto& body = root.Add<RigidBody>();
          body.mass = mass;
          body.centerOfMass = Vec3(0, 0.25f, 0);
          body.friction = 0.8f;
          // Three runners carry the load box, whose underside is at 0.13. They leave two gaps 0.45
          // wide for the tines to enter.
          for (float x : {-0.55f, 0.0f, 0.55f}) root.Add<Collider>(BoxShape{{0.1f, 0.13f, 1}}, Vec3(x, 0.065f, 0));
          root.Add<Collider>(BoxShape{{1.2f, 0.85f, 1}}, Vec3(0, 0.555f, 0));
        },
        {0, 0, 3});
    // A light pedal lets the tines slide in without pushing the pallet away; full pedal is
    // restored afterwards for the rest of the test.
    controls->pedal = 0.2f;
    HoldUntil({CONTROL_FORWARD}, [&] { return truck->Position().z > 1.85f; });
    controls->pedal = 1;
    Run(0.5f);
    HoldUntil({CONTROL_UP}, [&] { return forklift->forks._forksTargetPosition >= height; });
    // The loop ends when the target height is reached, and the carriage needs a moment more to
    // catch up with it.
    Run(1);
    return pallet;
  }
};

TEST_P(EveryForklift, AnswersAtOnceAndHoldsItsSpeed) {
  EXPECT_LT(HoldUntil({CONTROL_FORWARD}, [&] { return Speed() > 0.25f; }), 0.15f);
  // HoldUntil returns the seconds it took, so this time counts from a speed of 0.25 and not from
  // standstill.
  const float runUp = HoldUntil({CONTROL_FORWARD}, [&] { return Speed() > 0.9f * TopSpeed(); });
  Note("run_up", runUp);
  EXPECT_LT(runUp, 1.8f);

  Hold({CONTROL_FORWARD}, 2);
  float ripple = 0;
  for (int i = 0; i < 120; ++i, Frames()) ripple = std::max(ripple, std::abs(Speed() - TopSpeed()));
  Note("ripple", ripple);
  EXPECT_LT(ripple, 0.02f * TopSpeed());
  EXPECT_NEAR(truck->Position().x, 0, 0.05f);

  controls->pedal = 0;
  Hold({CONTROL_BRAKE}, 4);
  // Even with the pedal at 0, the held brake control backs the truck at about a tenth of its top
  // speed.
  EXPECT_NEAR(Speed(), -0.1f * TopSpeed(), 0.1f);
}

TEST_P(EveryForklift, StopsShortAndStandsStill) {
  Hold({CONTROL_FORWARD}, 4);
  const Vec3 released = truck->Position();
  Hold({}, 2);
  const Vec3 stopped = truck->Position();
  Note("stop", stopped.z - released.z);
  // Speed squared over twice the distance gives the mean deceleration: from 4 m/s the truck has to
  // stop within 1.6 m.
  EXPECT_GT(TopSpeed() * TopSpeed() / (2 * (stopped.z - released.z)), 5) << "mean deceleration";
  Run(20);
  EXPECT_LT(glm::distance(truck->Position(), stopped), 0.002f);
}

TEST_P(EveryForklift, SteersFromTheRearWithinTheAisles) {
  controls->pedal = 0.3f;
  // The steering is turned for a second at a standstill, so the truck sets off with the wheels
  // already over.
  Hold({CONTROL_RIGHT}, 1);
  Hold({CONTROL_FORWARD, CONTROL_RIGHT}, 0.5f);
  EXPECT_LT(truck->TransformPoint({0, 0, -1.2f}).x, -0.05f) << "the tail swings out";
  EXPECT_GT(truck->Forward().x, 0);

  // The turn is given time to become steady. Half the width of the path is the radius only if the
  // frames sampled below cover a full circle.
  Run(3);
  float left = truck->Position().x, right = left;
  for (int i = 0; i < 900; ++i, Frames()) {
    left = std::min(left, truck->Position().x);
    right = std::max(right, truck->Position().x);
  }
  Note("radius", (right - left) / 2);
  EXPECT_LT((right - left) / 2, 1.7f);
}

TEST_P(EveryForklift, KeepsItsLoadThroughASlalomAtFullSpeed) {
  Object& pallet = PickUp(400, 0.35f);
  ASSERT_GT(pallet.Position().y, 0.2f);
  // The pallet's place as seen from the tines, so that slip measures movement on the forks and not
  // the journey of the truck.
  const Vec3 seat = Tines().InverseTransformPoint(pallet.Position());
  float lean = 0;
  const auto drive = [&](std::set<std::string_view> held, float seconds) {
    // The condition is always false, so HoldUntil runs for the whole time given; it serves to
    // sample the lean as the drive goes on.
    HoldUntil(
        std::move(held), [&] { return lean = std::max(lean, Lean()), false; }, seconds);
  };
  drive({CONTROL_FORWARD}, 3);
  drive({CONTROL_FORWARD, CONTROL_LEFT}, 2);
  drive({CONTROL_FORWARD, CONTROL_RIGHT}, 2);
  drive({CONTROL_BRAKE, CONTROL_LEFT}, 4);
  drive({}, 2);
  const float slip = glm::distance(Tines().InverseTransformPoint(pallet.Position()), seat);
  Note("slip", slip);
  Note("lean", lean);
  // A truck without upgrades may let the load slip by 5 mm, an upgraded one by 8 cm.
  EXPECT_LT(slip, forklift->stats._upgradeLevel == 0 ? 0.005f : 0.08f);
  EXPECT_LT(lean, 4);
}

TEST_P(EveryForklift, LiftsHalfATonneAboveTheTopShelfAndSetsItDown) {
  Object& pallet = PickUp(500, forklift->forks._maximumHeight);
  Note("height", pallet.Position().y);
  EXPECT_GT(pallet.Position().y, 3.2f);
  EXPECT_LT(Lean(), 1);
  EXPECT_GT(forklift->forks.Drabinka->Position().y, 1.5f) << "the inner mast has risen";

  Hold({CONTROL_DOWN}, 5);
  const Vec3 setDown = pallet.Position();
  // Backing away shows that the tines have let go: a pallet still resting on them would be dragged
  // along.
  Hold({CONTROL_BRAKE}, 2);
  EXPECT_NEAR(setDown.y, 0, 0.01f);
  EXPECT_LT(glm::distance(pallet.Position(), setDown), 0.01f);
}

TEST_P(EveryForklift, HoldsOnARampAndSurvivesTheWallBeyondIt) {
  // The ramp climbs from z = 3 to z = 7, the deck carries on at a height of 0.5, and the face of
  // the wall stands at z = 20.
  Scenes().CreateObject("Ramp").Add<Collider>(WedgeShape{{4, 0.5f, 4}}, Vec3(0, 0.25f, 5));
  Scenes().CreateObject("Deck").Add<Collider>(BoxShape{{4, 0.5f, 14}}, Vec3(0, 0.25f, 14));
  Scenes().CreateObject("Wall").Add<Collider>(BoxShape{{8, 4, 0.2f}}, Vec3(0, 2, 20.1f));
  // With the forks left down, as a player will leave them.
  ASSERT_LT(HoldUntil({CONTROL_FORWARD}, [&] { return truck->Position().z > 5; }), 4);
  Run(2);
  const Vec3 parked = truck->Position();
  Run(5);
  EXPECT_LT(glm::distance(truck->Position(), parked), 0.005f);

  forklift->stats.SetAdrenalineRushActive();
  controls->held = {CONTROL_FORWARD};
  float folded = 0;
  // The dot product is the sine of the angle between tines and truck. For small angles that is
  // nearly the angle in radians, so 0.07 reads as about 4 degrees.
  for (int i = 0; i < 420; ++i, Frames()) folded = std::max(folded, std::abs(glm::dot(Tines().Forward(), truck->Up())));
  Note("folded", Degrees(folded));
  EXPECT_LT(Degrees(folded), 4) << "the tines fold under";
  // The truck's origin comes to rest 1.6 short of the wall's face.
  EXPECT_NEAR(truck->Position().z, 20 - 1.6f, 0.15f);
  EXPECT_LT(Lean(), 3);
  EXPECT_LT(glm::length(forklift->_rb->Velocity()), 0.05f) << "it shakes against the wall";
  Hold({CONTROL_BRAKE}, 1);
  EXPECT_LT(Speed(), -1);
}

// Combines each type with tiers 0 and 6; the naming function yields names such as Type2Tier6.
INSTANTIATE_TEST_SUITE_P(, EveryForklift, testing::Combine(testing::Range(0, kForklifts.count), testing::Values(0, 6)),
                         [](const auto& info) {
                           return fmt::format("Type{}Tier{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace hn
