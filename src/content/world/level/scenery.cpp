/*
 * Turns single placements of a level's layout into models and colliders for things that stand
 * about. Site picks the parent by the placement's presence, and stock, racks, decks, ramps and
 * trailers go through AddSolidObject, which also tags them as walls. Variety in the stock comes
 * from a Dice made from the placement's cell, so adding or dropping a roll changes what the later
 * rolls decide. BuildVehicle has to run before BuildFixture for whatever stands on a cab, because
 * the two meet only through site.vehicles.
 */
#include "content/world/level/scenery.h"

#include <algorithm>

#include "content/world/building/building.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "forklift/vehicle_components.h"
#include "levels/camera/camera_zones.h"
#include "levels/props/small_props.h"
#include "levels/tags.h"

namespace hn::world {
namespace {

constexpr float kRackDepth = 1.12f;
/// What a shelf has room for above a pallet.
constexpr float kShelfRoom = 0.68f;

Object& AddSolidObject(Site& site, const Placement& thing, std::string name) {
  Object& object = site.SceneryFor(thing).AddChild(std::move(name), thing.position, thing.Rotation());
  object.SetTag(tags::kWalls);
  return object;
}

/// A pallet of the warehouse's stock, no higher than `room`. Returns its height.
float AddStock(Object& parent, const Thing& load, Vec3 position, float turn, float room) {
  const Quat rotation = Euler(0, turn, 0);
  const Bounds& bounds = LoadModel(load.model).bounds;
  // Loads are only ever shrunk, to 1.7 wide and `room` high, and keep their depth. One that is 2
  // wide and 0.85 high gets scales of 0.85 and 0.8 when the room is 0.68.
  const Vec3 scale(std::min(1.0f, 1.7f / bounds.Size().x), std::min(1.0f, room / bounds.max.y), 1);
  AddPiece(parent, "stock_pallet", position, rotation);
  AddPiece(parent, load.model, position + kUp * kPalletHeight, rotation).SetLocalScale(scale);
  return kPalletHeight + bounds.max.y * scale.y;
}

void StockShelf(Object& bay, const Things& stock, Dice& dice, float height, bool top) {
  // The floor level is stocked every time; a shelf above it stays empty about one time in eight.
  if (height > 0 && dice.Chance(0.12f)) return;
  const Thing& load = *dice.Pick(stock);
  const bool narrow = LoadModel(load.model).bounds.Size().x < 1.25f;
  // A narrow load moves 0.28 to one side, which frees the other side for cartons or bins at 0.64.
  // A wide one stays in the middle and gets no such company.
  const float side = !narrow ? 0.0f : dice.Chance(0.5f) ? 1.0f : -1.0f;
  AddStock(bay, load, {side * 0.28f, height, 0}, dice.Chance(0.5f) ? 0 : 180, top ? 1.0f : kShelfRoom);
  if (narrow && dice.Chance(0.75f)) {
    AddPiece(bay, dice.Chance(0.5f) ? "shelf_cartons" : "shelf_bins", {side * -0.64f, height, 0});
  }
}

}  // namespace

void BuildFixture(Site& site, const Placement& thing) {
  const Placement* cab = site.layout.At(thing.cell, Role::Cab);
  const auto vehicle = cab ? site.vehicles.find(cab) : site.vehicles.end();
  // The lookup misses both when the cell has no cab and when its cab was not built as a vehicle;
  // the fixture then stands on its own.
  if (vehicle != site.vehicles.end()) {
    // What stands on a tug is placed like any fixture, and joins it once the level runs, so that it rides along
    // when the tug is knocked.
    Object& rider = AddFixture(site.PropsFor(thing), *thing.thing, thing.position, thing.Rotation());
    rider.Add<ChangeParentScript>()._newParent = *vehicle->second;
    return;
  }
  Object& fixture = AddFixture(site.SceneryFor(thing), *thing.thing, thing.position, thing.Rotation());
  if (thing.presence != Presence::Always) MakeSeeThrough(fixture);
}

void BuildVehicle(Site& site, const Placement& spot) {
  const Thing& thing = *spot.thing;
  const Thing::Wheels& wheels = *thing.wheels;
  Object& vehicle = site.props.AddChild("Vehicle", spot.position, spot.Rotation());
  // The key is the placement's address, so `spot` must be the layout's own object and not a copy,
  // or BuildFixture will not find the vehicle.
  site.vehicles[&spot] = &vehicle;
  vehicle.SetTag(tags::kWalls);
  AddPiece(vehicle, thing.model);
  RigidBody& body = vehicle.Add<RigidBody>();
  body.mass = thing.weight;
  // Ballast low down, and a body that reaches to just over the springs' travel, so that tines slide along under it
  // rather than lever it over.
  body.centerOfMass = kUp * wheels.at.y;
  const Vec3 size = thing.size.value_or(LoadModel(thing.model).bounds.Size());
  const float clearance = 0.1f;
  AddBox(vehicle, {size.x, size.y - clearance, size.z}, kUp * (clearance + (size.y - clearance) / 2));

  TruckBasic& truck = vehicle.Add<TruckBasic>();
  for (const float z : {wheels.at.z, -wheels.at.z}) {
    AxleInfo& axle = truck.axleInfos.emplace_back();
    for (const float x : {-wheels.at.x, wheels.at.x}) {
      const Vec3 centre(x, wheels.at.y, z);
      WheelCollider& wheel = vehicle.AddChild("WheelCollider", centre).Add<WheelCollider>();
      // The same number is the height of the wheel's centre and its radius, so the wheel just
      // reaches down to the vehicle's origin.
      wheel.radius = wheels.at.y;
      // Soft, so that a knock rocks it, and braked, since nobody is at the wheel.
      wheel.suspensionSpring = {.spring = 90000, .damper = 7000};
      wheel.brakeTorque = 4000;
      Object& shown = AddPiece(vehicle, wheels.model, centre);
      (x < 0 ? axle.leftWheelCollider : axle.rightWheelCollider) = wheel;
      (x < 0 ? axle.leftWheelMesh : axle.rightWheelMesh) = shown;
    }
  }
}

void BuildPartition(Site& site, const Placement& piece) {
  const auto joins = [&](Cell cell) {
    const Role role = site.layout.BaseRole(cell);
    return role == Role::Wall || role == Role::Fence || role == Role::Shutter;
  };
  std::vector<Side> arms;
  std::ranges::copy_if(kSides, std::back_inserter(arms), [&](Side side) { return joins(piece.cell.Next(side)); });
  // A piece with no neighbours runs across its facing: this adds the arm to its right, and the
  // next line the one to its left. With a single neighbour the next line carries the piece
  // straight on. The order matters, since front() needs an arm to be there.
  if (arms.empty()) arms.push_back(Turned(piece.facing, 1));
  if (arms.size() == 1) arms.push_back(Opposite(arms.front()));

  Object& parent = site.SceneryFor(piece);
  const float height = LoadModel(piece.thing->model).bounds.max.y;
  for (const Side side : arms) {
    AddFenceArm(parent, *piece.thing, piece.cell, side, height);
    const Cell next = piece.cell.Next(side);
    // Where an arm points at the building's boundary, a second arm in that cell points back at it,
    // so that the partition carries on into the boundary.
    if (site.warehouse.IsBoundary(next)) AddFenceArm(parent, *piece.thing, next, Opposite(side), height);
  }
}

void BuildStock(Site& site, const Placement& stack) {
  Object& pile = AddSolidObject(site, stack, "Stock");
  Dice dice(stack.cell, "stock");
  const Thing& load = *dice.Pick(site.level.furnishing.stock);
  float height = 0;
  // value_or works out its argument even when the level gives a number, so the dice are rolled
  // either way and the turns of the layers do not depend on it.
  for (int layer = stack.number.value_or(dice.Chance(0.5f) ? 2 : 1); layer > 0; --layer) {
    height += AddStock(pile, load, kUp * height, dice.Spread(4), 1);
  }
  pile.SetLocalScale({1.3f, 1.1f, 1.4f});
  AddBox(pile, {1.25f, height, 1.05f});
}

void BuildRack(Site& site, const Placement& rack) {
  const Scheme& scheme = site.warehouse.scheme;
  Object& bay = AddSolidObject(site, rack, "Rack");
  const float height = kShelfPitch * static_cast<float>(rack.shelves);
  const Placement* right = site.layout.At(rack.cell.Next(Turned(rack.facing, 1)), Role::Rack);
  // The neighbour puts up its own left frame, which stands where this bay's right one would. A row
  // of three racks 2 apart thus gets four frames, not six. A rack that faces another way or stands
  // further off shares nothing.
  const bool sharesFrame =
      right && right->facing == rack.facing && glm::distance(right->position, rack.position) < 2.01f;
  for (const float x : {-1.0f, 1.0f}) {
    if (x > 0 && sharesFrame) continue;
    AddPiece(bay, fmt::format("rack_frame shelves={} upright={}", rack.shelves, scheme.upright), kRight * x);
    AddBox(bay, {0.12f, height + 0.45f, kRackDepth}, kRight * x);
  }

  Dice dice(rack.cell, "rack");
  const auto isSlot = [&](int shelf) { return std::ranges::count(rack.slots, shelf) > 0; };
  // Shelf 0 is the floor. With three shelves and a slot at 1, the floor is stocked, shelf 1 gets
  // its board but no stock, shelf 2 is left out altogether, and shelf 3 is built and stocked as
  // usual.
  for (int shelf = 0; shelf <= rack.shelves; ++shelf) {
    if (isSlot(shelf - 1)) continue;  // Headroom for lifting.
    const float y = kShelfPitch * static_cast<float>(shelf);
    if (shelf > 0) {
      AddPiece(bay, "rack_shelf beam=" + scheme.beam, kUp * y);
      AddBox(bay, {kCellSize, 0.11f, kRackDepth}, kUp * (y - 0.11f));
    }
    if (isSlot(shelf)) continue;
    Object& stock = bay.AddChild("Stock");
    StockShelf(stock, site.level.furnishing.stock, dice, y, shelf == rack.shelves);
    // The shelves cast much the same shadow for a fraction of the triangles.
    DropShadows(stock);
    // This box stands in for the stock, whose pieces get no colliders here. It is added even when
    // StockShelf left the shelf empty.
    AddBox(bay, {kCellSize, 0.88f, kRackDepth - 0.1f}, kUp * y);
  }

  // In front of a high slot the camera looks ahead and up.
  if (!isSlot(2) && !isSlot(3)) return;
  Object& zone = site.props.AddChild("CameraZone", rack.position, rack.Rotation());
  AddBox(zone, {1, 0.6f, 0.4f}, kForward * 1.6f, ColliderKind::Trigger);
  zone.Add<CameraTrigger>();
}

void BuildDeck(Site& site, const Placement& deck) {
  const float height = deck.thing->top;
  Object& block = AddSolidObject(site, deck, "Deck");
  AddPiece(block, fmt::format("{} h={}", deck.thing->model, height));
  AddBox(block, {kCellSize, height, kCellSize});
  for (const Side side : kSides) {
    const Cell next = deck.cell.Next(side);
    // An edge goes only where the floor drops by at least 0.3 and nothing solid stands. A deck 1.2
    // high has none towards a floor at 1.0, but one towards a floor at 0.
    if (site.layout.FloorHeight(next) > height - 0.3f || site.layout.IsSolid(next)) continue;
    AddPiece(site.SceneryFor(deck), fmt::format("deck_edge h={}", height), deck.position, Facing(side));
  }
}

void BuildRamp(Site& site, const Placement& ramp) {
  const float from = ramp.position.y;
  Object& slope = AddSolidObject(site, ramp, "Ramp");
  // The model and the hull already count `from` in their heights, so the object leaves the
  // placement's raised position for the cell's centre; otherwise the start height would count
  // twice.
  slope.SetLocalPosition(ramp.cell.Center());
  const std::string shape = fmt::format(" from={} rise={}", from, ramp.rise);
  AddPiece(slope, "ramp_piece" + shape);
  ConvexShape hull;
  for (const float x : {-1.0f, 1.0f}) {
    // The top climbs from `from` at the back to `from + rise` at the front. The underside lies 0.2
    // below the origin, so that a ramp starting at 0 still has thickness at its low end.
    hull.points.insert(hull.points.end(), {{x, -0.2f, -1}, {x, -0.2f, 1}, {x, from, -1}, {x, from + ramp.rise, 1}});
    // One quarter turn is the right side and three are the left. Ramps side by side leave out the
    // edge between them, so a wide ramp has edges only at its outer sides.
    if (!site.layout.At(ramp.cell.Next(Turned(ramp.facing, x > 0 ? 1 : 3)), Role::Ramp)) {
      AddPiece(slope, "ramp_edge" + shape, kRight * x * 0.93f);
    }
  }
  slope.Add<Collider>(hull);
}

void BuildTrailer(Site& site, const Placement& trailer) {
  // True when a trailer is missing on at least one side. In a row of three the outer two get
  // axle=1 and the middle one axle=0.
  const bool end = std::ranges::any_of(std::array{1, 3}, [&](int quarters) {
    return !site.layout.At(trailer.cell.Next(Turned(trailer.facing, quarters)), Role::Trailer);
  });
  Object& bed = AddSolidObject(site, trailer, "Trailer");
  AddPiece(bed, fmt::format("{} axle={:d}", trailer.thing->model, end));
  AddBox(bed, {kCellSize, trailer.thing->top, 1.94f});
}

}  // namespace hn::world
