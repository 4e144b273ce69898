/*
 * Builds the things that are collected, knocked over or pushed about, along with snow and the
 * props of the rodeo modes. The helpers lay the groundwork: AddCollectible makes an item that
 * hangs in place, AddBody and AddSphere make bodies that physics moves. The builders then add
 * models, tags and scripts, and look at the level's mode where a script belongs to one game. Sizes
 * and heights depend on each other, so a radius or a scale must be changed together with the
 * height that uses it.
 */
#include "content/world/level/finds.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "levels/camera/face_camera.h"
#include "levels/props/small_props.h"
#include "levels/props/snow_ball.h"
#include "levels/props/time_penalty_on_collision.h"
#include "levels/rodeo/rodeo_props.h"
#include "levels/tags.h"

namespace hn::world {
namespace {

constexpr float kCrashPenalty = 5;
/// A snowball's model is 0.4 m across at scale 1, so the largest challenge still fits through a door.
constexpr float kSnowballRadius = 0.2f;
constexpr float kSnowballStartScale = 2;
constexpr float kBallRadius = 0.36f;
constexpr float kTeeHeight = 0.48f;

// Made in advance and left inactive. The caller keeps it in the collectible, which has one burst
// of each colour.
Object& AddCollectEffect(Object& item, const char* effect) {
  Object& burst = item.AddChild("CollectFX", kUp * 0.8f);
  burst.SetActive(false);
  AddParticles(burst, effect);
  burst.Add<DestroyOverTime>()._time = 2;
  return burst;
}

/// Its first child floats; the caller gives that child its looks.
CollectibleObject& AddCollectible(Object& parent, std::string name, Vec3 position, const char* haloColour) {
  Object& item = parent.AddChild(std::move(name), position);
  // Must be the first child added, because AddLetter and BuildPoster hang their models on
  // Child(0).
  item.AddChild("look", kUp * 0.8f).Add<FaceCamera>();
  AddPiece(item, fmt::format("letter_halo colour={}", haloColour)).SetName("halo");
  item.Add<Animator>("collectible");
  // Kinematic, so neither gravity nor a push moves the item. Its box is a trigger, which reports a
  // touch without stopping whatever drives through.
  item.Add<RigidBody>().isKinematic = true;
  AddBox(item, {0.9f, 1.2f, 0.9f}, kUp * 0.04f, ColliderKind::Trigger);

  CollectibleObject& collectible = item.Add<CollectibleObject>();
  collectible.MagneticMoveSpeed = 4;
  collectible._CollectFX = AddCollectEffect(item, "collect");
  collectible._CollectFXBlue = AddCollectEffect(item, "collect_blue");
  Object& feeler = item.AddChild("MagnetCollider");
  // Starts switched off; the collectible gets a reference to it below. Its sphere is separate from
  // the item's own box.
  feeler.SetActive(false);
  feeler.Add<Collider>(SphereShape{0.5f}, kUp * 0.6f, ColliderKind::Trigger);
  collectible._magnetCollider = feeler;
  return collectible;
}

Object& AddBody(Object& parent, const Thing& thing, Vec3 position, Quat rotation) {
  Object& object = AddPiece(parent, thing.model, position, rotation);
  RigidBody& body = object.Add<RigidBody>();
  body.mass = thing.weight;
  // Damps the spin, so that a ball does not roll on for long.
  if (thing.solid == Solid::Sphere) body.angularDamping = 0.6f;
  AddColliderOf(object, thing);
  return object;
}

// The origin is the centre of the ball, so `height` is measured from the placement to the centre.
// The model hangs on a child and the collider sits on the ball itself.
Object& AddSphere(Site& site, const Placement& thing, std::string name, float radius, float height) {
  Object& ball = site.AddProp(thing, std::move(name));
  ball.SetLocalPosition(thing.position + kUp * height);
  AddPiece(ball, thing.thing->model);
  ball.Add<RigidBody>().mass = thing.thing->weight;
  ball.Add<Collider>(SphereShape{radius});
  return ball;
}

}  // namespace

// `index` runs from 0 to 3. The name comes from FORK whatever word the building spells, while the
// glyphs come from that word. With XMAS, index 1 is named `O` and its glyph at place 1 is `M`.
Object& AddLetter(Site& site, Object& parent, int index, Vec3 position) {
  CollectibleObject& letter = AddCollectible(parent, "Letter", position, "amber");
  letter._collectibleName = std::string(1, "FORK"[index]);
  letter._childEnable = index;
  letter._collectSound = "collect_letter";
  // Needs a `*` in the legend with at least one thing under it; the first one supplies the model.
  const std::string& model = site.warehouse.furnishing.legend.at('*').front()->model;
  for (const char glyph : site.warehouse.letters) {
    // All glyphs of the word are added in order and hidden, so that a glyph's place among the
    // children matches `_childEnable`. Another child put before them would shift the places.
    AddPiece(letter.Owner().Child(0), fmt::format("{} glyph=glyph_{}", model, glyph)).SetActive(false);
  }
  return letter.Owner();
}

void BuildPoster(Site& site, const Placement& poster) {
  CollectibleObject& item = AddCollectible(site.PropsFor(poster), "Poster", poster.position, "magenta");
  item._thisIsSafetyPoster = true;
  item._collectSound = "collect_poster";
  // The parent floats at 0.8, so lowering the model by 0.6 puts its origin 0.2 above the item's.
  AddPiece(item.Owner().Child(0), poster.thing->model, kUp * -0.6f);
}

/// A challenge's target rocks on its stand, so that it catches the eye, until something knocks it.
Object& AddTarget(Object& parent, const Thing& thing, Vec3 position, Quat rotation) {
  Object& target = parent.AddChild(thing.objectName, position, rotation);
  // The figure is a child so that the animation moves the model alone and leaves the body to
  // physics.
  Object& figure = AddPiece(target, thing.model);
  target.Add<RigidBody>().mass = thing.weight;
  AddColliderOf(target, thing);
  target.Add<StopAnimatingOnCollision>()._animator = figure.Add<Animator>("target");
  return target;
}

// A thing with an object name becomes a rocking target, one without a plain body. The same test
// sets the flag on the penalty, so targets alone carry `_NonDestroyableByPowerUp`.
Object& AddObstacle(Object& parent, const Thing& thing, Vec3 position, Quat rotation) {
  Object& obstacle = thing.objectName.empty() ? AddBody(parent, thing, position, rotation)
                                              : AddTarget(parent, thing, position, rotation);
  TimePenaltyOnCollision& penalty = obstacle.Add<TimePenaltyOnCollision>();
  penalty._penalty = kCrashPenalty;
  penalty._NonDestroyableByPowerUp = !thing.objectName.empty();
  return obstacle;
}

void BuildLoose(Site& site, const Placement& thing) {
  AddBody(site.PropsFor(thing), *thing.thing, thing.position, thing.Rotation()).SetTag(tags::kPhysicalObject);
}

// Collects the triggers of all snowy cells on one tagged object, while the visible patches go to
// the scenery.
void BuildSnow(Site& site) {
  Object& snow = site.props.AddChild("SnowCover");
  snow.SetTag(tags::kSnow);
  for (const Cell cell : site.warehouse.ground.Cells()) {
    const Placement* patch = site.layout.At(cell, Role::Snow);
    if (patch) AddPiece(site.scenery, patch->thing->model, patch->position, patch->Rotation());
    // A cell counts as snowy if it has a patch, or if it is yard in a building where it snows. One
    // that is both still gets a single box.
    if (patch || (site.warehouse.snowing && site.warehouse.ground[cell] == Ground::Yard)) {
      AddBox(snow, {kCellSize, 0.3f, kCellSize}, site.layout.OnFloor(cell.Center()), ColliderKind::Trigger);
    }
  }
}

void BuildSnowball(Site& site, const Placement& ball) {
  // The height allows for the scale set below: 0.2 times 2 puts the centre at 0.4, so the ball
  // just touches the floor. The collider is given its radius at scale 1.
  Object& snowball = AddSphere(site, ball, "Snowball", kSnowballRadius, kSnowballRadius * kSnowballStartScale);
  snowball.SetTag(tags::kPhysicalObject);
  snowball.SetLocalScale(Vec3(kSnowballStartScale));
  RigidBody& body = *snowball.Get<RigidBody>();
  body.friction = 0.25f;
  // Snow drags: the ball stays with the forks, and does not run off into a corner.
  body.angularDamping = 2;
  body.linearDamping = 1.2f;
  snowball.Add<SnowBall>()._useInSandbox = !site.warehouse.snowing;
}

void BuildPin(Site& site, const Placement& pin) {
  Object& object = AddBody(site.PropsFor(pin), *pin.thing, pin.position, pin.Rotation());
  // In other modes the pin is just a loose body without a score script.
  if (site.level.mode == LevelMode::Bowling) object.Add<BowlingPin>();
}

void BuildBall(Site& site, const Placement& ball) {
  Object& tee = AddPiece(site.props, "ball_tee", ball.position, ball.Approach());
  tee.SetTag(tags::kRodeoTrash);
  // Loose, so that the forklift can drive on once it has the ball.
  tee.Add<RigidBody>().mass = 12;
  AddBox(tee, {0.3f, 0.02f, 0.3f});
  // A thin post on a wide, flat foot. The post is far narrower than the ball, which leaves room
  // under the ball beside it.
  AddBox(tee, {0.08f, kTeeHeight, 0.08f});

  // The centre lies at 0.48 + 0.36 = 0.84, which puts the lowest point of the ball level with the
  // top of the tee.
  Object& basketball = AddSphere(site, ball, "Basketball", kBallRadius, kTeeHeight + kBallRadius);
  basketball.SetLocalRotation(ball.Approach());
  basketball.Get<RigidBody>()->bounciness = 0.6f;
  if (site.level.mode == LevelMode::Basketball) basketball.Add<Basketball>();
}

void BuildBasket(Site& site, const Placement& basket) {
  Object& hoop = AddFixture(site.scenery, *basket.thing, basket.position, basket.Rotation());
  hoop.SetName("Basket");
  hoop.SetTag(tags::kRodeoTrash);
  // Runs before the net is added, so it reaches the colliders of the fixture and not the trigger.
  for (Collider* part : hoop.GetAllInChildren<Collider>()) part->bounciness = 0.2f;
  // A child of its own, because it needs another tag than the hoop. The trigger is a slice 0.2
  // high at the thing's `top`, and lets the ball fall through.
  Object& net = hoop.AddChild("Net", kUp * basket.thing->top);
  net.SetTag(tags::kRodeoFinish);
  AddBox(net, {0.7f, 0.2f, 0.7f}, Vec3(0), ColliderKind::Trigger);
}

void BuildZone(Site& site, const Placement& zone) {
  Object& area = site.AddProp(zone, "DisqualifyZone");
  // Drops any turn from the placement, so that the zone stays square to the grid.
  area.SetLocalRotation(kNoRotation);
  AddPiece(area, zone.thing->model);
  // Ends 0.1 short of each edge of the cell, so that something standing right beside the zone does
  // not set it off.
  AddBox(area, {kCellSize - 0.2f, 2, kCellSize - 0.2f}, Vec3(0), ColliderKind::Trigger);
  area.Add<DiscqualifyScript>();
}

}  // namespace hn::world
