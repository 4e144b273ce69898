/*
 * Describes local notifications, which the caller identifies by numbers of its own choosing and
 * which name their channel by its identifier.
 */
#pragma once

#include <chrono>
#include <string>

namespace hn {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct Notification {
  std::string title;
  std::string text;
  // A wall clock reading without a zone, to be compared with LocalNow and not with UTC.
  std::chrono::local_seconds fireTime;
};

// Unknown is the answer for an identifier with no entry, which includes a cancelled one.
enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

/// Local notifications.
class INotificationService {
public:
  virtual ~INotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;

  virtual NotificationStatus Status(int id) const = 0;
  virtual void Send(int id, const Notification& notification, const std::string& channelId) = 0;
  // Takes effect only while the notification is still scheduled; Send has no such condition.
  virtual void UpdateScheduled(int id, const Notification& notification, const std::string& channelId) = 0;

  virtual void Cancel(int id) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
};

}  // namespace hn
