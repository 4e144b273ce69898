#pragma once

#include <filesystem>
#include <map>

#include "services/notification_service.h"

namespace hn {

/// A schedule in a file. A notification counts as delivered from its fire time until it is cancelled.
class StoredNotifications final : public INotificationService {
public:
  struct Entry {
    Notification notification;
    std::string channel;
  };

  explicit StoredNotifications(std::filesystem::path file);

  const std::map<int, Entry>& Schedule() const { return _schedule; }

  /// A file needs no channels; each entry just names its own.
  void RegisterChannel(const NotificationChannel&) override {}

  NotificationStatus Status(int id) const override;
  void Send(int id, const Notification& notification, const std::string& channelId) override;
  void UpdateScheduled(int id, const Notification& notification, const std::string& channelId) override;

  void Cancel(int id) override;
  void CancelAllScheduled() override { CancelAll(NotificationStatus::Scheduled); }
  void CancelAllDisplayed() override { CancelAll(NotificationStatus::Delivered); }

private:
  void CancelAll(NotificationStatus status);
  void Store() const;

  std::filesystem::path _file;
  std::map<int, Entry> _schedule;
};

}  // namespace hn
