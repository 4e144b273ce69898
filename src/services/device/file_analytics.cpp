/*
 * Turns events and user properties into JSON lines and appends them to a file, which is set aside
 * when the next line would overfill it.
 */
#include "services/device/file_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "services/device/json_file.h"

namespace hn {
namespace {

namespace fs = std::filesystem;

std::time_t UnixTime() { return std::chrono::system_clock::to_time_t(App().Calendar()); }

}  // namespace

void FileAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  App().Post([this, done] {
    std::error_code error;
    fs::create_directories(_file.parent_path(), error);
    // Opening for appending creates the file if needed and keeps what is in it. This test alone
    // decides the answer, so the error from creating the folder is not looked at.
    done(std::ofstream(_file, std::ios::app) ? DependencyStatus::Available : DependencyStatus::Unavailable);
  });
}

void FileAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  nlohmann::json event{{"event", name}, {"time", UnixTime()}};
  for (const AnalyticsParameter& parameter : parameters) {
    // Numbers stay numbers in the JSON. An event without parameters gets no `parameters` entry.
    std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
  }
  Append(JsonLine(event));
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Append(JsonLine({{"property", name}, {"value", value}, {"time", UnixTime()}}));
}

void FileAnalytics::Append(const std::string& line) const {
  if (!_collecting) return;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(_file, error);
  // A missing file sets the error and is not renamed. With 262,100 bytes present, a line of 50
  // would pass the limit of 262,144, so the file moves first.
  if (!error && size + line.size() > kMaxFileSize) fs::rename(_file, _file.string() + ".1", error);
  // The flush makes a failed write show in the stream's state.
  if (!(std::ofstream(_file, std::ios::app) << line << std::flush)) log::Warn("Cannot write {}", _file.string());
}

}  // namespace hn
