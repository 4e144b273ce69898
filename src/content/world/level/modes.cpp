/*
 * Adds what survival and random levels need on top of the manager. Survival gets a template of
 * pallets, the points they drop from and the schedule of its rounds. A random level gets slots
 * instead: those for obstacles and pallets are built with all their variants hidden, and
 * RandomLevelCreator receives them together with the ranges to draw from.
 */
#include "content/world/format/level_check.h"
#include "content/world/level/finds.h"
#include "content/world/level/job.h"
#include "content/world/level/pallets.h"
#include "engine/physics/rigid_body.h"
#include "levels/delivery/paleta_dolna.h"
#include "levels/developer_key.h"
#include "levels/random/random_level_creator.h"
#include "levels/survival/survival_manager.h"

namespace hn::world {
namespace {

/// Just under the roof trusses.
constexpr float kDropHeight = 3.4f;

// The loads move into the closure, since the template may run after this call has ended. Each run
// builds one hidden pallet for every load.
Template FallingPallets(Things loads) {
  return [loads = std::move(loads)](Object& root) {
    root.SetName("DroppedPallet");
    for (const Thing* load : loads) {
      Object& pallet = AddPallet(root, *load);
      pallet.SetActive(false);
      pallet.Get<paletaDolna>()->_thisIsSurvivalPallet = true;
    }
  };
}

RandomLevelCreator::Objects AddObstacleSlots(Site& site, char symbol) {
  RandomLevelCreator::Objects slots;
  for (const Placement* place : SlotsOf(site.layout, symbol)) {
    Object& slot = site.AddProp(*place, "ObstacleSlot");
    // The legend must list the symbol as soon as the plan has a slot for it. All variants stand in
    // the same spot, and none is shown yet.
    for (const Thing* variant : site.level.furnishing.legend.at(symbol)) {
      AddObstacle(slot, *variant, Vec3(0), kNoRotation).SetActive(false);
    }
    slots.emplace_back(slot);
  }
  return slots;
}

void AddPalletSlots(Site& site, RandomLevelCreator& creator, Object& markers) {
  const Things& loads = site.level.furnishing.loads;
  for (const Placement* place : site.layout.With(Role::SparePallet)) {
    // These pallets go straight through AddPallet and are not noted in `site.pallets`.
    Object& slot = site.props.AddChild("PalletSlot", place->position, place->Approach());
    for (const Thing* load : loads) AddPallet(slot, *load).SetActive(false);
    creator.PalletsSpawnPositions.emplace_back(slot);
    // One hidden marker for each slot, in the same order as the slots. It is made for the first
    // load, so the loads must not be empty.
    creator._PalletsPickupObjects.emplace_back(AddPalletMarker(markers, *loads.front()))->SetActive(false);
  }
  for (const Placement* place : site.layout.With(Role::SparePlace)) {
    creator._PalletsDeliveryObjects.emplace_back(AddDeliveryLocation(site, *place))->SetActive(false);
  }
}

void SetRange(const Draw& draw, int& min, int& max) {
  min = draw.min;
  max = draw.max;
}

}  // namespace

void BuildSurvival(Site& site, LevelManager& manager) {
  SurvivalManager& survival = manager.Owner().Add<SurvivalManager>();
  survival._palletTemplate = FallingPallets(site.level.furnishing.loads);
  for (const Placement* drop : site.layout.With(Role::Drop)) {
    survival._spawnPositions.emplace_back(
        site.props.AddChild("DropPoint", drop->position + kUp * kDropHeight, drop->Approach()));
    Object& zone = AddPiece(site.props, drop->thing->model, drop->position);
    manager._survivalModePalletDropParticles.emplace_back(AddParticles(zone, "dust"));
  }
  survival._spawnCount = site.level.singleDrops ? 1 : static_cast<int>(survival._spawnPositions.size());
  for (const Round& round : site.level.rounds) {
    // The two lists belong together entry by entry: a round adds one to each.
    survival._deliverySchedule.push_back(round.drops);
    survival._deliverySpawnTime.push_back(round.interval);
  }
  if (App().Options().developer) {
    manager.Owner().Add<DeveloperKey>(Key::N, [&survival] { survival.TestFinishSurvival(); });
  }
}

void BuildRandomSlots(Site& site, LevelManager& manager) {
  RandomLevelCreator& creator = site.root.Add<RandomLevelCreator>();
  const Draws& draws = site.level.draws;
  SetRange(draws.pallets, creator._MinPalletsToSpawn, creator._MaxPalletsToSpawn);
  SetRange(draws.cones, creator._MinConesToSpawn, creator._MaxConesToSpawn);
  SetRange(draws.trips, creator._MinPotykaczToSpawn, creator._MaxPotykaczToSpawn);
  SetRange(draws.extras, creator._MinSpecialObjectsToSpawn, creator._MaxSpecialObjectsToSpawn);

  // AddDeliveries must have made both folders by now.
  creator._PalletsFolder = manager._palletsContainer;
  AddPalletSlots(site, creator, *manager._palletsDeliveryLocationsFolder);
  creator.ConeSpawnPositions = AddObstacleSlots(site, kConeSlot);
  creator.PotykaczSpawnPositions = AddObstacleSlots(site, kTripSlot);
  for (const Placement* obstacle : site.layout.With(Role::Obstacle)) {
    // Only a cone or trip obstacle that is always present counts as a slot; one with another
    // presence is built in its fixed place.
    const bool slot =
        obstacle->presence == Presence::Always && (obstacle->symbol == kConeSlot || obstacle->symbol == kTripSlot);
    if (!slot) AddObstacle(site.PropsFor(*obstacle), *obstacle->thing, obstacle->position, obstacle->Rotation());
  }

  for (const Placement* slot : site.layout.With(Role::Letter)) {
    creator.LettersPositions.emplace_back(site.props.AddChild("LetterSlot", slot->position));
  }
  // The letters are built apart from their slots, hidden and at the origin, and the whole word is
  // built whatever the number of slots.
  for (int index = 0; index < std::ssize(site.warehouse.letters); ++index) {
    creator.LettersObjects.emplace_back(AddLetter(site, site.props, index, Vec3(0)))->SetActive(false);
  }
  // Comes after the obstacles above, so that any of them kept in `site.optional` is taken in as
  // well.
  for (Object* extra : site.optional.Children())
    creator.SpecialObjectsSpawnPositions.emplace_back(extra)->SetActive(false);
}

}  // namespace hn::world
