#pragma once

#include <string>
#include <vector>

#include "levels/props/time_penalty_on_collision.h"
#include "playtest/autopilot/jobs/outlook.h"

namespace hn::autopilot {

/// A nutcracker, a scarecrow or the like, which a seasonal challenge wants knocked over.
bool IsChallengeTarget(const TimePenaltyOnCollision& obstacle);

/// Collects the letters, the poster and the loot pallet, and knocks over the targets of seasonal challenges. None of
/// them is a reason to give a level up.
class Finds {
public:
  explicit Finds(Crew& crew);

  /// All that an empty truck can get at now, nearest first and the letters before the rest.
  void CollectReachable();
  /// For each that is still there, why.
  std::vector<std::string> Missed() const;

private:
  struct Find {
    Handle<Object> object;
    bool isLetter = false;
    int tries = 0;
    std::string trouble;

    bool IsCollected() const;
  };

  float DistanceTo(Find& find, const Outlook& outlook) const;
  std::vector<Goal> DriveThroughGoals(const Bounds& bounds) const;
  void Collect(const Find& find, const Outlook& outlook);

  Crew& _crew;
  std::vector<Find> _finds;
};

}  // namespace hn::autopilot
