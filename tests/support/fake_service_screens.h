/*
 * Draws nothing and returns at once from each request, leaving a test to decide when and how a
 * screen closes; a later request replaces what an earlier one of its kind left.
 */
#pragma once

#include "services/service_screens.h"

namespace hn {

/// Keeps what the services ask to show, for the test to answer.
struct FakeServiceScreens : IServiceScreens {
  void ShowHouseAd(float, std::function<void(bool)> closed) override { closeAd = closed; }
  void ShowPrivacyForm(bool, std::function<void(bool)> closed) override { closePrivacyForm = closed; }
  void ShowAchievements(const std::vector<AchievementState>& shown) override { achievements = shown; }
  void ShowLeaderboard(const std::string&, const std::vector<LeaderboardScore>& shown) override { scores = shown; }
  void ShowReviewPrompt(std::function<void(int)> closed) override { closeReview = closed; }

  // Empty until its screen is first requested, and calling it before then throws
  // std::bad_function_call.
  std::function<void(bool watched)> closeAd;
  std::function<void(bool offersOn)> closePrivacyForm;
  std::function<void(int stars)> closeReview;
  std::vector<AchievementState> achievements;
  std::vector<LeaderboardScore> scores;
};

}  // namespace hn
