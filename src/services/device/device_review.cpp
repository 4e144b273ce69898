/*
 * Runs the review request as a prompt of the application's own, with answers through callbacks.
 */
#include "services/device/device_review.h"

#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "services/service_screens.h"

namespace hn {

void DeviceReview::RequestReviewInfo(std::function<void(std::optional<ReviewInfo>)> done) {
  App().Post([done] { done(ReviewInfo{}); });
}

void DeviceReview::LaunchReviewFlow(std::optional<ReviewInfo> info, std::function<void(bool shown)> done) {
  if (!info) return App().Post([done] { done(false); });
  App().Require<IServiceScreens>().ShowReviewPrompt([done](int stars) {
    // An answer of 0 keeps the earlier rating, and the caller still hears that the prompt was
    // shown.
    if (stars > 0) App().Get<Preferences>().SetInt("ReviewStars", stars);
    done(true);
  });
}

}  // namespace hn
