/*
 * Exercises cloud saving from the choice between two copies up to the rules for automatic uploads.
 * The first test runs a CloudSync between a provider and a local save that live in memory, and
 * each of them can be told to fail. The manager tests go through the global Cloud() and Player(),
 * over either that provider or the services of a ServicesRun. Outcome starts a synchronisation as
 * it is constructed and keeps what the callbacks report, which the tests compare with the stored
 * bytes and the number of uploads.
 */
#include "player/cloud/cloud_save_manager.h"
#include "player/player_data_manager.h"
#include "player/sample_saves.h"
#include "support/services_run.h"

namespace hn {
namespace {

using Action = CloudSyncAction;
using State = CloudAvailabilityState;

// Answers each request from within the call, so a synchronisation over it has ended by the time it
// returns. Authenticate fails in every case, which leaves `signedIn` alone to decide whether a run
// counts as signed in.
struct FakeProvider : ICloudSaveProvider {
  bool IsInitialized() const override { return true; }
  bool IsAuthenticated() const override { return signedIn; }
  std::string ProviderName() const override { return "Fake"; }
  void Initialize(CloudCompletion done) override { done(true, ""); }
  void Authenticate(CloudCompletion done) override { done(false, "authentication failed: Canceled"); }
  void LoadBytes(CloudLoaded success, CloudFailure failure) override {
    loadFails ? failure("timed out") : success(Bytes(stored));
  }
  void SaveBytes(const Bytes& data, const std::string&, CloudSuccess success, CloudFailure failure) override {
    // A refused save touches neither the bytes nor the counter, so `uploads` counts the successful
    // ones only.
    if (saveFails) return failure("over quota");
    stored = data;
    ++uploads;
    success();
  }

  Bytes stored;
  int uploads = 0;
  bool signedIn = true;
  bool loadFails = false;
  bool saveFails = false;
};

struct FakeLocalSave : ILocalSave {
  Bytes Export() const override { return stored; }
  bool Import(const Bytes& bytes) override {
    // A failed import keeps the earlier bytes, which lets a test check that the local save
    // outlived the failure.
    if (!importFails) stored = bytes;
    return !importFails;
  }

  Bytes stored;
  bool importFails = false;
};

// The connection owns the provider, so the reference is good only while that connection lives and
// keeps it.
FakeProvider& UseFakeProvider(CloudConnection& connection) {
  connection.SetProvider(std::make_unique<FakeProvider>());
  return *connection.GetCurrentProviderAs<FakeProvider>();
}

/// The callbacks that a synchronisation made, in their order.
struct Outcome {
  explicit Outcome(CloudSync& sync) {
    // Both callbacks hold `this`, so an Outcome must stay in place until its synchronisation has
    // ended. An error that arrives after the result is recorded as "too late", which is how the
    // test sees that a failure reports its error first and its result second.
    sync.InitializeAuthenticateAndSync([this](const CloudSyncResult& done) { result = done; },
                                       [this](const std::string& text) { error = result ? "too late" : text; });
  }

