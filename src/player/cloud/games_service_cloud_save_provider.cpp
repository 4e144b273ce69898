/*
 * Stores the save as one saved game with a fixed name. Both transfers check the sign-in, open that
 * saved game, and read or commit in the callback of a successful open. Exceptions from activation
 * and sign-in, like any status other than success, are turned into messages for the failure side
 * of the callbacks.
 */
#include "player/cloud/games_service_cloud_save_provider.h"

#include <fmt/core.h>

#include "engine/scene/application.h"

namespace hn {
namespace {

std::string ServiceSays(const std::string& what) { return fmt::format("{} {}", kGamesServiceName, what); }

std::string StepFailed(const char* step, SavedGameRequestStatus status) {
  return fmt::format("{} failed: {}", step, ToString(status));
}

}  // namespace

void GamesServiceCloudSaveProvider::Initialize(CloudCompletion done) {
  try {
    _service.Activate();
  } catch (const std::exception& failure) {
    // A failed repeat also withdraws an earlier success, so Authenticate refuses until an
    // activation works again.
    _isInitialized = false;
    return Notify(done, false, ServiceSays("initialization failed: ") + failure.what());
  }
  _isInitialized = true;
  Notify(done, true, ServiceSays("initialized."));
}

void GamesServiceCloudSaveProvider::Authenticate(CloudCompletion done) {
  if (!_isInitialized) return Notify(done, false, ServiceSays("is not initialized."));
  try {
    // Captures `done` alone, so the answer does not depend on this provider.
    _service.SignIn([done](SignInStatus status) {
      if (status == SignInStatus::Success) return Notify(done, true, ServiceSays("authentication succeeded."));
      Notify(done, false, ServiceSays("authentication failed: ") + ToString(status));
    });
  } catch (const std::exception& failure) {
    Notify(done, false, ServiceSays("authentication exception: ") + failure.what());
  }
}

void GamesServiceCloudSaveProvider::LoadBytes(CloudLoaded success, CloudFailure failure) {
  if (!IsAuthenticated()) return Notify(failure, ServiceSays("is not authenticated."));
  Open("OpenSnapshotForRead", failure, [=, this](const SavedGameMetadata& game) {
    _service.ReadSavedGame(game, [=](SavedGameRequestStatus status, const Bytes& bytes) {
      if (status != SavedGameRequestStatus::Success) return Notify(failure, StepFailed("ReadBinaryData", status));
      Notify(success, bytes);
    });
  });
}

void GamesServiceCloudSaveProvider::SaveBytes(const Bytes& data, const std::string& description, CloudSuccess success,
                                              CloudFailure failure) {
  if (!IsAuthenticated()) return Notify(failure, ServiceSays("is not authenticated."));
  // Committing an empty block would replace the stored save with nothing.
  if (data.empty()) return Notify(failure, "SaveBytes received empty data.");
  // Takes the metadata by value, because the description and the played time are changed before
  // the commit.
  Open("OpenSnapshotForWrite", failure, [=, this](SavedGameMetadata game) {
    game.description = description.empty() ? DEFAULT_DESCRIPTION : description;
    game.playedSeconds = Time().realNow;
    _service.CommitSavedGame(game, data, [=](SavedGameRequestStatus status) {
      if (status != SavedGameRequestStatus::Success) return Notify(failure, StepFailed("CommitUpdate", status));
      Notify(success);
    });
  });
}

// `step` is kept as a bare pointer until the service answers, so it must be a string literal or
// live as long.
void GamesServiceCloudSaveProvider::Open(const char* step, CloudFailure failure,
                                         std::function<void(SavedGameMetadata)> opened) {
  _service.OpenSavedGame(SAVE_FILENAME, [=](SavedGameRequestStatus status, std::optional<SavedGameMetadata> game) {
    // A success status without metadata is treated as a failure too, since `opened` needs a game
    // to work on.
    if (status != SavedGameRequestStatus::Success || !game) return Notify(failure, StepFailed(step, status));
    opened(*game);
  });
}

}  // namespace hn
