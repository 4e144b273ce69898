#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "menu/menu_links.h"
#include "services/review_service.h"

namespace hn {

/// The platform's prompt to rate the game. Where that fails, the store page stands in.
class ReviewFlow {
public:
  ReviewFlow(Component& host, MenuLinks& links) : _host(host), _links(links) {}

  /// Quietly asks for leave to show the prompt, so that it comes at once when it is wanted.
  void Prepare() { _preparation = _host.StartRoutine(InitReview()); }
  /// The handler of every "rate" button.
  void RateAndReview();

private:
  Routine InitReview();
  Routine LaunchReview();

  Component& _host;
  MenuLinks& _links;
  RoutineHandle _preparation;
  std::optional<ReviewInfo> _playReviewInfo;
};

}  // namespace hn