  std::optional<CloudSyncResult> result;
  std::string error;
};

TEST(CloudSync, TheNineCasesWhenAllGoesWellAndWhenTheTransferFails) {
  const Bytes bad{1, 2, 3};
  // The rows of case 6 and 9 vary the other side around this save. Against SaveWith(10, 4) the
  // experience ties and 5 pallets beat 4. SaveWith(10, 5, 999) differs in cash alone, which does
  // not settle the comparison, so only the bytes tell the two apart.
  const Bytes save = SaveWith(10, 5);
  struct Case {
    int number;
    Bytes local, cloud;
    Action action;
    const char* message;
    const char* failedMessage;  // Null where nothing is transferred.
  };
  const Case cases[] = {
      {1,
       save,
       {},
       Action::UploadedLocalToCloud,
       "Cloud save was empty. Uploaded local save.",
       "Cloud was empty, but upload failed: over quota"},
      {1, bad, {}, Action::None, "Both local and cloud saves are empty or unavailable.", nullptr},
      {2,
       {},
       save,
       Action::DownloadedCloudToLocal,
       "Local save was missing. Imported cloud save.",
       "Local save missing, but cloud import failed."},
      {3, save, bad, Action::UploadedLocalToCloud, "Cloud save was invalid. Replaced it with valid local save.",
       "Cloud save was invalid. Kept local save, but self-heal upload failed: over quota"},
      {4, bad, save, Action::DownloadedCloudToLocal, "Local save was invalid. Restored valid cloud save.",
       "Local invalid, cloud valid, but import failed."},
      {5, {}, bad, Action::Failed, "Both local and cloud saves are invalid.", nullptr},
      {6, save, Sample("signature-v1"), Action::UploadedLocalToCloud,
       "Local save won. Local save_version is newer (2 > 1).", "Local save won, but upload failed: over quota"},
      {6, save, SaveWith(10, 4), Action::UploadedLocalToCloud,
       "Local save won. Experience equal, local pallets delivered is higher (5 > 4).",
       "Local save won, but upload failed: over quota"},
      {7, Sample("valid"), SaveWith(13001), Action::DownloadedCloudToLocal,
       "Cloud save won. Cloud experience is higher (13001 > 13000).", "Cloud save won, but import failed."},
      {8, save, save, Action::KeptLocal, "Local and cloud saves are identical. Kept local.", nullptr},
      {9, save, SaveWith(10, 5, 999), Action::UploadedLocalToCloud,
       "Metadata was equal/undecidable, but bytes differed. Uploaded local save to cloud.",
       "Metadata was equal/undecidable, bytes differed, but upload failed: over quota"},
  };
  const TestRun run;
  for (const Case& each : cases) {
    for (const bool fails : {false, true}) {
      if (fails && !each.failedMessage) continue;
      SCOPED_TRACE(fmt::format("case {}, failing: {}", each.number, fails));
      const log::Capture lines;
      CloudConnection connection;
      FakeProvider& cloud = UseFakeProvider(connection);
      FakeLocalSave local;
      local.stored = each.local;
      cloud.stored = each.cloud;
      // A row transfers in one direction at most, so failing both directions together hits
      // whichever one it uses.
      cloud.saveFails = local.importFails = fails;
      CloudSync sync(connection, local);
      const Outcome outcome(sync);

      // Case 3 is the exception among the failures: the local save is good and stays in use, so
      // the action is KeptLocal although the result is no success. Case 5 expects Failed even when
      // nothing was made to fail, hence the second condition on `success`.
      const Action action = !fails ? each.action : each.number == 3 ? Action::KeptLocal : Action::Failed;
      const bool success = !fails && action != Action::Failed;
      EXPECT_EQ(outcome.result->ToString(),
                (CloudSyncResult{success, action, fails ? each.failedMessage : each.message}.ToString()));
      EXPECT_EQ(outcome.error.empty(), success);
      EXPECT_NE(outcome.error, "too late");
      EXPECT_EQ(connection.AvailabilityState() == State::Ready, success);
      // After a failed transfer the action is Failed or KeptLocal, so this line and the next then
      // demand that both sides still hold their original bytes.
      EXPECT_EQ(local.stored, action == Action::DownloadedCloudToLocal ? each.cloud : each.local);
      EXPECT_EQ(cloud.stored, action == Action::UploadedLocalToCloud ? each.local : each.cloud);
      EXPECT_EQ(lines.Count(fmt::format("[SYNC] Branch: Case {} - ", each.number)), 1);
      EXPECT_FALSE(sync.IsSyncing());
    }
  }
}

TEST(CloudConnection, ErrorsAreClassifiedByTheirWords) {
  // The words after the colon matter: a failed snapshot call with a TimeoutError counts as missing
  // storage, while one with an InternalError is a plain Error, as is an empty text.
  const std::pair<const char*, State> cases[] = {
      {"", State::Error},
      {"GAMES SERVICE is not initialized.", State::NoPlatformLogin},
      {"Cloud provider is not authenticated.", State::NoPlatformLogin},
      {"OpenSnapshotForRead failed: TimeoutError", State::NoCloudStorage},
      {"Cloud save already in progress.", State::NoCloudStorage},
      {"CommitUpdate failed: InternalError", State::Error},
  };
  for (const auto& [error, state] : cases) EXPECT_EQ(AvailabilityFromError(error), state) << error;
}

TEST(CloudSaveManager, AutomaticUploadsAreThrottled) {
  TestRun run;
  FakeProvider& cloud = UseFakeProvider(Cloud().connection);
  // Each pair is a wait in seconds and the uploads expected after it. The first upload goes out at
  // once, 44.75 seconds later nothing may follow, and the last quarter makes 45 and allows the
  // second. Both the milestone and the pause ask at each step, yet the count rises by one at most,
  // so they share one limit.
  const std::pair<float, int> steps[] = {{0, 1}, {44.75f, 1}, {0.25f, 2}};
  for (const auto& [wait, uploads] : steps) {
    run.app.Step(wait);
    Player().TryCloudSaveAfterMilestone("Level completion");
    Cloud().TrySaveOnAppPause();
    EXPECT_EQ(cloud.uploads, uploads);
  }
}

// While the cloud copy is unread it may hold further progress than the local save, so automatic
// uploads must not replace it.
TEST(CloudSaveManager, ACopyThatCouldNotBeReadIsOverwrittenOnlyAtThePlayersWish) {
  for (const bool signInFails : {false, true}) {
    SCOPED_TRACE(signInFails ? "sign-in failed" : "load failed");
    TestRun run;
    FakeProvider& cloud = UseFakeProvider(Cloud().connection);
    cloud.loadFails = true;
    cloud.signedIn = !signInFails;
    const Outcome outcome(Cloud().sync);
    EXPECT_EQ(outcome.result->Action, Action::KeptLocal);
    // The provider works again from here on, so only the memory of the failed read can hold the
    // uploads back.
    cloud.signedIn = true;
    cloud.loadFails = false;

    const log::Capture lines;
    std::string refusal;
    Cloud().SaveCurrentLocalToCloudIfAvailableThrottled("Level completion", {},
                                                        [&](const std::string& error) { refusal = error; });
    EXPECT_EQ(refusal, "The cloud copy has not been read yet.");
    Player().TryCloudSaveAfterMilestone("Level completion", true);
    run.app.SetPaused(true);
    EXPECT_EQ(cloud.uploads, 0);
    // The held-back uploads must also be silent: neither a success nor a failure may be logged for
    // them.
    EXPECT_EQ(lines.Count("Background cloud save"), 0);
    run.app.SetPaused(false);

    // The player's own upload replaces the copy, and the automatic ones may follow it.
    Cloud().SaveCurrentLocalToCloud({}, {});
    EXPECT_EQ(cloud.uploads, 1);
    // The player's upload counts towards the limit too, so 45 seconds must pass before an
    // automatic one can go out.
    run.app.Step(45);
    Player().TryCloudSaveAfterMilestone("Level completion");
    EXPECT_EQ(cloud.uploads, 2);
    run.app.Step(45);
    run.app.SetPaused(true);
    EXPECT_EQ(cloud.uploads, 3);
    // Three uploads were made by now, but just one of them writes this line.
    EXPECT_EQ(lines.Count("Background cloud save success."), 1);
  }
}

TEST(CloudSaveManager, ASecondRequestIsRefusedWhileTheFirstRuns) {
  ServicesRun run;
  // Signing in is finished first. These services answer over several frames, so the first
  // synchronisation is still running when the next two requests come.
  Cloud().connection.InitializeAndAuthenticate({});
  run.Frames();
  const Outcome first(Cloud().sync);
  // The refusal comes from within the call, so a temporary Outcome is enough to catch it.
  EXPECT_EQ(Outcome(Cloud().sync).error, "Cloud sync is already in progress.");
  std::string error;
  Cloud().LoadCloudIntoLocal({}, [&](const std::string& text) { error = text; });
  EXPECT_EQ(error, "Cloud load already in progress.");
  run.Frames(5);
  EXPECT_EQ(first.result.value().Action, Action::UploadedLocalToCloud);
}

TEST(CloudSaveManager, TwoInstallationsThatShareAFolderEndWithTheFurtherProgress) {
  const TemporaryFolder folder;
  // Plays for a minute and quits; gives the experience that the launch began with.
  const auto play = [&](const char* installation, int earned) {
    // Each installation has its own data folder, and the two meet only in the shared "cloud"
    // folder.
    ServicesRun run({.dataDir = folder.Path() / installation}, folder.Path() / "cloud");
    Cloud().sync.TryStartupSyncOnce({}, [](const std::string& error) { ADD_FAILURE() << error; });
    run.Frames(6);
    // Read after the frames in which the startup synchronisation ends; any earlier it could still
    // be the installation's own older value.
    const int atLaunch = Player().wallet.playerExperience;
    Player().wallet.AddExperience(earned);
    run.app.Step(60);
    run.app.Quit();
    return atLaunch;
  };
  // The phone leaves 100 in the cloud. The tablet, which starts with nothing, takes over 100 and
  // adds 50. The phone then finds 150 ahead of its own 100, and the tablet finds its own 150
  // again.
  EXPECT_EQ(play("phone", 100), 0);
  EXPECT_EQ(play("tablet", 50), 100);
  EXPECT_EQ(play("phone", 0), 150);
  EXPECT_EQ(play("tablet", 0), 150);
}

}  // namespace
}  // namespace hn
