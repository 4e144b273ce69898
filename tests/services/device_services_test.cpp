/*
 * Runs the services that keep their data in local folders: saved games, leaderboards,
 * achievements, analytics and notifications. Requests go in through the service interfaces, and
 * saved game answers arrive once frames have run, which the helpers Open, Commit and Read take
 * care of. Tests about lasting data start several runs on one folder, so that a later run sees
 * what an earlier one stored.
 */
#include <nlohmann/json.hpp>

#include "services/device/file_analytics.h"
#include "services/local_time.h"
#include "services/notification_service.h"
#include "support/services_run.h"

namespace hn {
namespace {

namespace fs = std::filesystem;
using Status = SavedGameRequestStatus;

std::pair<Status, SavedGameMetadata> Open(ServicesRun& run, const std::string& name = "slot") {
  std::optional<std::pair<Status, SavedGameMetadata>> answer;
  run.Games().OpenSavedGame(name, [&](Status status, auto game) {
    answer = {status, game.value_or(SavedGameMetadata{})};
  });
  EXPECT_FALSE(answer) << "answers come on a later frame";
  run.Frames();
  // The frames have to run before this return, as the callback writes to the local answer. If none
  // came, value() throws and the test fails.
  return answer.value();
}

// The metadata is a copy, so the caller's stays as it was opened and can be committed again once
// it is outdated.
void Commit(ServicesRun& run, SavedGameMetadata game, double played, const Bytes& data) {
  game.playedSeconds = played;
  run.Games().CommitSavedGame(game, data, [](Status status) { EXPECT_EQ(status, Status::Success); });
  run.Frames();
}

Bytes Read(ServicesRun& run) {
  Bytes bytes;
  run.Games().ReadSavedGame(Open(run).second, [&](Status, const Bytes& read) { bytes = read; });
  run.Frames();
  return bytes;
}

TEST(FolderGamesService, TheLongestPlayedWinsAConflictButNotAnOrderlyUpdate) {
  ServicesRun run;
  run.SignIn();
  EXPECT_EQ(Read(run), Bytes());

  const SavedGameMetadata openedEarly = Open(run).second;
  Commit(run, openedEarly, 100, {1, '\n', 0});
  // The slot has changed since openedEarly was opened, so play time decides: 50 loses to 100,
  // though the commit still reports success, and 200 wins below.
  Commit(run, openedEarly, 50, {2});
  EXPECT_EQ(Read(run), Bytes({1, '\n', 0}));
  Commit(run, openedEarly, 200, {3});
  EXPECT_EQ(Read(run), Bytes({3}));
  // Freshly opened metadata makes no conflict, so 1 second may replace 200.
  Commit(run, Open(run).second, 1, {4});
  EXPECT_EQ(Read(run), Bytes({4}));

  EXPECT_EQ(Open(run, "../slot").first, Status::BadInputError);
}

TEST(FolderGamesService, AFolderThatCannotBeUsedMeansNotSignedIn) {
  const TemporaryFolder folder;
  // A plain file stands where a parent folder is needed, so the cloud folder cannot be created.
  ReplaceFile(folder.Path() / "file", "in the way");
  ServicesRun run({}, folder.Path() / "file" / "cloud");
  run.SignIn();
  EXPECT_FALSE(run.Games().IsSignedIn());
  EXPECT_EQ(Open(run).first, Status::AuthenticationError);
}

TEST(FolderGamesService, KeepsEachDaysBestScoreAndCapsCounters) {
  const TemporaryFolder cloud;
  // Cut-off JSON, to show that an unreadable file does not keep new scores from being stored.
  ReplaceFile(cloud.Path() / "leaderboards.json", R"({"pallets": )");
  for (int day = 1; day <= 12; ++day) {
    ServicesRun run({.startDate = January(day, 12)}, cloud.Path());
    run.SignIn();
    // The best score comes second, so keeping just the first or the last report would not do. Day
    // 12 reports 12, 120 and 5, and keeps 120.
    for (int score : {day, 10 * day, 5}) run.Games().ReportScore(score, "pallets");
    run.Games().IncrementAchievement("crashes_15", 2);
  }

  ServicesRun run({}, cloud.Path());
  run.SignIn();
  run.Games().ShowLeaderboard("pallets");
  run.Games().ShowAchievements();
  ASSERT_EQ(run.screens->scores.size(), 10u);
  EXPECT_EQ(run.screens->scores.front().score, 120);
  // Ten of the twelve days are shown, from 120 on day 12 down to 30 on day 3.
  EXPECT_EQ(run.screens->scores.back().score, 30);
  // Twelve runs of 2 steps would make 24, but the counter stops at 15.
  EXPECT_EQ(std::ranges::find(run.screens->achievements, "crashes_15", &AchievementState::id)->steps, 15);
}

TEST(FileAnalytics, WritesJsonLinesAndStaysBounded) {
  ServicesRun run;
  IAnalyticsService& analytics = run.app.Require<IAnalyticsService>();
  const fs::path file = run.app.DataDir() / "analytics.jsonl";
  analytics.CheckAndFixDependencies([](DependencyStatus status) { EXPECT_EQ(status, DependencyStatus::Available); });
  run.Frames();
  analytics.LogEvent("before_collection");
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("level_end", {{"level_id", "7\n\"\xFF"}, {"level_time", 42}});

  // parse accepts a single JSON value, so it throws if before_collection was written too, or if
  // the newline, the quote or the stray byte spoiled the line.
  const auto event = nlohmann::json::parse(ReadFile(file).value());
  EXPECT_EQ(event["event"], "level_end");
  EXPECT_EQ(event["parameters"]["level_time"], 42);

  for (int i = 0; i < 1000; ++i) analytics.LogEvent("filler", {{"text", std::string(1000, 'x')}});
  std::uintmax_t total = 0;
  // Adds up the whole data folder, so a second file used by the log would count as well.
  for (const auto& entry : fs::directory_iterator(run.app.DataDir())) total += entry.file_size();
  EXPECT_LE(total, 2 * FileAnalytics::kMaxFileSize);
}

TEST(StoredNotifications, StatusesFollowTheClockAcrossLaunches) {
  const TemporaryFolder folder;
  {
    ServicesRun run({.dataDir = folder.Path(), .startDate = January(4, 12)});
    for (int hours : {1, 3}) {
      run.app.Require<INotificationService>().Send(hours, {"", "", LocalNow() + std::chrono::hours{hours}}, "channel");
    }
  }
  ServicesRun run({.dataDir = folder.Path(), .startDate = January(4, 14)});
  INotificationService& service = run.app.Require<INotificationService>();
  // It is 14:00 now: the notification due at 13:00 has been delivered, and the one due at 15:00 is
  // still waiting.
  EXPECT_EQ(service.Status(1), NotificationStatus::Delivered);
  service.CancelAllDisplayed();
  EXPECT_EQ(service.Status(1), NotificationStatus::Unknown);
  EXPECT_EQ(service.Status(3), NotificationStatus::Scheduled);
}

}  // namespace
}  // namespace hn
