#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace hn {

/// A named text or whole number: `{"level_id", "7"}`, `{"level_time", 42}`.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, Unavailable };

class IAnalyticsService {
public:
  virtual ~IAnalyticsService() = default;

  /// The start-up check. It answers on the main thread, on a later frame.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;

  /// Nothing is recorded until collection is switched on.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace hn
