/*
 * Builds the manager that runs the level and hands it what it watches. Rodeo modes and the others
 * get different managers, but both are a DeliveryFlow, so pallets, markers and checkpoints are
 * filled in by the same helpers. AddDeliveries runs early in both, because it creates the two
 * folders that later steps build into. Pallets placed through AddPalletAt are also noted in
 * `site.pallets`, and the solution is read once they all stand.
 */
#include "content/world/level/job.h"

#include <algorithm>

#include "content/world/format/level_check.h"
#include "content/world/level/finds.h"
#include "content/world/level/pallets.h"
#include "engine/render/animator.h"
#include "levels/ambience/display_components.h"
#include "levels/delivery/finish_line.h"
#include "levels/delivery/paleta_dolna.h"
#include "levels/rodeo/rodeo_level_manager.h"
#include "levels/tags.h"
#include "levels/tutorial/tutorial_element.h"

namespace hn::world {
namespace {

/// Over the loot pallet, what it may hold turns and changes, one prize a second.
void AddLootShow(Object& loot) {
  Object& show = loot.AddChild("LootShow", kUp * 1.75f);
  show.Add<rotateLootPallet>()._speed = 1.5f;
  Object& prizes = show.AddChild("Prizes");
  prizes.Add<rotationPalletsVideo>()._timeOut = 1;
  for (const char* prize : {"gift w=.5 h=.4 colour=red ribbon=gold", "paint_cans", "air_bullion"}) {
    Object& piece = AddPiece(prizes, prize);
    piece.SetLocalScale(Vec3(std::string_view(prize).starts_with("gift") ? 0.9f : 0.5f));
    piece.SetActive(false);
  }
}

/// Pallets of this height stack to just above each height that the task asks for.
constexpr float kStackCheckerHeight = 0.75f;

// Notes the pallet under the address of its placement, so the layout's placements must stay where
// they are for as long as the map is used.
Object& AddPalletAt(Site& site, Object& parent, const Placement& pallet, const Thing& load) {
  return *(site.pallets[&pallet] = &AddPallet(parent, load, pallet.position, pallet.Approach()));
}

void AddDeliveries(Site& site, DeliveryFlow& flow) {
  flow._palletsContainer = site.root.AddChild("Pallets");
  flow._palletsDeliveryLocationsFolder = site.root.AddChild("Markers");
  for (const Placement* pallet : JobPallets(site.layout)) {
    AddPalletAt(site, *flow._palletsContainer, *pallet, *pallet->load);
    if (site.level.mode == LevelMode::Stacking) continue;
    flow._palletsPickupLocations.emplace_back(AddPalletMarker(*flow._palletsDeliveryLocationsFolder, *pallet->load));
    // A pallet without a place still gets its pickup marker, so the two lists may differ in
    // length.
    if (const Placement* place = PlaceOf(site.layout, pallet->symbol)) {
      flow._palletsDeliveryLocations.emplace_back(AddDeliveryLocation(site, *place));
    }
  }
}

void AddCheckpoints(Site& site, DeliveryFlow& flow) {
  std::vector<const Placement*> gates = site.layout.With(Role::Checkpoint);
  // The flow receives the gates in the order of their numbers, not of their places in the plan.
  std::ranges::sort(gates, {}, &Placement::number);
  for (const Placement* gate : gates) {
    Object& object = site.props.AddChild("Checkpoint", gate->position);
    object.SetActive(false);
    // Raised by half its height, so that it starts at the floor.
    object.Add<Collider>(CylinderShape{0.9f, 4}, kUp * 2.0f, ColliderKind::Trigger);
    checkpoint& point = object.Add<checkpoint>();
    point._ActiveState = AddPiece(object, "checkpoint_ring");
    point._ActiveState->Add<Animator>("beacon");
    point._CollectedState = AddPiece(object, "checkpoint_ring colour=silver");
    flow._Checkpoints.emplace_back(point);
  }
}

/// The word is spelled from the start outwards, each letter being the nearest to the one before.
void AddLetters(Site& site) {
  std::vector<const Placement*> left = site.layout.With(Role::Letter);
  Vec3 from = site.layout.With(Role::Start).front()->position;
  // Stops at whichever runs out first: a word of five letters with three spots shows its first
  // three.
  for (int index = 0; index < std::ssize(site.warehouse.letters) && !left.empty(); ++index) {
    const auto next =
        std::ranges::min_element(left, {}, [&](const Placement* spot) { return glm::distance(spot->position, from); });
    // Read before the erase, which leaves `next` invalid.
    from = (*next)->position;
    AddLetter(site, site.props, index, from);
    left.erase(next);
  }
}

/// What a random delivery draws from slots, every other level has in fixed places.
void AddFixedFinds(Site& site) {
  AddLetters(site);
  for (const Placement* obstacle : site.layout.With(Role::Obstacle)) {
    AddObstacle(site.PropsFor(*obstacle), *obstacle->thing, obstacle->position, obstacle->Rotation());
  }
  // Spare pallets are noted like the job's own, but get no pickup marker.
  for (const Placement* pallet : site.layout.With(Role::SparePallet)) {
    AddPalletAt(site, site.PropsFor(*pallet), *pallet, *pallet->load);
  }
  for (const Placement* place : site.layout.With(Role::SparePlace))
    AddPiece(site.scenery, "paint_bay", place->position);
}

/// A tutorial's volumes answer whatever enters them, so they stand clear of the floor and of the pallets on it.
constexpr float kAboveTheFloor = 0.25f;

/// Without a `$` the forklift parks where it started.
Object& AddParking(Site& site) {
  const std::vector<const Placement*> marked = site.layout.With(Role::Parking);
  // With several marked bays the first one counts; with none, the level must have a start.
  const Placement& bay = *(marked.empty() ? site.layout.With(Role::Start) : marked).front();
  AddPiece(site.scenery, "paint_parking", bay.position, bay.Rotation());
  Object& finish = AddPiece(site.props, "parking_bay", bay.position, bay.Rotation());
  finish.SetName("FinishLocation");
  finish.SetActive(false);
  finish.Add<Animator>("beacon");
  // A tutorial ends through its own element, with a smaller trigger that is raised off the floor;
  // other levels use the finish line.
  if (site.level.mode == LevelMode::Tutorial) {
    AddBox(finish, {0.8f, 2, 0.8f}, kUp * kAboveTheFloor, ColliderKind::Trigger);
    finish.Add<tutorialElement>()._tutorialID = tutorialElement::kEnd;
  } else {
    AddBox(finish, {1.2f, 2, 1.8f}, Vec3(0), ColliderKind::Trigger);
    finish.Add<FinishLine>();
  }
  return finish;
}

void AddCues(Site& site) {
  for (const Cue& cue : site.level.cues) {
    Object& volume = site.props.AddChild("TutorialCue", (cue.from + cue.to) / 2.0f);
    // Either corner may come first. The extra cell reaches half a cell past both ends, so a cue
    // whose ends are the same still covers one cell, and it gives the box its height when both
    // ends lie on one level.
    AddBox(volume, glm::abs(cue.to - cue.from) + Vec3(kCellSize), kUp * kAboveTheFloor, ColliderKind::Trigger);
    volume.Add<tutorialElement>()._tutorialID = cue.id;
  }
}

/// Over the yard; without one, over the whole plan.
Object& AddSnowfall(Site& site) {
  Bounds yard, all;
  // `all` gets just the cells that are not yard. It is read only when there is no yard, and then
  // it holds the whole plan.
  for (const Cell cell : site.warehouse.ground.Cells()) {
    (site.warehouse.ground[cell] == Ground::Yard ? yard : all).Add(cell.Center());
  }
  const Bounds& area = yard.Empty() ? all : yard;
  Object& sky = site.root.AddChild("Snowfall", area.Center() + kUp * 4.5f);
  ParticleSettings& flakes = AddParticles(sky, "snow").settings;
  // The bounds run between cell centres, and 2 m are added on each side. Centres 20 by 10 m apart
  // make an area of 24 by 14 and a rate of 50.4, so the snow is equally dense over a small yard
  // and a large one.
  flakes.area = area.Size() + Vec3(4, 0, 4);
  flakes.rate = flakes.area.x * flakes.area.z * 0.15f;
  return sky;
}

// At most one of the mode flags is set; a mode that is not named here, such as the tutorial,
// leaves them all false.
void SetKind(const LevelFile& level, LevelManager& manager) {
  const LevelMode mode = level.mode;
  manager._SandboxMode = mode == LevelMode::Sandbox;
  manager._RandomMode = mode == LevelMode::Random;
  manager._survivalMode = mode == LevelMode::Survival;
  manager._thisIsTraining = mode == LevelMode::CheckpointTraining;
  manager._thisIsPalletsTraining = mode == LevelMode::PalletTraining;
  manager._thisIsChallengesTrainingFork = mode == LevelMode::LetterTraining;
  manager._thisIsChallengesTrainingTime = mode == LevelMode::TimeTraining;
  manager._thisIsChallengesTrainingCrashes = mode == LevelMode::CrashTraining;
  manager._ReversedMode = level.reversed;
  manager._experienceForFinishing = level.experience;
  // An untimed level keeps the manager's own limits, for the letters too. Otherwise a `time` of 60
  // gives a hard limit of 60, or of 30 in a time training.
  if (level.time <= 0) return;
  // A time training is judged by the easy limit, which is twice the hard one.
  manager._finishInTimeHardChallenge = mode == LevelMode::TimeTraining ? level.time / 2 : level.time;
  manager._forkCollectTimeHardChallenge = level.lettersTime;
}

DeliveryFlow& AddLevelManager(Site& site) {
  LevelManager& manager = site.root.AddChild("LevelManager").Add<LevelManager>();
  SetKind(site.level, manager);
  AddDeliveries(site, manager);
  manager._finishLocation = AddParking(site);
  if (site.level.mode == LevelMode::Survival) BuildSurvival(site, manager);
  // A random level turns the optional props into slots, so there they are not handed over as a
  // group to hide in easy mode.
  if (site.level.mode == LevelMode::Random) {
    BuildRandomSlots(site, manager);
  } else {
    AddFixedFinds(site);
    manager._easyModeToHide = {site.optional};
  }
  manager._hardModeToShow = site.hardOnly;
  for (const Placement* loot : site.layout.With(Role::Loot)) {
    // The manager holds one loot pallet: with several in the plan, the last is the one it knows.
    manager._lootbox = AddPalletAt(site, site.props, *loot, *loot->thing);
    manager._lootbox->SetName("LootPallet");
    manager._lootbox->Get<paletaDolna>()->_isLootBox = true;
    AddParticles(manager._lootbox->Child(0), "twinkle").settings.area = Vec3(1);
    AddLootShow(*manager._lootbox);
  }
  if (site.warehouse.snowing) manager._snow = AddSnowfall(site);
  return manager;
}

// Unlike AddLevelManager, this adds no parking bay, loot or snowfall.
DeliveryFlow& AddRodeoManager(Site& site) {
  const LevelMode mode = site.level.mode;
  RodeoLevelManager& manager = site.root.AddChild("RodeoLevelManager").Add<RodeoLevelManager>();
  manager._isBowling = mode == LevelMode::Bowling;
  manager._isBasketball = mode == LevelMode::Basketball;
  manager._isStacking = mode == LevelMode::Stacking;
  manager._useCheckpoints = !site.layout.With(Role::Checkpoint).empty();
  manager._leadeboardID = site.level.leaderboard;
  manager._timeForBestScore = site.level.time;
  AddDeliveries(site, manager);
  AddFixedFinds(site);

  if (manager._useCheckpoints) {
    // As a child of the first pallet the trigger travels with it. A rodeo with checkpoints must
    // therefore have at least one job pallet.
    Object& token = manager._palletsContainer->Child(0).AddChild("RodeoPallet");
    token.SetTag(tags::kRodeoPallet);
    AddBox(token, Vec3(0.6f), Vec3(0), ColliderKind::Trigger);
  }
  if (!manager._isStacking) return manager;
  for (Object* pallet : manager._palletsContainer->Children()) {
    StackChecker& checker = pallet->AddChild("StackChecker", kUp * kStackCheckerHeight).Add<StackChecker>();
    checker._paletaDolna = pallet->Get<paletaDolna>();
    manager._stackCheckers.emplace_back(checker);
  }
  return manager;
}

}  // namespace

void BuildJob(Site& site) {
  DeliveryFlow& flow = IsRodeo(site.level.mode) ? AddRodeoManager(site) : AddLevelManager(site);
  AddCheckpoints(site, flow);
  AddCues(site);
  if (site.level.mode == LevelMode::Tutorial) flow.Owner().Add<tutorialLevel>();
  // Stays last, since ReadSolution needs the pallets built above.
  flow.Owner().Add<Solution>().steps = ReadSolution(site);
}

}  // namespace hn::world
