#pragma once

#include <functional>

#include "levels/delivery/delivery_flow.h"
#include "levels/survival/survival_manager.h"
#include "playtest/autopilot/jobs/finds.h"

namespace hn::autopilot {

/// Keeps the drop points clear, by stowing each pallet that lands where it is least in the way.
class Survival {
public:
  Survival(Crew& crew, const SurvivalManager& manager, const DeliveryFlow& flow);

  /// The pauses between rounds.
  struct Breaks {
    std::function<bool()> isOn;
    std::function<void()> end;
  };

  /// Until it is time to park.
  void Run(Finds& finds, const Breaks& breaks);

private:
  /// Near the drop points, ready for the next pallet.
  void WaitByADrop();
  Object* NextToClear() const;
  Transform ChooseStorage() const;
  /// How much a pallet standing there, `half` its size each way, would hamper the work, in metres of detour.
  float Nuisance(const Pose& spot, Vec2 half) const;
  bool LeavesAllWaysOpen(const Outlook& now, const Dock& dock) const;
  /// Whether the truck, as it stands and loaded, finds a way to set a pallet down there.
  bool CanLineUp(const Outlook& outlook, const Transform& place) const;

  Crew& _crew;
  const DeliveryFlow& _flow;
  std::vector<Pose> _drops;
};

}  // namespace hn::autopilot
