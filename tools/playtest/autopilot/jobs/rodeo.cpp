#include "playtest/autopilot/jobs/rodeo.h"

#include "levels/delivery/pallet_base.h"
#include "levels/rodeo/rodeo_props.h"
#include "levels/tags.h"
#include "playtest/autopilot/failure.h"
#include "playtest/autopilot/jobs/outlook.h"

namespace hn::autopilot {
namespace {

/// Any faster, and a stop rolls the ball off the forks.
constexpr float kSpeedWithBall = 0.9f;
/// Between the tips of the tines and the middle of the hoop: how far the ball flies as it drops.
constexpr float kThrow = 0.35f;
constexpr float kRimAboveNet = 0.95f;

Bounds WorldBounds(Object& object) { return SolidBounds(object, Transform{}); }

/// Lines up along `heading` and drives in until the tips of the tines are at `tips`.
void PointForksAt(Crew& crew, const Object& target, Vec2 tips, float heading, float lift) {
  const Dock dock{
      .pose = Pose{tips, heading}.Ahead(-crew.truck.GetMeasures().tines.max.z), .lift = lift, .length = 1.5f};
  crew.forks.LineUp(
      Describe(target), [&](const DockFinder&) { return Docks{{dock}}; }, 0.06f);
  Helm(crew.cab).DriveStraight(dock.pose, 0.6f);
}

}  // namespace

void Bowl(Crew& crew) {
  std::vector<std::pair<Object*, Vec3>> pins;
  for (const auto* pin : Scenes().FindComponents<BowlingPin>()) {
    crew.cab.surroundings.Ignore(pin->Owner());
    pins.emplace_back(&pin->Owner(), pin->Owner().Position());
  }
  // The farthest first, which takes the truck through the others.
  const Vec3 start = crew.truck.GetObject().Position();
  std::ranges::stable_sort(pins, std::greater(), [&](const auto& pin) { return glm::distance(pin.second, start); });
  Bounds nose = crew.truck.GetMeasures().backrest;
  nose.min.z = nose.max.z - 0.3f;
  for (const auto& [pin, place] : pins) {
    const auto isDown = [pin = pin, place = place] { return glm::distance(pin->Position(), place) > 0.1f; };
    if (!isDown()) crew.navigator.DriveInto(*pin, WorldBounds(*pin), nose, isDown);
  }
}

void SinkTheBall(Crew& crew) {
  Truck& truck = crew.truck;
  Object& ball = Scenes().FindComponent<Basketball>()->Owner();
  const Bounds bounds = WorldBounds(ball);
  const Pose tee = Pose::Of(ball.World());
  const float ground = truck.GetObject().Position().y;
  const float depth = truck.GetMeasures().tines.Size().z - bounds.Size().z / 2 - 0.1f;
  // The tines pass either side of the tee. Tilted back, they are a cradle.
  PointForksAt(crew, ball, tee.Ahead(depth).position, tee.heading, std::max(bounds.min.y - ground - 0.3f, 0.0f));
  crew.cab.Press(Pad::West);
  crew.cab.Wait(1);
  crew.cab.SetLift(bounds.min.y - ground + 0.1f);
  truck.SetLoad(&ball);
  truck.speedLimit = kSpeedWithBall;
  crew.forks.BackOut(0);

  const Object& net = *Scenes().FindWithTag(tags::kRodeoFinish);
  const Pose hoop{Flat(net.Position()), Pose::Of(net.World()).heading + kPi};
  PointForksAt(crew, net, hoop.Ahead(-kThrow).position, hoop.heading, net.Position().y - ground + kRimAboveNet);
  crew.cab.Press(Pad::East);
  crew.cab.Wait(8);
  throw Failure(Describe(ball) + " did not go in");
}

void Stack(Crew& crew, const RodeoLevelManager& rodeo) {
  std::vector<Object*> loose;
  for (const auto& pallet : rodeo._pallets) loose.push_back(&pallet->Owner());
  Object* top = loose.front();
  std::erase(loose, top);
  while (!loose.empty()) {
    const Outlook outlook(crew);
    Object* next =
        std::ranges::min(loose, {}, [&](Object* pallet) { return outlook.DistanceTo(outlook.ToPickUp(*pallet)); });
    crew.forks.PickUp(*next);
    crew.forks.SetDown({Raised(Flat(top->Position()), WorldBounds(*top).max.y), top->Rotation()}, "the stack");
    std::erase(loose, top = next);
  }
}

}  // namespace hn::autopilot
