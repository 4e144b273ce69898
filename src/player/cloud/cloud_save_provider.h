#pragma once

#include <functional>
#include <string>

#include "services/games_service.h"

namespace hn {

/// Callbacks of cloud operations. Any of them may be left empty.
using CloudCompletion = std::function<void(bool success, const std::string& message)>;
using CloudSuccess = std::function<void()>;
using CloudLoaded = std::function<void(const Bytes& bytes)>;
using CloudFailure = std::function<void(const std::string& error)>;

/// Calls `callback` unless it is empty.
template <typename Callback, typename... Arguments>
void Notify(const Callback& callback, const Arguments&... arguments) {
  if (callback) callback(arguments...);
}

/// Sign-in and the storage of one block of bytes. Every call reports through exactly one of its callbacks.
class ICloudSaveProvider {
public:
  virtual ~ICloudSaveProvider() = default;

  virtual bool IsInitialized() const = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string ProviderName() const = 0;

  virtual void Initialize(CloudCompletion done) = 0;
  virtual void Authenticate(CloudCompletion done) = 0;
  /// An empty block is a success.
  virtual void LoadBytes(CloudLoaded success, CloudFailure failure) = 0;
  virtual void SaveBytes(const Bytes& data, const std::string& description, CloudSuccess success,
                         CloudFailure failure) = 0;
};

}  // namespace hn
