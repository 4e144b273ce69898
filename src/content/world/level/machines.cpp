/*
 * Builds the machines that a forklift sets off: sliding doors, barriers, scales and security
 * gates. A door finds its switches and a barrier its plates by comparing channel numbers, so the
 * controls are built together with what they work. Moving parts are bodies without gravity, held
 * by joints, while the fixed frames are solid, tagged as walls and see-through.
 */
#include "content/world/level/machines.h"

#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "levels/props/big_door.h"
#include "levels/props/pressure_plate.h"
#include "levels/props/scales.h"
#include "levels/props/security_check_base.h"
#include "levels/tags.h"

namespace hn::world {
namespace {

/// Tell the player which switch or plate works what.
constexpr std::array kDoorColours{"green", "orange", "violet", "cyan"};
// Shares no colour with the doors, so that a plate is not taken for the switch of a door with the
// same number.
constexpr std::array kBarrierColours{"magenta", "teal", "amber", "blue"};

constexpr int kDigitCells = 11;

// Channel 1 takes the first colour, 4 the last and 5 the first again. Adding 3 gives the same
// remainder as taking 1 away, but keeps channel 0 from going negative before the cast; it takes
// the last colour.
const char* ColourOf(const std::array<const char*, 4>& colours, const Placement& thing) {
  return colours[static_cast<size_t>(thing.Channel() + 3) % colours.size()];
}

Object& AddFrame(Object& parent, const std::string& model, Vec3 position = Vec3(0)) {
  Object& frame = AddPiece(parent, model, position);
  frame.SetTag(tags::kWalls);
  AddSolids(frame, model);
  MakeSeeThrough(frame);
  return frame;
}

BigDoor& AddDoorLeaf(Object& track) {
  Object& leaf = track.AddChild("Door", kForward * BigDoor::kClosedZ);
  RigidBody& body = leaf.Add<RigidBody>();
  body.mass = 400;
  body.useGravity = false;
  AddBox(leaf, {0.14f, 2.4f, BigDoor::kTravel}, kUp * 0.02f);
  DrivenJoint& joint = leaf.Add<DrivenJoint>();
  joint.slide = {.axis = Axis::Z, .input = -kForward, .pushForce = 3000, .pullForce = 3000};

  BigDoor& door = leaf.Add<BigDoor>();
  door._doorJoint = joint;
  for (const float z : {1.1f, 0.0f, -1.1f}) {
    door._meshElementsToHide.emplace_back(AddPiece(leaf, "door_panel", kForward * z).GetInChildren<MeshRenderer>());
  }
  // The wings are the panels at 1.1 and 0, so the order of the loop above matters.
  door._wing1 = door._meshElementsToHide[0];
  door._wing2 = door._meshElementsToHide[1];
  MakeSeeThrough(leaf);
  return door;
}

void AddPlate(Site& site, const Placement& plate, Mechanism& mechanism) {
  const char* colour = ColourOf(kBarrierColours, plate);
  Object& base = site.AddProp(plate, "PressurePlate");
  AddPiece(base, fmt::format("plate_base colour={}", colour));
  Object& light = AddPiece(base, "plate_light");
  light.SetActive(false);

  Object& top = AddPiece(base, fmt::format("plate_top colour={}", colour));
  RigidBody& body = top.Add<RigidBody>();
  body.mass = 60;
  // Without gravity the plate's own 60 kg do not use up the push that holds it. A load of 40 kg
  // weighs about 392 N, just under the joint's 400.
  body.useGravity = false;
  body.friction = 0.8f;
  AddBox(top, {1.3f, plate.thing->top, 1.16f});
  // It holds up 40 kg: the lightest pallet with a load presses it.
  top.Add<DrivenJoint>().slide = {.axis = Axis::Y, .pushForce = 400, .maxSpeed = 0.3f, .min = -0.08f, .max = 0};
  PressurePlate& pressure = top.Add<PressurePlate>();
  pressure._TriggerObject = light;
  pressure._Mechanism = mechanism;
}

}  // namespace

void BuildDoor(Site& site, const Placement& door) {
  const char* colour = ColourOf(kDoorColours, door);
  Object& doorway = site.PropsFor(door).AddChild("SlidingDoor", door.position + DirectionOf(door.facing) * 0.45f,
                                                 Facing(Turned(door.facing, 3)));
  AddFrame(doorway, fmt::format("door_frame colour={}", colour));
  // The track is set back by as much as AddDoorLeaf sets the leaf forward, so a closed leaf stands
  // right in the doorway.
  BigDoor& leaf = AddDoorLeaf(doorway.AddChild("Track", kForward * -BigDoor::kClosedZ));

  for (const Placement* pad : site.layout.With(Role::Switch)) {
    if (pad->Channel() != door.Channel()) continue;
    Object& button = site.AddProp(*pad, "DoorSwitch");
    AddPiece(button, fmt::format("door_switch colour={}", colour));
    button.Add<Collider>(CylinderShape{0.6f, 0.6f}, kUp * 0.3f, ColliderKind::Trigger);
    // The switch carries a BigDoor too, which is only pointed at the leaf. Several switches may
    // share one door.
    button.Add<BigDoor>()._bd = leaf;
  }
}

void BuildBarrier(Site& site, const Placement& barrier) {
  Object& gate = site.AddProp(barrier, "Barrier");
  AddFrame(gate, fmt::format("barrier_post colour={}", ColourOf(kBarrierColours, barrier)), kRight * -1.85f);
  Object& boom = AddPiece(gate, "barrier_boom", {-1.85f, 0.9f, 0.24f});
  RigidBody& body = boom.Add<RigidBody>();
  // Far heavier than it looks, so that a forklift cannot wrench it aside.
  body.mass = 400;
  body.useGravity = false;
  // The hinge sits at the boom's origin, so the box is moved by half its length of 3.6 and reaches
  // from the post outwards.
  boom.Add<Collider>(BoxShape{{3.6f, 0.16f, 0.12f}}, kRight * 1.8f);
  HingeJoint& hinge = boom.Add<HingeJoint>();
  hinge.axis = kForward;
  hinge.spring = {.spring = 16000, .damper = 11000};
  Mechanism& mechanism = boom.Add<Mechanism>();
  mechanism._maximumPosition = 88;

  for (const Placement* plate : site.layout.With(Role::Plate)) {
    // All plates of the channel share the one mechanism.
    if (plate->Channel() == barrier.Channel()) AddPlate(site, *plate, mechanism);
  }
}

void BuildScales(Site& site, const Placement& scales) {
  Object& platform = site.AddProp(scales, "WeightScales");
  platform.SetTag(tags::kWalls);
  AddPiece(platform, scales.thing->model);
  AddBox(platform, {1.6f, scales.thing->top, 1.5f});

  Object& post = AddFrame(platform, "scales_display", {0.92f, 0, -0.9f});
  Scales& display = post.Add<Scales>();
  // The offsets run 0, 1/11, 2/11 and so on up to 10/11.
  for (int cell = 0; cell < kDigitCells; ++cell) display.xOffset.push_back(static_cast<float>(cell) / kDigitCells);
  for (size_t place = 0; place < display._digits.size(); ++place) {
    display._digits[place] = AddPiece(post, fmt::format("scales_digit place={}", place)).GetInChildren<MeshRenderer>();
  }
  display._powerOffScreen = AddPiece(post, "scales_off");
  // The two halves sit on different objects: the platform's part is given the display on the post.
  platform.Add<WeightScales>()._scales = display;
}

void BuildGate(Site& site, const Placement& gate) {
  Object& arch = site.AddProp(gate, "SecurityGate");
  AddFrame(arch, gate.thing->model);
  AddBox(arch, {3.2f, 3, 0.6f}, Vec3(0), ColliderKind::Trigger);
  SecurityCheckBase& check = arch.Add<SecurityCheckBase>();
  check._monitorIdle = AddPiece(arch, "gate_monitor colour=screen");
  check._monitorProcessing = AddPiece(arch, "gate_monitor colour=amber");
  check._monitorError = AddPiece(arch, "gate_monitor colour=red");
  // The monitors are in place before the gate takes its idle state.
  check.SetIdle();
}

}  // namespace hn::world
