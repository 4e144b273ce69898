#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/games_service.h"

namespace hn {

/// A day's best score.
struct LeaderboardScore {
  std::int64_t score = 0;
  std::chrono::local_days day;
};

/// The screens of the on-device services. Each lies over the whole game and takes all input until it is closed.
class IServiceScreens {
public:
  virtual ~IServiceScreens() = default;

  /// `closed` learns whether the countdown had run out.
  virtual void ShowHouseAd(float seconds, std::function<void(bool watched)> closed) = 0;
  virtual void ShowPrivacyForm(bool offersOn, std::function<void(bool offersOn)> closed) = 0;
  virtual void ShowAchievements(const std::vector<AchievementState>& achievements) = 0;
  /// `scores` is sorted, best first.
  virtual void ShowLeaderboard(const std::string& id, const std::vector<LeaderboardScore>& scores) = 0;
  /// `closed` gets 1 to 5 stars, or 0 if the player gave none.
  virtual void ShowReviewPrompt(std::function<void(int stars)> closed) = 0;
};

}  // namespace hn
