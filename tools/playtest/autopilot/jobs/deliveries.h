#pragma once

#include <map>
#include <optional>

#include "content/world/solution.h"
#include "levels/delivery/delivery_flow.h"
#include "playtest/autopilot/jobs/finds.h"

namespace hn::autopilot {

/// Takes every pallet to its place: first as the level's hints say, then in an order of its own, in which no pallet
/// shuts another in.
class Deliveries {
public:
  Deliveries(Crew& crew, DeliveryFlow& flow, Finds& finds) : _crew(crew), _flow(flow), _finds(finds) {}

  void Run();

private:
  struct Setback {
    int times = 0;
    std::string what;
  };
  struct Job {
    Object* pallet;
    Transform place;
    std::size_t index;
  };

  void FollowHint(const SolutionStep& step);
  std::vector<Job> Pending() const;
  Job JobOf(std::size_t index) const;
  /// Leaves in `reasons` why the others cannot be done now.
  std::optional<Job> Choose(std::string& reasons);
  /// The sides from which the job can be done without shutting a later one in.
  std::vector<Dock> HarmlessDocks(const Job& job);
  int CountPossible(const std::vector<Job>& jobs, const Outlook& outlook) const;
  void Deliver(const Job& job);
  void Fetch(Object& pallet);
  /// The load, if there is one: where it stood, or else where the truck is. False when both fail.
  bool PutBack(const Transform& origin);
  bool WaitForMachines();
  bool WeighDownAPlate();

  Crew& _crew;
  DeliveryFlow& _flow;
  Finds& _finds;
  /// By job: how often it went wrong since anything was delivered, and how the last time.
  std::map<std::size_t, Setback> _setbacks;
};

}  // namespace hn::autopilot
