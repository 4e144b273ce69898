#pragma once

#include <functional>
#include <optional>

namespace hn {

/// Leave to show the review prompt once.
struct ReviewInfo {};

/// The platform's "rate this game" prompt. Answers come on a later frame.
class IReviewService {
public:
  virtual ~IReviewService() = default;

  /// Answers with nothing on an error.
  virtual void RequestReviewInfo(std::function<void(std::optional<ReviewInfo>)> done) = 0;

  /// Answers when the prompt has closed, whatever the player did in it; false if it could not be shown.
  virtual void LaunchReviewFlow(std::optional<ReviewInfo> info, std::function<void(bool shown)> done) = 0;
};

}  // namespace hn
