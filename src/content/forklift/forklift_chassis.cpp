#include "content/forklift/forklift_chassis.h"

#include "content/forklift/forklift_looks.h"
#include "engine/physics/collider.h"
#include "forklift/forklift_controller.h"
#include "forklift/vehicle_components.h"
#include "levels/tags.h"

// Loads are carried by contact and friction alone. The masses, centres and forces here were measured to hold them.
namespace hn {
namespace {

/// The colliders of the wheels stand this far out whatever the model shows, so that no forklift tips easily.
constexpr float kHalfTrack = 0.5f;
constexpr float kClearance = 0.15f;
constexpr float kDeckHeight = 1.1f;
constexpr float kNose = 0.3f;
/// Above the deck the body keeps back from the mast, which leaves a load room to tilt.
constexpr float kCabFront = 0.1f;
constexpr float kTailCorner = 0.22f;

std::shared_ptr<const PhysicsProfile> Handling() {
  auto profile = std::make_shared<PhysicsProfile>();
  // A creeping truck is at its cap too, so most of the lock has to stay there.
  profile->steeringBySpeed = {{{0, 1}, {0.5f, 0.88f}, {1, 0.72f}}};
  profile->motorTorqueBySpeed = {{{0, 1}, {0.7f, 0.8f}, {1, 0.35f}}};
  profile->frontSuspension = profile->rearSuspension = {600000, 25000, 0.5f, 0.2f};
  profile->frontForwardStiffness = profile->rearForwardStiffness = 1.25f;
  // The front lets go first, so a turn that is too fast runs wide instead of whipping the load round.
  profile->frontSidewaysStiffness = 1.1f;
  profile->rearSidewaysStiffness = 1.4f;
  return profile;
}

/// The tail's corners are cut, as the models' are: it swings wide in every turn.
ConvexShape Hull(const ForkliftDesign& design) {
  const float side = design.width / 2;
  ConvexShape hull;
  for (const Vec2& corner :
       {Vec2(side, kNose), Vec2(side, kTailCorner - design.tail), Vec2(side - kTailCorner, -design.tail)}) {
    for (const float y : {kClearance, kDeckHeight}) {
      hull.points.insert(hull.points.end(), {{corner.x, y, corner.y}, {-corner.x, y, corner.y}});
    }
  }
  return hull;
}

RigidBody& AddBody(Object& truck, const ForkliftDesign& design, float wheelbase) {
  truck.SetTag(tags::kForklift);
  auto& body = truck.Add<RigidBody>();
  body.mass = design.mass;
  body.centerOfMass = Vec3(0, 0.5f, -0.656f * wheelbase);
  body.inertiaBox = Vec3(design.width, 1.5f, design.tail + 0.1f);
  body.friction = 0.3f;
  truck.Add<Collider>(Hull(design));
  const Vec3 cab(design.width - 0.1f, design.roof - kDeckHeight, kCabFront + wheelbase - 0.1f);
  truck.Add<Collider>(BoxShape{cab}, Vec3(0, kDeckHeight + cab.y / 2, kCabFront - cab.z / 2));
  return body;
}

WheelCollider& AddWheel(Object& truck, const Object& shown) {
  const Vec3 centre = shown.LocalPosition();
  Object& hub = truck.AddChild(shown.Name() + "Collider", {std::copysign(kHalfTrack, centre.x), centre.y, centre.z});
  auto& wheel = hub.Add<WheelCollider>();
  wheel.radius = centre.y;
  if (centre.z != 0) wheel.linkage = hub.LocalPosition().x / centre.z;
  return wheel;
}

/// Both axles are driven: the brakes of one that is not would never be released.
AxleInfo AddAxle(Object& truck, Object& left, Object& right, bool steering) {
  return {.leftWheelCollider = AddWheel(truck, left),
          .rightWheelCollider = AddWheel(truck, right),
          .leftWheelMesh = left,
          .rightWheelMesh = right,
          .motor = true,
          .steering = steering,
          .useCustomRearVisuals = true,
          .leftWheelBase = PartOf(left, "Tyre"),
          .rightWheelBase = PartOf(right, "Tyre")};
}

/// In the space of the tilt pivot, which is 0.3 up and 0.4 ahead of the origin.
void AddForkBody(Object& tines) {
  tines.SetTag(tags::kForks);
  auto& body = tines.Add<RigidBody>();
  body.mass = 300;
  tines.Add<SetCenterOfMass>().com = Vec3(0, 0, 0.7f);  // under the load, which otherwise walks off
  body.inertiaBox = Vec3(1.5f);
  body.friction = 1.5f;
  for (const float x : {-0.225f, 0.225f}) tines.Add<Collider>(BoxShape{{0.1f, 0.045f, 1.1f}}, Vec3(x, -0.2375f, 0.65f));
  tines.Add<Collider>(BoxShape{{0.94f, 1.04f, 0.1f}}, Vec3(0, 0.32f, 0.05f));
}

void AddHydraulics(Object& truck, const ForkliftDesign& design, ForkliftForks& forks) {
  forks.Widelki = PartOf(truck, "Widelki");
  auto& carriage = forks.Widelki->Add<DrivenJoint>();
  // It sinks by its own weight: a ram as strong down as up would jack the truck onto a pallet.
  carriage.slide = {.axis = Axis::Y, .input = {0, 0, -1}, .pushForce = 40000, .pullForce = 500, .min = 0};
  // A tilt that gave way in a crash would fold the tines under and throw them up the mast.
  carriage.turn = {.axis = Axis::X, .input = {0, 0.7f, 0}, .torque = DrivenJoint::kUnlimited};

  forks._TinesBase = PartOf(truck, "TinesBase").Add<DrivenJoint>();
  forks._TinesBase->slide = {.axis = Axis::Z, .input = {1, 0, 0}};
  forks._Tines = PartOf(truck, "Tines").Add<DrivenJoint>();
  forks._Tines->slide = {.axis = Axis::X, .input = {0, 1, 0}};
  AddForkBody(forks._Tines->Owner());

  forks.Drabinka = PartOf(truck, "Drabinka");
  forks.Drabinka2 = PartOf(truck, "Drabinka2");
  forks.drabinkaPoint = design.mast - 0.45f;
  forks._maximumHeight = design.lift;
  forks._tinesMaxPos = design.sideShift;
  forks._ForksExtenderForReachTruck = truck.Find("Extender");
  forks._isReachTruck = forks._ForksExtenderForReachTruck != nullptr;

  forks._galaJoint = PartOf(truck, "Lever").Add<HingeJoint>();
  forks._galaJoint->spring = {.spring = 400, .damper = 36};
}

}  // namespace

void AddForkliftChassis(Forklift_Controller& forklift, const ForkliftDesign& design) {
  Object& truck = forklift.Owner();
  Object& rearLeft = PartOf(truck, "WheelRL");
  forklift._rb = AddBody(truck, design, -rearLeft.LocalPosition().z);
  forklift.drive.axleInfos = {AddAxle(truck, rearLeft, PartOf(truck, "WheelRR"), true),
                              AddAxle(truck, PartOf(truck, "WheelFL"), PartOf(truck, "WheelFR"), false)};
  forklift.drive._physicsProfile = Handling();
  forklift.drive.maxSteeringAngle = design.maxSteeringAngle;
  forklift.steering._steeringWheelVisual = PartOf(truck, "SteeringWheel");
  forklift.stats.ForkliftTuning::operator=(design.tuning);
  AddHydraulics(truck, design, forklift.forks);
}

}  // namespace hn
