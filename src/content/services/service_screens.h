#pragma once

#include "services/service_screens.h"

namespace hn {

/// The screens of the on-device services, in the game's own look. Each is built when it is asked for, outlives
/// changes of scene, and is destroyed when it is closed.
class ServiceScreens final : public IServiceScreens {
public:
  void ShowHouseAd(float seconds, std::function<void(bool watched)> closed) override;
  void ShowPrivacyForm(bool offersOn, std::function<void(bool offersOn)> closed) override;
  void ShowAchievements(const std::vector<AchievementState>& achievements) override;
  void ShowLeaderboard(const std::string& id, const std::vector<LeaderboardScore>& scores) override;
  void ShowReviewPrompt(std::function<void(int stars)> closed) override;
};

}  // namespace hn
