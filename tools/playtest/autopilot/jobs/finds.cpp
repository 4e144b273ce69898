/*
 * Lists at construction all that is worth collecting, then goes for it whenever the truck is free
 * to. Each round of CollectReachable builds a new Outlook, picks the nearest find and drives
 * through it, touches it with the forks or picks it up. A Failure while collecting is kept as text
 * in the entry instead of being passed on, and Missed turns those texts into a report.
 */
#include "playtest/autopilot/jobs/finds.h"

#include <fmt/format.h>

#include "levels/delivery/paleta_dolna.h"
#include "levels/props/collectible_object.h"
#include "player/level_ids.h"
#include "player/player_data_manager.h"
#include "playtest/autopilot/failure.h"

namespace hn::autopilot {
namespace {

constexpr int kMostTries = 3;
/// Metres by which the poster and the loot seem farther away, since only the letters race a clock.
constexpr float kAfterLetters = 1000;

Bounds BoundsOf(Object& find) {
  if (find.Get<CollectibleObject>()) return find.Get<Collider>()->Placed().GetBounds();
  // Only its middle, for a touch is not enough: it has to move.
  const Bounds bounds = SolidBounds(find, Transform{});
  // A vertical line without width. DriveThroughGoals takes the zero width as the sign to leave the
  // tines out.
  return {Raised(Flat(bounds.Center()), bounds.min.y), Raised(Flat(bounds.Center()), bounds.max.y)};
}

}  // namespace

bool IsChallengeTarget(const TimePenaltyOnCollision& obstacle) { return obstacle._NonDestroyableByPowerUp; }

bool Finds::Find::IsCollected() const {
  // Loot and challenge targets have no CollectibleObject, so vanishing is the only way for them to
  // count as collected.
  if (!object || !object->IsActiveInHierarchy()) return true;
  const auto* collectible = object->Get<CollectibleObject>();
  return collectible && collectible->IsCollected();
}

Finds::Finds(Crew& crew) : _crew(crew) {
  for (const auto* item : Scenes().FindComponents<CollectibleObject>()) {
    _finds.push_back({item->Owner(), !item->_thisIsSafetyPoster});
  }
  for (const auto* pallet : Scenes().FindComponents<paletaDolna>()) {
    if (pallet->_isLootBox) _finds.push_back({pallet->Owner()});
  }
  // Challenge targets are listed only in a seasonal scene; elsewhere they stay ordinary obstacles
  // to be avoided.
  if (SeasonOfScene(Player().run.ResourcesSceneId()) == Season::None) return;
  for (const auto* obstacle : Scenes().FindComponents<TimePenaltyOnCollision>()) {
    if (!IsChallengeTarget(*obstacle)) continue;
    _finds.push_back({obstacle->Owner()});
    // It vanishes when it is knocked, at no cost.
    crew.cab.surroundings.Ignore(obstacle->Owner());
  }
}

std::vector<Goal> Finds::DriveThroughGoals(const Bounds& bounds) const {
  const Truck::Measures& measures = _crew.truck.GetMeasures();
  std::vector<Goal> goals = _crew.navigator.GoalsInto(bounds, measures.body);
  // The box of the tines as they are when raised to travelling height, so a find that only they
  // would hit gives goals too.
  const Bounds tines{measures.tines.min + kUp * Truck::kTravelLift, measures.tines.max + kUp * Truck::kTravelLift};
  // Something slim would pass between the tines.
  if (bounds.Size().x > 0) std::ranges::copy(_crew.navigator.GoalsInto(bounds, tines), std::back_inserter(goals));
  return goals;
}

float Finds::DistanceTo(Find& find, const Outlook& outlook) const {
  const bool isLoot = find.object->Get<paletaDolna>();
  if (!isLoot) {
    // Driving through is preferred, and docks are considered only when no such goal can be
    // reached. Collect makes the same choice from the same Outlook.
    const float distance = outlook.DistanceTo(DriveThroughGoals(BoundsOf(*find.object)));
    if (distance != TravelField::kUnreachable) return distance;
  }
  const Docks docks = isLoot ? outlook.ToPickUp(*find.object) : outlook.ToTouch(BoundsOf(*find.object));
  // Written only before the first try, so that the reason for a real failure is not overwritten
  // later.
  if (docks.open.empty() && find.tries == 0) find.trouble = "out of reach" + docks.reasons;
  return outlook.DistanceTo(docks);
}

void Finds::Collect(const Find& find, const Outlook& outlook) {
  Object& object = *find.object;
  if (object.Get<paletaDolna>()) return _crew.forks.PickUp(object);
  const auto done = [&] { return find.IsCollected(); };
  const std::vector<Goal> goals = DriveThroughGoals(BoundsOf(object));
  if (outlook.DistanceTo(goals) != TravelField::kUnreachable) {
    _crew.navigator.Drive({.destination = Describe(object), .goals = goals, .done = done});
    // If the find is still there shortly after the drive, the forks get their turn below.
    if (_crew.cab.WaitUntil(done, 0.5f)) return;
  }
  _crew.forks.Touch(object, BoundsOf(object), done);
}

void Finds::CollectReachable() {
  // Finds that failed are left out for the rest of this call, but a later call may try them again.
  // The pointers stay valid because the list does not change after construction.
  std::vector<const Find*> failed;
  while (true) {
    std::vector<Find*> wanted;
    for (Find& find : _finds) {
      if (!find.IsCollected() && find.tries < kMostTries && !std::ranges::count(failed, &find)) wanted.push_back(&find);
    }
    if (wanted.empty()) return;

    const Outlook outlook(_crew);
    Find* nearest = nullptr;
    float least = TravelField::kUnreachable;
    for (Find* find : wanted) {
      // A letter 40 m away goes before loot at 3 m, which counts as 1003.
      const float distance = DistanceTo(*find, outlook) + (find->isLetter ? 0 : kAfterLetters);
      if (distance >= least) continue;
      least = distance;
      nearest = find;
    }
    if (!nearest) return;
    try {
      // Counted before the attempt, so a throw uses up a try as well. This also ends the loop for
      // a find that Collect returns from without having collected it.
      ++nearest->tries;
      Collect(*nearest, outlook);
    } catch (const Failure& failure) {
      nearest->trouble = failure.what();
      failed.push_back(nearest);
    }
  }
}

std::vector<std::string> Finds::Missed() const {
  std::vector<std::string> missed;
  for (const Find& find : _finds) {
    if (find.IsCollected()) continue;
    missed.push_back(fmt::format("missed {}: {}", Describe(*find.object),
                                 find.trouble.empty() ? "the level ended first" : find.trouble));
  }
  return missed;
}

}  // namespace hn::autopilot
