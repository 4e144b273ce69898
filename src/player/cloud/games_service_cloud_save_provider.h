#pragma once

#include "player/cloud/cloud_save_provider.h"

namespace hn {

/// The games service's display name, with which the messages about it begin.
inline constexpr const char* kGamesServiceName = "Hollinar Games Service";

/// Keeps the bytes in one saved game of the games service.
class GamesServiceCloudSaveProvider final : public ICloudSaveProvider {
public:
  static constexpr const char* SAVE_FILENAME = "main_save";
  static constexpr const char* DEFAULT_DESCRIPTION = "Cloud save";

  explicit GamesServiceCloudSaveProvider(IGamesService& service) : _service(service) {}

  bool IsInitialized() const override { return _isInitialized; }
  bool IsAuthenticated() const override { return _service.IsSignedIn(); }
  std::string ProviderName() const override { return "HollinarGames"; }

  void Initialize(CloudCompletion done) override;
  void Authenticate(CloudCompletion done) override;
  void LoadBytes(CloudLoaded success, CloudFailure failure) override;
  void SaveBytes(const Bytes& data, const std::string& description, CloudSuccess success,
                 CloudFailure failure) override;

private:
  void Open(const char* step, CloudFailure failure, std::function<void(SavedGameMetadata)> opened);

  IGamesService& _service;
  bool _isInitialized = false;
};

}  // namespace hn
