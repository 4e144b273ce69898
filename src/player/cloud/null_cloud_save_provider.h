/*
 * Answers each call before it returns, so the rest of the cloud code needs no special case for a
 * missing service.
 */
#pragma once

#include "player/cloud/cloud_save_provider.h"

namespace hn {

/// For a platform with no cloud: nobody can sign in, and nothing is stored.
class NullCloudSaveProvider final : public ICloudSaveProvider {
public:
  bool IsInitialized() const override { return _isInitialized; }
  // Keeps CanUseCloud false even after Initialize has succeeded.
  bool IsAuthenticated() const override { return false; }
  std::string ProviderName() const override { return "NullCloud"; }

  // Succeeds so that a start-up run reaches Authenticate and ends there with the local save kept,
  // not as a failed initialization.
  void Initialize(CloudCompletion done) override {
    _isInitialized = true;
    Notify(done, true, "Null cloud provider initialized.");
  }

  void Authenticate(CloudCompletion done) override {
    Notify(done, false, "Null cloud provider does not support authentication.");
  }

  void LoadBytes(CloudLoaded, CloudFailure failure) override {
    Notify(failure, "Null cloud provider has no cloud save data.");
  }

  void SaveBytes(const Bytes&, const std::string&, CloudSuccess, CloudFailure failure) override {
    Notify(failure, "Null cloud provider cannot save data.");
  }

private:
  bool _isInitialized = false;
};

}  // namespace hn
