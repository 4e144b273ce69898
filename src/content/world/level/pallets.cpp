#include "content/world/level/pallets.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "forklift/vehicle_components.h"
#include "levels/camera/face_camera.h"
#include "levels/delivery/delivery_trigger.h"
#include "levels/delivery/paleta_dolna.h"
#include "levels/props/conveyors.h"
#include "levels/tags.h"

namespace hn::world {
namespace {

constexpr float kPalletMass = 25;
constexpr float kPocketHeight = 0.13f;

float HeightWith(const Thing& load) { return kPalletHeight + LoadModel(load.model).bounds.max.y; }

Object& AddMarkerModel(Object& parent, float palletHeight) {
  Object& marker = AddPiece(parent, fmt::format("pallet_marker h={:.1f}", palletHeight + 0.45f));
  marker.Find("tick")->Add<FaceCamera>();
  return marker;
}

void AddPalletBody(Object& pallet, const Thing& load) {
  RigidBody& body = pallet.Add<RigidBody>();
  body.mass = kPalletMass + load.weight;
  body.friction = 0.8f;
  // Lower than life, or it falls off the forks in every fast turn.
  pallet.Add<SetCenterOfMass>().com = kUp * 0.25f;
  for (const float x : {-0.55f, 0.55f}) AddBox(pallet, {0.1f, kPocketHeight, 1}, kRight * x);
  // Thinner than it looks, to forgive a little aim.
  AddBox(pallet, {0.04f, kPocketHeight, 1});
  AddBox(pallet, {1.2f, kPalletHeight - kPocketHeight, 1}, kUp * kPocketHeight);
  AddColliderOf(pallet, load, kPalletHeight);
}

}  // namespace

Object& AddPallet(Object& parent, const Thing& load, Vec3 position, Quat rotation) {
  Object& pallet = parent.AddChild("Pallet", position, rotation);
  pallet.SetTag(tags::kPallet);
  pallet.AddChild("TickAnchor", kUp * HeightWith(load));
  pallet.AddChild("MarkerAnchor", kUp * -0.04f);
  Object& point = pallet.AddChild("DeliveryPoint");
  point.SetTag(tags::kDeliveryPoint);
  AddBox(point, Vec3(0.04f), Vec3(0), ColliderKind::Trigger);
  AddPiece(pallet, "pallet");
  AddPiece(pallet, load.model, kUp * kPalletHeight);
  AddPalletBody(pallet, load);

  palletBase& base = pallet.Add<palletBase>();
  base._weight = static_cast<int>(kPalletMass + load.weight);
  pallet.Add<paletaDolna>()._pb = base;
  pallet.Add<ConveyorHelper>();
  return pallet;
}

Object& AddPalletMarker(Object& parent, const Thing& load) {
  Object& marker = AddMarkerModel(parent, HeightWith(load));
  marker.Add<Animator>("pallet_marker");
  return marker;
}

Object& AddDeliveryLocation(Site& site, const Placement& place) {
  Object& location = site.props.AddChild("DeliveryLocation", place.position, place.Approach());
  // Only reversed mode shows this; elsewhere the pallet's own marker comes over.
  Object& dock = location.AddChild("Dock");
  if (site.level.reversed) {
    AddMarkerModel(dock, 1);
    location.Add<Animator>("pallet_marker");
  }
  AddPiece(location, "paint_bay");
  // It ends just above the surface, so a pallet counts only once it has been set down.
  AddBox(location, {2 * kPlaceTolerance, 0.15f, 2 * kPlaceTolerance}, kUp * -0.12f, ColliderKind::Trigger);
  location.Add<DeliveryTrigger>();
  return location;
}

}  // namespace hn::world
