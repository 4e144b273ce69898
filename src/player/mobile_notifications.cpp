/*
 * Schedules local notifications and clears those on display. At launch the channel is registered
 * first, then older bookings are dropped and one reminder is booked anew, so its waiting time
 * counts from the latest launch. Returning to the game only clears the display.
 */
#include "player/mobile_notifications.h"

#include "core/rounding.h"
#include "engine/scene/application.h"
#include "engine/ui/localization.h"
#include "services/local_time.h"
#include "services/notification_service.h"

namespace hn {
namespace {

constexpr const char* kChannel = "HNLR channel";
constexpr int kDefaultImportance = 3;
constexpr double kLaunchSeconds = 5;  // Later first frames are returns to the menu, not launches.

INotificationService& Service() { return App().Require<INotificationService>(); }

}  // namespace

void mobileNotifications::SendNotification(const std::string& title, const std::string& text, float minutes,
                                           int id) const {
  // Rounds to whole seconds, so 0.5 minutes is 30 seconds and the default 4320 minutes are 259,200
  // seconds, or three days.
  const Notification notification{title, text, LocalNow() + std::chrono::seconds{RoundToInt(60.0 * minutes)}};
  switch (Service().Status(id)) {
    case NotificationStatus::Scheduled: Service().UpdateScheduled(id, notification, kChannel); break;
    // A delivered notification is cancelled first and then sent again under the same id.
    case NotificationStatus::Delivered: Service().Cancel(id); [[fallthrough]];
    case NotificationStatus::Unknown: Service().Send(id, notification, kChannel); break;
    case NotificationStatus::Unavailable: break;
  }
}

void mobileNotifications::CancelAllDisplayedNotificationsFunction() const { Service().CancelAllDisplayed(); }

void mobileNotifications::OnFirstFrame() {
  CancelAllDisplayedNotificationsFunction();
  // Must precede the booking below, which names this channel.
  Service().RegisterChannel({kChannel, "Hollinar", "Generic notifications", kDefaultImportance});
  if (Time().now < kLaunchSeconds) {
    Service().CancelAllScheduled();
    SendNotification(Localize("HeyComeBackLabel"), Localize("AnotherLevelsAreWaiting"),
                     static_cast<float>(_DailyPalletTime), _idDaily);
  }
  CancelAllDisplayedNotificationsFunction();
}

void mobileNotifications::OnApplicationPause(bool paused) {
  // Runs on resuming only.
  if (!paused) CancelAllDisplayedNotificationsFunction();
}

}  // namespace hn
