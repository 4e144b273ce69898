/*
 * Keeps scheduled notifications in a map that mirrors a JSON file. The file is read once, on
 * construction; from then on the map answers, and a change to it rewrites the whole file. Whether
 * an entry is scheduled or delivered is not stored but worked out from the clock when asked.
 */
#include "services/device/stored_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "services/device/json_file.h"
#include "services/local_time.h"

namespace hn {

StoredNotifications::StoredNotifications(std::filesystem::path file) : _file(std::move(file)) {
  const nlohmann::json stored = ReadJsonObject(_file);
  for (const auto& [key, entry] : stored.items()) {
    const std::optional<int> id = ParseInt(key);
    // Keys are identifiers written as text; an entry whose key is not a number is skipped.
    if (!id) continue;
    const std::chrono::local_seconds fireTime(std::chrono::seconds(JsonInt(entry, "local_time")));
    _schedule[*id] = {{JsonText(entry, "title"), JsonText(entry, "text"), fireTime}, JsonText(entry, "channel")};
  }
}

NotificationStatus StoredNotifications::Status(int id) const {
  const auto entry = _schedule.find(id);
  if (entry == _schedule.end()) return NotificationStatus::Unknown;
  // At the exact fire time the notification already counts as delivered.
  return LocalNow() < entry->second.notification.fireTime ? NotificationStatus::Scheduled
                                                          : NotificationStatus::Delivered;
}

void StoredNotifications::Send(int id, const Notification& notification, const std::string& channelId) {
  // An entry with the same identifier is replaced.
  _schedule[id] = {notification, channelId};
  Store();
}

void StoredNotifications::UpdateScheduled(int id, const Notification& notification, const std::string& channelId) {
  // One that was cancelled or has already fired is not brought back by an update.
  if (Status(id) == NotificationStatus::Scheduled) Send(id, notification, channelId);
}

void StoredNotifications::Cancel(int id) {
  if (_schedule.erase(id) > 0) Store();
}

void StoredNotifications::CancelAll(NotificationStatus status) {
  // Status looks the entry up in the map being thinned out. That works because an entry is erased
  // only after the predicate has returned.
  if (std::erase_if(_schedule, [&](const auto& entry) { return Status(entry.first) == status; }) > 0) Store();
}

void StoredNotifications::Store() const {
  nlohmann::json stored = nlohmann::json::object();
  for (const auto& [id, entry] : _schedule) {
    stored[std::to_string(id)] = {{"title", entry.notification.title},
                                  {"text", entry.notification.text},
                                  {"local_time", entry.notification.fireTime.time_since_epoch().count()},
                                  {"channel", entry.channel}};
  }
  ReplaceFile(_file, JsonLine(stored));
}

}  // namespace hn
