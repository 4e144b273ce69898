#pragma once

#include "services/review_service.h"

namespace hn {

/// Asks for one to five stars and keeps the answer in the preferences.
class DeviceReview final : public IReviewService {
public:
  void RequestReviewInfo(std::function<void(std::optional<ReviewInfo>)> done) override;
  void LaunchReviewFlow(std::optional<ReviewInfo> info, std::function<void(bool shown)> done) override;
};

}  // namespace hn
