/*
 * Runs a synchronisation as a chain of callbacks: initialize, sign in where asked, load the cloud
 * bytes, compare both sides, then upload, download or finish. The local bytes are taken before the
 * cloud is asked, and PlanSync chooses the step from that pair. _isSyncing is set once the checks
 * have passed and cleared before the caller hears of the end, so a caller may start another run
 * from its callback. The availability is also set before the callbacks, so they can read the state
 * that belongs to the outcome.
 */
#include "player/cloud/cloud_sync.h"

#include <algorithm>
#include <utility>

#include "core/texts.h"

namespace hn {
namespace {

using Action = CloudSyncAction;
using State = CloudAvailabilityState;

// A side without comparison data is logged with default values; cmpOk=false tells them from real
// ones.
void LogComparisonData(const char* name, const SyncSide& side) {
  const SaveComparisonData data = side.comparison.value_or(SaveComparisonData{});
  log::Info("[SYNC] {} cmpOk={}, version={}, ticks={}, exp={}, pallets={}", name, BoolText(side.comparison.has_value()),
            data.saveVersion, data.utcTicks, data.experience, data.totalPallets);
}

void LogSides(const SyncSide& local, const SyncSide& cloud) {
  log::Info("========== CLOUD SYNC DEBUG ==========");
  log::Info("[SYNC] hasLocal={}, localLen={}, localValid={}, localValidationReason={}", BoolText(local.Exists()),
            local.bytes.size(), BoolText(local.valid), local.reason);
  log::Info("[SYNC] hasCloud={}, cloudLen={}, cloudValid={}, cloudValidationReason={}", BoolText(cloud.Exists()),
            cloud.bytes.size(), BoolText(cloud.valid), cloud.reason);
  LogComparisonData("LOCAL", local);
  LogComparisonData("CLOUD", cloud);
  // The comparison needs two valid sides, so with one invalid the block ends here, without a
  // result.
  if (!local.valid || !cloud.valid) return;

  const SaveComparison comparison = CompareSaveMetadata(local.comparison, cloud.comparison);
  log::Info("[SYNC] Compare result={}, reason={}", comparison.result, comparison.reason);
  log::Info("[SYNC] Byte equality={}", BoolText(std::ranges::equal(local.bytes, cloud.bytes)));
  log::Info("======================================");
}

// Expects the state already derived from this error. Two states have their own wording and leave
// the error text out; for the others it is appended, so State::Error with "timeout" gives "Cloud
// load failed. Kept local save. Error: timeout".
std::string WhyLocalWasKept(State state, const std::string& error) {
  const std::string unavailable = "Cloud save unavailable. Kept local save because ";
  if (state == State::NoPlatformLogin) return unavailable + "the player is not signed in to the games service.";
  if (state == State::NoCloudStorage) return unavailable + "the service's saved-game storage cannot be used.";
  return "Cloud load failed. Kept local save. Error: " + error;
}

}  // namespace

void CloudSync::Caller::Fail(const std::string& error, const CloudSyncResult& result) const {
  Notify(failure, error);
  Notify(done, result);
}

void CloudSync::TryStartupSyncOnce(Done done, CloudFailure failure) {
  // The flag is set before the work starts, so a second call gets this answer even while the first
  // attempt is running or after it failed.
  if (std::exchange(_startupSyncAttempted, true)) {
    return Notify(done, CloudSyncResult{true, Action::None, "Startup cloud sync was already attempted this launch."});
  }
  InitializeAuthenticateAndSync(
      [this, done](const CloudSyncResult& result) {
        // A run that kept the local save after a failed load also reports Success. Raising nothing
        // but Unknown to Ready preserves the state which that load error has set.
        if (result.Success && _connection.AvailabilityState() == State::Unknown) {
          _connection.SetAvailabilityState(State::Ready);
        }
        log::Info("Startup cloud sync result => {}", result.ToString());
        Notify(done, result);
      },
      [this, failure](const std::string& error) {
        // Runs before the result callback and replaces the state set by the failing step with the
        // one that the error's wording points to.
        _connection.UpdateAvailabilityFromError(error);
        log::Warn("Startup cloud sync error => {}", error);
        Notify(failure, error);
      });
}

void CloudSync::InitializeAuthenticateAndSync(Done done, CloudFailure failure) {
  const Caller caller{done, failure};
  InitializeThen(caller, [this, caller] {
    _connection.Authenticate([this, caller](bool success, const std::string& message) {
      if (success) return SyncLocalAndCloud(caller.done, caller.failure);
      // The cloud copy was never looked at. Without the mark, an automatic upload after a later
      // sign-in could overwrite progress that exists only in the cloud.
      _connection.MarkCloudCopyUnread();
      _connection.UpdateAvailabilityFromError(message);
      caller.Fail(message, {false, Action::KeptLocal, "Authentication failed. Kept local save. " + message});
    });
  });
}

// Has no sign-in step: unless the player is signed in already, Refuse ends the run with "Cloud
// provider is not ready."
void CloudSync::InitializeAndSync(Done done, CloudFailure failure) {
  InitializeThen({done, failure}, [=, this] { SyncLocalAndCloud(done, failure); });
}

void CloudSync::SyncLocalAndCloud(Done done, CloudFailure failure) {
  log::Info("CloudSaveManager SyncLocalAndCloud started.");
  const Caller caller{done, failure};
  // Marked before the checks, so that a refused run holds back automatic uploads too. A call made
  // during another run leaves the mark alone, because that run may already have read the cloud
  // copy.
  if (!_isSyncing) _connection.MarkCloudCopyUnread();
  if (Refuse(caller)) return;

  _isSyncing = true;
  const Bytes local = TryGetLocalSaveBytes();
  log::Info("[SYNC] Local bytes fetched. hasLocal={}, localLen={}", BoolText(!local.empty()), local.size());
  const auto loaded = [=, this](const Bytes& cloud) {
    // An exception that escaped from comparing or importing would leave _isSyncing true, and each
    // later run would be refused as already in progress.
    try {
      OnSyncCloudBytesLoaded(caller, local, cloud);
    } catch (const std::exception& exception) {
      log::Error("[SYNC] Exception: {}", exception.what());
      const std::string message = std::string("Sync exception: ") + exception.what();
      Fail(caller, message, message);
    }
  };
  _connection.LoadCloudBytes(loaded, [=, this](const std::string& error) { OnSyncCloudLoadFailed(caller, error); });
}

void CloudSync::InitializeThen(const Caller& caller, std::function<void()> next) {
  _connection.Initialize([=, this](bool success, const std::string& message) {
    if (success) return next();
    _connection.MarkCloudCopyUnread();
    _connection.SetAvailabilityState(State::Error);
    caller.Fail(message, {false, Action::Failed, "Initialize failed: " + message});
  });
}

// True means that the caller has had its answer and the run must stop. The provider is checked
// first, because CanUseCloud is also false without one and would blame the sign-in instead.
bool CloudSync::Refuse(const Caller& caller) {
  const auto refuse = [&](const char* error, const char* message) {
    caller.Fail(error, {false, Action::Failed, message});
    return true;
  };
  if (!_connection.HasProvider()) {
    log::Error("Sync aborted: _provider is null.");
    _connection.SetAvailabilityState(State::Error);
    return refuse(CloudConnection::kNoProvider, CloudConnection::kNoProvider);
  }
  if (!_connection.CanUseCloud()) {
    log::Warn("Sync aborted: CanUseCloud=false, IsInitialized={}, IsAuthenticated={}, Provider={}",
              BoolText(_connection.IsInitialized()), BoolText(_connection.IsAuthenticated()),
              _connection.ProviderName());
    _connection.SetAvailabilityState(State::NoPlatformLogin);
    return refuse("Cloud provider is not ready (initialize/authenticate first).", "Cloud provider is not ready.");
  }
  // Neither the flag nor the availability is touched here: both belong to the run in progress,
  // which sets them when it ends.
  if (_isSyncing) {
    log::Warn("Sync aborted: _isSyncing already true.");
    return refuse("Cloud sync is already in progress.", "Cloud sync is already in progress.");
  }
  return false;
}

// An export that throws yields empty bytes, which count as no local save, so the run still goes on
// to load the cloud copy.
Bytes CloudSync::TryGetLocalSaveBytes() const {
  try {
    return _local.Export();
  } catch (const std::exception& exception) {
    log::Error("TryGetLocalSaveBytes failed: {}", exception.what());
    return {};
  }
}

void CloudSync::OnSyncCloudLoadFailed(const Caller& caller, const std::string& error) {
  log::Warn("[SYNC] LoadCloudBytes failed: {}", error);
  _isSyncing = false;
  // Must precede the result, whose text depends on the new state. The result says Success with
  // KeptLocal, although the failure callback receives the error: the player simply continues with
  // the local save.
  _connection.UpdateAvailabilityFromError(error);
  caller.Fail(error, {true, Action::KeptLocal, WhyLocalWasKept(_connection.AvailabilityState(), error)});
}

void CloudSync::OnSyncCloudBytesLoaded(const Caller& caller, const Bytes& local, const Bytes& cloud) {
  const SyncSide localSide(local);
  const SyncSide cloudSide(cloud);
  LogSides(localSide, cloudSide);

  const SyncPlan plan = PlanSync(localSide, cloudSide);
  const int number = static_cast<int>(plan.syncCase);
  log::Write(plan.level, fmt::format("[SYNC] Branch: Case {} - {}", number, plan.branch));
  if (const auto* upload = std::get_if<SyncPlan::Upload>(&plan.step)) {
    if (!cloudSide.Exists()) log::Info("[SYNC] Uploading local because cloud is empty.");
    return Upload(caller, number, *upload, local);
  }
  if (const auto* download = std::get_if<SyncPlan::Download>(&plan.step)) {
    return Download(caller, number, *download, cloud);
  }

  if (!cloudSide.Exists()) log::Info("[SYNC] Case 1 ended with no upload because local is unavailable or invalid.");
  // Upload and download have returned above, so the step has to be a Finish. If it were not,
  // std::get would throw and the handler in SyncLocalAndCloud would end the run.
  const auto& result = std::get<SyncPlan::Finish>(plan.step);
  if (!result.Success) return Fail(caller, result.Message, result.Message);
  Succeed(caller, result.Action, result.Message);
}

void CloudSync::Upload(const Caller& caller, int syncCase, const SyncPlan::Upload& upload, const Bytes& local) {
  // The callbacks copy `caller` and `upload`, since the plan behind them is gone once
  // OnSyncCloudBytesLoaded returns, and the answer may come later.
  _connection.SaveCloudBytes(
      local, upload.description,
      [=, this] {
        log::Info("[SYNC] Case {} {} success.", syncCase, upload.logName);
        Succeed(caller, Action::UploadedLocalToCloud, upload.success);
      },
      [=, this](const std::string& error) {
        log::Error("[SYNC] Case {} {} failed: {}", syncCase, upload.logName, error);
        // Does not go through Fail, which would set State::Error and report Action::Failed: here
        // the error's wording decides the state and the plan names the action.
        _isSyncing = false;
        _connection.UpdateAvailabilityFromError(error);
        caller.Fail(error, {false, upload.failureAction, upload.failurePrefix + error});
      });
}

// Finishes within the call, so an exception from the import reaches the handler in
// SyncLocalAndCloud.
void CloudSync::Download(const Caller& caller, int syncCase, const SyncPlan::Download& download, const Bytes& cloud) {
  if (!_local.Import(cloud)) {
    log::Error("[SYNC] Case {} import failed.", syncCase);
    return Fail(caller, download.error, download.failure);
  }
  log::Info("[SYNC] Case {} import success.", syncCase);
  Succeed(caller, Action::DownloadedCloudToLocal, download.success);
}

void CloudSync::Succeed(const Caller& caller, CloudSyncAction action, const std::string& message) {
  _isSyncing = false;
  _connection.SetAvailabilityState(State::Ready);
  Notify(caller.done, CloudSyncResult{true, action, message});
}

// `error` goes to the failure callback and `message` into the result that follows it.
void CloudSync::Fail(const Caller& caller, const std::string& error, const std::string& message) {
  _isSyncing = false;
  _connection.SetAvailabilityState(State::Error);
  caller.Fail(error, {false, Action::Failed, message});
}

}  // namespace hn
