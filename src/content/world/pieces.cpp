/*
 * Puts models, tags and colliders onto scene objects. AddFixture joins the two halves: AddPiece
 * makes the child that shows the model, then AddColliderOf gives that child its shape in its own
 * space. AddColliderOf hands over to AddSolids when the model's own solid boxes apply, and
 * otherwise adds at most one collider.
 */
#include "content/world/pieces.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "levels/tags.h"

namespace hn::world {

Object& AddPiece(Object& parent, std::string_view model, Vec3 position, Quat rotation) {
  Object& piece = AddModel(parent, model);
  piece.SetLocal({position, rotation});
  return piece;
}

Object& AddBatch(Object& parent, std::string name) {
  Object& batch = parent.AddChild(std::move(name));
  batch.SetTag(tags::kWalls);
  batch.Add<StaticBatch>();
  return batch;
}

void MakeSeeThrough(Object& object) {
  for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Search::All)) renderer->seeThrough = true;
}

void DropShadows(Object& object) {
  for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Search::All)) renderer->castsShadows = false;
}

Collider& AddBox(Object& object, Vec3 size, Vec3 base, ColliderKind kind) {
  // The collider wants its centre, so half the height is added: a box 2 high on a base at y 1 is
  // centred at y 2.
  return object.Add<Collider>(BoxShape{size}, base + kUp * (size.y / 2), kind);
}

void AddSolids(Object& object, std::string_view model) {
  for (const Model::Solid& solid : LoadModel(model).solids) {
    object.Add<Collider>(BoxShape{solid.size}, solid.center).rotation = solid.rotation;
  }
}

void AddColliderOf(Object& object, const Thing& thing, float lift) {
  const Model& model = LoadModel(thing.model);
  // AddSolids takes neither a size nor a lift, so a thing with either one gets a single box
  // instead.
  if (thing.solid == Solid::Box && !thing.size && !model.solids.empty() && lift == 0) {
    return AddSolids(object, thing.model);
  }
  // The default height runs from the model's origin, not from the bottom of its bounds: bounds
  // from -0.2 to 1.8 give a height of 1.8.
  const Vec3 size = thing.size.value_or(Vec3(model.bounds.Size().x, model.bounds.max.y, model.bounds.Size().z));
  // A given size is centred on the object's origin; a measured one follows the middle of the
  // model, which may lie off it.
  const Vec3 middle = thing.size ? Vec3(0) : model.bounds.Center();
  const Vec3 center(middle.x, lift + size.y / 2, middle.z);
  switch (thing.solid) {
    case Solid::Box: object.Add<Collider>(BoxShape{size}, center); break;
    // The x size alone sets the radius here; for a sphere the height is the diameter.
    case Solid::Round: object.Add<Collider>(CylinderShape{size.x / 2, size.y}, center); break;
    case Solid::Sphere: object.Add<Collider>(SphereShape{size.y / 2}, center); break;
    case Solid::None: break;
  }
}

Object& AddFixture(Object& parent, const Thing& thing, Vec3 position, Quat rotation) {
  Object& fixture = AddPiece(parent, thing.model, position, rotation);
  fixture.SetTag(tags::kWalls);
  AddColliderOf(fixture, thing);
  return fixture;
}

}  // namespace hn::world
