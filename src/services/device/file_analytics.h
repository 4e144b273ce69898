#pragma once

#include <filesystem>

#include "services/analytics_service.h"

namespace hn {

/// Writes events as JSON lines. A full file takes the place of the one before it, so there are never more than two.
class FileAnalytics final : public IAnalyticsService {
public:
  static constexpr std::uintmax_t kMaxFileSize = 256 * 1024;

  explicit FileAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
  void LogEvent(const std::string& name) override { LogEvent(name, {}); }
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

private:
  void Append(const std::string& line) const;

  std::filesystem::path _file;
  bool _collecting = false;
};

}  // namespace hn
