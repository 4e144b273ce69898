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

  /// Until it is time to park. `startNextRound` presses the button of the break, and tells whether there was one.
  void Run(Finds& finds, const std::function<bool()>& startNextRound);

private:
  Object* NextToClear() const;
  Transform ChooseStorage() const;
  /// How much a pallet standing there would hamper the work, in metres of detour.
  float Nuisance(Vec2 spot) const;
  bool LeavesAllWaysOpen(const Outlook& now, const Dock& dock) const;

  Crew& _crew;
  const DeliveryFlow& _flow;
  std::vector<Pose> _drops;
};

}  // namespace hn::autopilot
