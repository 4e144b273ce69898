/*
 * Stands between the game and a cloud save provider, deciding when a call may start and recording
 * how the cloud stands. An operation checks that it may run, claims its in-flight flag and calls
 * the provider; the callback frees the flag before it tells the caller. Initialising comes before
 * signing in, and both before loading or saving. Results also feed one availability state, from
 * which the message for the player is made.
 */
#include "player/cloud/cloud_connection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/texts.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/ui/localization.h"
#include "player/cloud/games_service_cloud_save_provider.h"

namespace hn {
namespace {

using enum CloudAvailabilityState;

bool MentionsAny(std::string_view text, std::initializer_list<std::string_view> phrases) {
  // `tolower` is undefined for most negative values, so the letter is taken as unsigned.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::any_of(
      phrases, [&](std::string_view phrase) { return !std::ranges::search(text, phrase, {}, lower, lower).empty(); });
}

}  // namespace

const char* ToString(CloudAvailabilityState state) {
  return std::array{"Unknown", "Ready", "NoPlatformLogin", "NoCloudStorage", "Error"}.at(static_cast<int>(state));
}

CloudAvailabilityState AvailabilityFromError(std::string_view error) {
  constexpr std::string_view kName = kGamesServiceName;
  // For a three-word name such as "One Two Three" these are "One Two" and "Two Three", so a
  // message with either part is recognised; a name without a space is used whole.
  constexpr std::string_view kFirstWords = kName.substr(0, kName.rfind(' '));
  constexpr std::string_view kLastWords = kName.substr(kName.find(' ') + 1);
  // Sign-in phrases are tested first, so "not signed in to cloud save" counts as a login problem
  // and not a storage one.
  if (MentionsAny(error, {kFirstWords, kLastWords, "not authenticated", "not signed in", "authentication failed"})) {
    return NoPlatformLogin;
  }
  return MentionsAny(error, {"snapshot", "cloud save", "quota"}) ? NoCloudStorage : Error;
}

void CloudConnection::Initialize(CloudCompletion done) {
  if (!_provider) return Notify(done, false, Refusal(false));
  if (IsInitialized()) return Notify(done, true, "Cloud provider already initialized: " + ProviderName());
  // `exchange` sets the flag and returns its old value, so a second call is turned away while the
  // first goes on.
  if (std::exchange(_isInitializing, true)) return Notify(done, false, "Cloud provider is already initializing.");

  _provider->Initialize([this, done](bool success, const std::string& message) {
    // Freed before `done` runs, so the caller may start another attempt from there.
    _isInitializing = false;
    log::Info("CloudSaveManager Initialize => success={}, provider={}, message={}", BoolText(success), ProviderName(),
              message);
    if (!success) SetAvailabilityState(Error);
    Notify(done, success, message);
  });
}

void CloudConnection::Authenticate(CloudCompletion done) {
  if (const char* refusal = Refusal(false)) return Notify(done, false, refusal);
  if (IsAuthenticated()) return Notify(done, true, "Already authenticated with " + ProviderName());
  if (std::exchange(_isAuthenticating, true)) return Notify(done, false, "Cloud authentication already in progress.");

  _provider->Authenticate([this, done](bool success, const std::string& message) {
    _isAuthenticating = false;
    log::Info("CloudSaveManager Authenticate => success={}, provider={}, message={}", BoolText(success), ProviderName(),
              message);
    if (!success) UpdateAvailabilityFromError(message);
    Notify(done, success, message);
  });
}

void CloudConnection::InitializeAndAuthenticate(CloudCompletion done) {
  // An already initialised provider reports success here, so the sign-in still follows.
  Initialize([this, done](bool success, const std::string& message) {
    if (!success) return Notify(done, false, message);
    Authenticate(done);
  });
}

void CloudConnection::LoadCloudBytes(CloudLoaded success, CloudFailure failure) {
  if (const char* refusal = Refusal(true)) return Notify(failure, refusal);
  if (std::exchange(_isLoadingCloud, true)) return Notify(failure, "Cloud load already in progress.");

  const auto loaded = [this, success](const Bytes& bytes) {
    _isLoadingCloud = _cloudCopyIsUnread = false;
    log::Info("CloudSaveManager LoadCloudBytes success. Bytes={}", bytes.size());
    SetAvailabilityState(Ready);
    Notify(success, bytes);
  };
  _provider->LoadBytes(loaded, TransferFailure("LoadCloudBytes", _isLoadingCloud, failure));
}

void CloudConnection::SaveCloudBytes(const Bytes& data, const std::string& description, CloudSuccess success,
                                     CloudFailure failure) {
  // Without a provider this test is skipped, so that the refusal below names the missing provider
  // instead.
  if (_provider && data.empty()) return Notify(failure, "Cannot save empty cloud data.");
  if (const char* refusal = Refusal(true)) return Notify(failure, refusal);
  if (std::exchange(_isSavingCloud, true)) return Notify(failure, "Cloud save already in progress.");

  const auto saved = [this, success] {
    _isSavingCloud = _cloudCopyIsUnread = false;  // The cloud copy is now the local one.
    // A failed upload does not get here, so it does not start the waiting time.
    MarkCloudUploadTimeNow();
    SetAvailabilityState(Ready);
    log::Info("CloudSaveManager SaveCloudBytes success.");
    Notify(success);
  };
  _provider->SaveBytes(data, description, saved, TransferFailure("SaveCloudBytes", _isSavingCloud, failure));
}

bool CloudConnection::ShouldThrottleCloudUpload() const {
  // With a minimum of 60 seconds, an upload 59 seconds after the last is throttled and one after
  // 60 is not.
  return Time().realNow - _lastCloudSaveTime < _minSecondsBetweenCloudUploads;
}

void CloudConnection::MarkCloudUploadTimeNow() { _lastCloudSaveTime = Time().realNow; }

void CloudConnection::SetAvailabilityState(CloudAvailabilityState state) {
  // The state is stored on every call but logged only when it changes.
  if (std::exchange(_availability, state) != state) log::Info("[Cloud] Availability = {}", ToString(state));
}

std::string CloudConnection::GetCloudAvailabilityMessage() const {
  switch (_availability) {
    case Ready: return Localize("Cloud_Ready");
    case NoPlatformLogin: return Localize("Cloud_Android_NoPlatformLogin");
    case NoCloudStorage: return Localize("Cloud_Android_NoCloudStorage");
    case Error: return Localize("Cloud_Error");
    case Unknown: break;
  }
  return "Checking cloud save availability...";
}

// Returns null when the work may go on. Besides giving the reason, a refusal records the matching
// availability state, so asking has an effect.
const char* CloudConnection::Refusal(bool needsSignIn) {
  if (!IsInitialized()) {
    SetAvailabilityState(Error);
    return _provider ? "Cloud provider is not initialized." : kNoProvider;
  }
  if (needsSignIn && !IsAuthenticated()) {
    SetAvailabilityState(NoPlatformLogin);
    return "Cloud provider is not authenticated.";
  }
  return nullptr;
}

CloudFailure CloudConnection::TransferFailure(const char* operation, bool& inFlight, CloudFailure failure) {
  // `inFlight` must refer to a member of this object, as both callers pass: the callback writes to
  // it after this method has returned, when a local flag would be gone.
  return [this, operation, &inFlight, failure](const std::string& error) {
    inFlight = false;
    UpdateAvailabilityFromError(error);
    log::Warn("CloudSaveManager {} failed: {}", operation, error);
    Notify(failure, error);
  };
}

}  // namespace hn
