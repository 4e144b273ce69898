#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "player/cloud/cloud_save_provider.h"

namespace hn {

enum class CloudAvailabilityState { Unknown, Ready, NoPlatformLogin, NoCloudStorage, Error };

const char* ToString(CloudAvailabilityState state);

/// The state that an error's wording points to.
CloudAvailabilityState AvailabilityFromError(std::string_view error);

/// Drives the provider, one call of each kind at a time, and keeps the availability that the menu shows.
class CloudConnection {
public:
  static constexpr const char* kNoProvider = "No cloud provider available.";
  static constexpr const char* kCopyUnread = "The cloud copy has not been read yet.";

  void SetProvider(std::unique_ptr<ICloudSaveProvider> provider) { _provider = std::move(provider); }
  bool HasProvider() const { return _provider != nullptr; }
  template <typename T>
  T* GetCurrentProviderAs() const {
    return dynamic_cast<T*>(_provider.get());
  }

  bool IsInitialized() const { return _provider && _provider->IsInitialized(); }
  bool IsAuthenticated() const { return _provider && _provider->IsAuthenticated(); }
  bool CanUseCloud() const { return IsInitialized() && IsAuthenticated(); }
  std::string ProviderName() const { return _provider ? _provider->ProviderName() : "None"; }

  void Initialize(CloudCompletion done);
  void Authenticate(CloudCompletion done);
  void InitializeAndAuthenticate(CloudCompletion done);

  void LoadCloudBytes(CloudLoaded success, CloudFailure failure);
  void SaveCloudBytes(const Bytes& data, const std::string& description, CloudSuccess success, CloudFailure failure);
  bool IsTransferring() const { return _isLoadingCloud || _isSavingCloud; }

  bool ShouldThrottleCloudUpload() const;
  void MarkCloudUploadTimeNow();

  /// True from the start of a synchronisation until the cloud copy has been read or replaced: it may hold progress
  /// that the local save lacks.
  bool CloudCopyIsUnread() const { return _cloudCopyIsUnread; }
  void MarkCloudCopyUnread() { _cloudCopyIsUnread = true; }

  CloudAvailabilityState AvailabilityState() const { return _availability; }
  void SetAvailabilityState(CloudAvailabilityState state);
  void UpdateAvailabilityFromError(std::string_view error) { SetAvailabilityState(AvailabilityFromError(error)); }
  /// The availability in the player's language.
  std::string GetCloudAvailabilityMessage() const;

private:
  static constexpr double _minSecondsBetweenCloudUploads = 45;

  /// Why the provider cannot be called, with the availability set to match; null if it can.
  const char* Refusal(bool needsSignIn);
  CloudFailure TransferFailure(const char* operation, bool& inFlight, CloudFailure failure);

  std::unique_ptr<ICloudSaveProvider> _provider;
  CloudAvailabilityState _availability = CloudAvailabilityState::Unknown;
  double _lastCloudSaveTime = -9999;  ///< Real seconds since start-up.
  bool _isInitializing = false;
  bool _isAuthenticating = false;
  bool _isLoadingCloud = false;
  bool _isSavingCloud = false;
  bool _cloudCopyIsUnread = false;
};

}  // namespace hn
