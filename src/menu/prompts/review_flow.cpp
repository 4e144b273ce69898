/*
 * Gets the review info ahead of time or on demand, spends it on one launch of the platform's
 * prompt, and opens the link when no info came or the launch answered false. The service's
 * callbacks fill a shared Answer, which the routines check once a frame.
 */
#include "menu/prompts/review_flow.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "menu/menu_context.h"

namespace hn {
namespace {

/// Shared with the service, which may answer after the menu is gone.
template <class T>
struct Answer {
  bool given = false;
  T value{};
};

}  // namespace

void ReviewFlow::RateAndReview() {
  PlayMenuClick();
  _host.StartRoutine(LaunchReview());
}

Routine ReviewFlow::InitReview() {
  const auto info = std::make_shared<Answer<std::optional<ReviewInfo>>>();
  App().Require<IReviewService>().RequestReviewInfo([info](std::optional<ReviewInfo> value) { *info = {true, value}; });
  while (!info->given) co_await NextFrame();
  if (info->value) _playReviewInfo = info->value;
}

Routine ReviewFlow::LaunchReview() {
  log::Warn("Launch review");
  if (!_playReviewInfo) {
    // A preparation still waiting is stopped, so that two requests do not both fill
    // _playReviewInfo.
    _preparation.Stop();
    co_await InitReview();
  }

  const auto shown = std::make_shared<Answer<bool>>();
  if (_playReviewInfo) {
    // The info is taken out here, so the next launch has to request its own.
    App().Require<IReviewService>().LaunchReviewFlow(std::exchange(_playReviewInfo, std::nullopt), [shown](bool value) {
      *shown = {true, value};
    });
    while (!shown->given) co_await NextFrame();
  }
  if (!shown->value) _links.DirectlyOpen();
}

}  // namespace hn
