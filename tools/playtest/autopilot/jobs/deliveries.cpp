/*
 * Plays the level's hint steps if there are any, then delivers the remaining pallets one job at a
 * time until the flow reports them all done. Choose ranks the pending jobs by distance and tries
 * each set-down in supposed surroundings, so that one delivery does not block a later one, and
 * Deliver carries the chosen job out. A Failure on the way comes back to Run, which puts the load
 * back and counts the setback that Choose reads in the next round. When no job can be chosen, Run
 * waits for moving pallets, weighs down a plate or gives up on litter before it fails.
 */
#include "playtest/autopilot/jobs/deliveries.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "levels/delivery/level_manager.h"
#include "levels/delivery/paleta_dolna.h"
#include "levels/delivery/pallet_base.h"
#include "levels/props/pressure_plate.h"
#include "levels/tags.h"
#include "playtest/autopilot/failure.h"
#include "playtest/autopilot/jobs/course.h"

namespace hn::autopilot {
namespace {

// Counted over the whole of Run and not reset by a delivery, unlike the tries per job: the ninth
// setback is passed on to the caller.
constexpr int kMostSetbacks = 8;
/// A pallet that went askew on the tines sits straight once it has been set down and lifted again, so a job is tried
/// twice before it waits for another to be done.
constexpr int kTriesAJob = 2;
/// Metres by which a pallet that holds a barrier open seems farther away.
constexpr float kLastResort = 1000;
constexpr float kLongestRide = 90;

bool IsMoving(const Object& pallet) { return glm::length(pallet.Get<RigidBody>()->Velocity()) > 0.03f; }

// The distance is taken between the two origins in all three axes, so a pallet held high above a
// plate does not count.
bool StandsOnAPlate(const Object& pallet) {
  return std::ranges::any_of(Scenes().FindComponents<PressurePlate>(), [&](const PressurePlate* plate) {
    return glm::distance(plate->Owner().Position(), pallet.Position()) < 1;
  });
}

bool IsReversed(const DeliveryFlow& flow) {
  const auto* manager = dynamic_cast<const LevelManager*>(&flow);
  return manager && manager->_ReversedMode;
}

std::string PlaceName(const Transform& place) { return "the place at " + PlanPoint(place.position); }

}  // namespace

void Deliveries::Run() {
  if (const auto* solution = _flow.Owner().Get<Solution>()) {
    for (const SolutionStep& step : solution->steps) {
      // Copied before the step moves the pallet. A step without a pallet gets a placeholder that
      // is not used, since its failure is rethrown before PutBack is asked.
      const Transform origin = step.pallet ? step.pallet->World() : Transform{};
      try {
        FollowHint(step);
      } catch (const Failure&) {
        // Once more, from the start of the step.
        if (!step.pallet || !_crew.truck.IsUpright() || !PutBack(origin)) throw;
        // A second failure of the same step is not caught here and ends Run.
        FollowHint(step);
      }
    }
  }
  for (int setbacks = 0; !_flow.AllPalletsDelivered();) {
    if (!_crew.truck.Load()) _finds.CollectReachable();
    std::string reasons;
    const auto job = Choose(reasons);
    if (!job) {
      // Each of these can change what is within reach, so success starts a new round with a fresh
      // Choose. They run in this order and stop at the first that helps.
      if (_flow.AllPalletsDelivered() || WaitForMachines() || WeighDownAPlate()) continue;
      if (_crew.cab.surroundings.IgnoreLitter()) continue;
      throw Failure(reasons);
    }
    const Transform origin = job->pallet->World();
    try {
      Deliver(*job);
      // A delivery changes what can be reached, so jobs that had used up their tries become
      // eligible again.
      _setbacks.clear();
    } catch (const Failure& failure) {
      log::Info("[Autopilot] setback: {}", failure.what());
      // PutBack is asked last, and only with the truck upright. It handles its own failures
      // inside, so the bare throw still passes on the one from Deliver.
      if (++setbacks > kMostSetbacks || !_crew.truck.IsUpright() || !PutBack(origin)) throw;
      Setback& setback = _setbacks[job->index];
      ++setback.times;
      setback.what = failure.what();
    }
  }
  _finds.CollectReachable();
}

void Deliveries::FollowHint(const SolutionStep& step) {
  using Kind = SolutionStep::Kind;
  if (step.kind == Kind::Wait) return _crew.cab.Wait(step.seconds);
  if (step.kind == Kind::Visit) {
    const Bounds spot{step.position - 0.3f, step.position + Vec3(0.3f, 1, 0.3f)};
    _crew.navigator.Drive({.destination = "the waypoint at " + PlanPoint(step.position),
                           .goals = _crew.navigator.GoalsInto(spot, _crew.truck.GetMeasures().body)});
    return;
  }
  // A spare pallet may be missing at this difficulty.
  if (!step.pallet || !step.pallet->IsActiveInHierarchy()) return;
  _finds.CollectReachable();
  if (step.kind == Kind::Move) {
    const Transform place{step.position, LookRotation(step.heading)};
    Fetch(*step.pallet);
    _crew.forks.SetDown(place, PlaceName(place));
    return _crew.cab.Wait(StandsOnAPlate(*step.pallet) ? 2.5f : 0);
  }
  // It may be riding to its place.
  _crew.cab.WaitUntil([&] { return !IsMoving(*step.pallet); }, kLongestRide);
  // Pending leaves out what already counts as delivered, so a hint for a pallet that rode into its
  // place by itself does nothing.
  for (const Job& job : Pending()) {
    if (job.pallet == step.pallet) Deliver(job);
  }
}

Deliveries::Job Deliveries::JobOf(std::size_t index) const {
  // In reversed mode all jobs share the first delivery location. Otherwise the pallets, locations
  // and statuses are parallel lists tied by the index.
  return {&_flow._pallets[index]->Owner(), _flow._palletsDeliveryLocations[IsReversed(_flow) ? 0 : index]->World(),
          index};
}

std::vector<Deliveries::Job> Deliveries::Pending() const {
  std::vector<Job> jobs;
  for (std::size_t i = 0; i < _flow._pallets.size(); ++i) {
    if (!_flow._palletsDeliveryStatus[i]) jobs.push_back(JobOf(i));
  }
  return jobs;
}

// Works in two passes: first it drops jobs whose pallet cannot be picked up now and sorts the
// rest, then it checks whether each can be set down. The first job with a harmless dock wins.
// Failing that, the nearest one that can be done at all is returned, and nothing if there is none.
std::optional<Deliveries::Job> Deliveries::Choose(std::string& reasons) {
  const Outlook now(_crew);
  std::vector<std::pair<float, Job>> ranked;
  for (const Job& job : Pending()) {
    const Docks docks = now.ToPickUp(*job.pallet);
    if (const auto setback = _setbacks.find(job.index);
        setback != _setbacks.end() && setback->second.times >= kTriesAJob) {
      reasons += setback->second.what + ". ";
    } else if (docks.open.empty() || IsMoving(*job.pallet)) {
      reasons += fmt::format("cannot get at {}{}. ", Describe(*job.pallet), docks.reasons);
    } else {
      // A pallet 12 m away that stands on a plate ranks at 1012, so a free one 300 m away still
      // goes first.
      ranked.emplace_back(now.DistanceTo(docks) + (StandsOnAPlate(*job.pallet) ? kLastResort : 0), job);
    }
  }
  std::ranges::stable_sort(ranked, {}, &std::pair<float, Job>::first);

  std::optional<Job> harmful;
  for (const auto& [distance, job] : ranked) {
    // Pallets on plates sort to the end, so a job that may shut another in is taken before one
    // that would let a barrier down.
    if (harmful && distance >= kLastResort) break;
    Surroundings lifted = now.GetSurroundings();
    // The pallet will be on the forks by then and must not block the way to its own place.
    lifted.Remove(*job.pallet);
    // In reversed mode the last pallet will have vanished from the place.
    for (std::size_t i = 0; i < _flow._pallets.size() && IsReversed(_flow); ++i) {
      if (_flow._palletsDeliveryStatus[i]) lifted.Remove(_flow._pallets[i]->Owner());
    }
    const Docks docks = Outlook(_crew, lifted, _crew.truck.GetPose().position).ToSetDown(*job.pallet, job.place);
    if (docks.open.empty()) {
      reasons += fmt::format("cannot get at {}{}. ", PlaceName(job.place), docks.reasons);
    } else if (IsReversed(_flow) || !HarmlessDocks(job).empty()) {
      return job;
    } else if (!harmful) {
      harmful = job;
    }
  }
  return harmful;
}

int Deliveries::CountPossible(const std::vector<Job>& jobs, const Outlook& outlook) const {
  int count =
      _flow._finishLocation && outlook.DistanceTo(Flat(_flow._finishLocation->Position())) != TravelField::kUnreachable;
  for (const Job& job : jobs) {
    // Adds 0 to 2 for each job, one for the pick-up and one for the set-down. With a reachable
    // finish and two open jobs the count is 5; a pallet that cuts off one of the places makes it
    // 4.
    count += !outlook.ToPickUp(*job.pallet).open.empty() + !outlook.ToSetDown(*job.pallet, job.place).open.empty();
  }
  return count;
}

// Compares how much is possible before and after the pallet stands at each dock, and drops the
// docks that lower the count.
std::vector<Dock> Deliveries::HarmlessDocks(const Job& job) {
  // The pallets that wait will all be gone in their turn.
  std::vector<Job> later = Pending();
  Surroundings cleared = _crew.navigator.Survey();
  for (const Job& other : later) cleared.Remove(*other.pallet);
  // This has to follow the clearing above, which takes out the job's own pallet as well.
  std::erase_if(later, [&](const Job& other) { return other.index == job.index; });
  const Outlook before(_crew, cleared, _crew.truck.GetPose().position);
  const int possible = CountPossible(later, before);

  std::vector<Dock> docks = before.ToSetDown(*job.pallet, job.place).open;
  std::erase_if(docks, [&](const Dock& dock) {
    Surroundings done = cleared;
    done.Add(PalletAt(dock, before.Finder().BoundsOnForks(*job.pallet), *job.pallet, job.place.position.y));
    // Where the truck stands once its tines are clear of the pallet. With a dock of 1.5 m and
    // tines of 1.2 m it is 1.5 m back; a dock of 1 m would give 1.3 m.
    const Pose withdrawn = dock.pose.Ahead(-std::max(dock.length, _crew.truck.GetMeasures().tines.Size().z + 0.1f));
    const Outlook after(_crew, done, withdrawn.position);
    if (CountPossible(later, after) < possible) return true;
    // From a side that the level did not intend, the truck may wall itself in.
    const bool intended = glm::dot(dock.pose.Forward(), Pose::Of(job.place).Forward()) > 0.9f;
    // With empty forks this test is skipped, so Choose may accept a side that Deliver, which asks
    // after Fetch, turns down.
    return !intended && _crew.truck.Load() && !after.HasWay(withdrawn, _crew.truck.GetPose().position);
  });
  return docks;
}

void Deliveries::Fetch(Object& pallet) {
  _crew.cab.WaitUntil([&] { return !IsMoving(pallet); }, kLongestRide);
  // In reversed mode, lifting a pallet while the last one still blinks would leave that one in the way for good.
  const auto hasVanished = [&] {
    for (std::size_t i = 0; i < _flow._pallets.size(); ++i) {
      if (_flow._palletsDeliveryStatus[i] && _flow._pallets[i]->Owner().IsActive()) return false;
    }
    return true;
  };
  // The result is not looked at: after the time limit the pick-up goes ahead anyway.
  if (IsReversed(_flow)) _crew.cab.WaitUntil(hasVanished, 5);
  _crew.forks.PickUp(pallet);
}

void Deliveries::Deliver(const Job& job) {
  Fetch(*job.pallet);
  if (job.index == 0) PassCheckpoints(_crew, _flow, tags::kRodeoPallet);
  // Asked again after the pick-up and the checkpoints, because the truck now stands elsewhere and
  // carries the pallet.
  const std::vector<Dock> harmless = IsReversed(_flow) ? std::vector<Dock>() : HarmlessDocks(job);
  _crew.forks.SetDown(job.place, PlaceName(job.place), [&](const Dock& dock) {
    // Docks are matched by heading alone: a dot product above 0.9 means within about 26 degrees of
    // a harmless one.
    return std::ranges::any_of(
        harmless, [&](const Dock& good) { return glm::dot(good.pose.Forward(), dock.pose.Forward()) > 0.9f; });
  });
  if (!_crew.cab.WaitUntil([&] { return _flow._palletsDeliveryStatus[job.index]; }, 2)) {
    throw Failure(fmt::format("{} does not count as delivered to {}", Describe(*job.pallet), PlaceName(job.place)));
  }
}

// True means that the forks are free again, which Run needs before it tries another job.
bool Deliveries::PutBack(const Transform& origin) {
  if (!_crew.truck.Load()) return true;
  try {
    _crew.forks.SetDown(origin, "where it stood");
    return true;
  } catch (const Failure&) {
  }
  // Lifted again from the floor, a pallet that had gone askew sits straight.
  if (!_crew.truck.Load()) return true;
  try {
    _crew.forks.SetDownHere();
    return true;
  } catch (const Failure&) {
    return false;
  }
}

bool Deliveries::WaitForMachines() {
  const auto allRest = [&] {
    return std::ranges::none_of(Pending(), [](const Job& job) { return IsMoving(*job.pallet); });
  };
  const std::size_t pending = Pending().size();
  // Brings the surroundings up to date before the wait, so that the update at the end tells what
  // changed during it.
  _crew.cab.surroundings.Update();
  if (!_crew.cab.WaitUntil(allRest, kLongestRide)) return false;
  // A place takes a second to count a pallet, and a plate to lift its barrier.
  _crew.cab.Wait(1.5f);
  return _crew.cab.surroundings.Update() || Pending().size() != pending;
}

bool Deliveries::WeighDownAPlate() {
  const Outlook outlook(_crew);
  for (const auto* plate : Scenes().FindComponents<PressurePlate>()) {
    if (plate->_isActivated) continue;
    Transform top = plate->Owner().World();
    // The bounds are taken in the plate's own frame, so their top is a height above its origin,
    // and the sum is the height on which the pallet will rest.
    top.position.y += SolidBounds(plate->Owner(), top).max.y;

    Object* weight = nullptr;
    float least = TravelField::kUnreachable;
    for (const auto* candidate : Scenes().FindComponents<paletaDolna>()) {
      Object& pallet = candidate->Owner();
      if (candidate->_isLootBox || StandsOnAPlate(pallet) || outlook.ToSetDown(pallet, top).open.empty()) continue;
      // A pallet outside the container is not one of the level's deliveries, so it is preferred as
      // a weight; the others carry the penalty of 1000.
      const bool isSpare = !pallet.IsInside(*_flow._palletsContainer);
      const float distance = outlook.DistanceTo(outlook.ToPickUp(pallet)) + (isSpare ? 0 : kLastResort);
      // Since the least starts out as unreachable, a pallet that cannot be got at is not chosen.
      if (distance >= least) continue;
      least = distance;
      weight = &pallet;
    }
    if (!weight) continue;
    Fetch(*weight);
    _crew.forks.SetDown(top, "the plate at " + PlanPoint(top.position));
    _crew.cab.Wait(2.5f);
    // At most one plate is loaded in a call. Run then looks at the whole level again, or goes on
    // to its next resort if the plate did not give.
    return plate->_isActivated;
  }
  return false;
}

}  // namespace hn::autopilot
