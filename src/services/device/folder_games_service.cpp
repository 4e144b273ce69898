/*
 * Offers saved games, achievements and scores from a local folder. Requests that answer through a
 * callback are queued and run in order by `ServeRequests`, so they see the sign-in state of that
 * moment and not of the call. Reports of progress and scores act at once and are dropped while
 * nobody is signed in.
 */
#include "services/device/folder_games_service.h"

#include <algorithm>
#include <utility>

#include "engine/scene/application.h"
#include "services/local_time.h"

namespace hn {

using Status = SavedGameRequestStatus;

void FolderGamesService::SignIn(std::function<void(SignInStatus)> done) {
  _requests.push_back([this, done] {
    _signedIn = _folder.Prepare();
    if (done) done(_signedIn ? SignInStatus::Success : SignInStatus::InternalError);
  });
}

void FolderGamesService::OpenSavedGame(const std::string& name, Opened done) {
  _requests.push_back([this, name, done] {
    // `Commit` compares the revision handed out here with the stored one to notice a write in
    // between.
    const auto [status, game] = Fetch(name);
    done(status, status == Status::Success ? std::optional(game.metadata) : std::nullopt);
  });
}

void FolderGamesService::ReadSavedGame(const SavedGameMetadata& game, Read done) {
  // The name is enough, as reading returns whatever is stored now, even if its revision has moved
  // on.
  _requests.push_back([this, name = game.name, done] {
    const auto [status, stored] = Fetch(name);
    done(status, stored.data);
  });
}

void FolderGamesService::CommitSavedGame(const SavedGameMetadata& game, const Bytes& data, Committed done) {
  _requests.push_back([this, game, data, done] { done(Commit({game, data})); });
}

void FolderGamesService::ReportAchievementProgress(const std::string& id, double percent) {
  if (const auto achievement = FindAchievement(id)) {
    // Part steps are cut off: 33 percent of 50 steps is 16.5 and counts as 16.
    _folder.RaiseAchievement(id, static_cast<int>(achievement->totalSteps * std::clamp(percent, 0.0, 100.0) / 100));
  }
}

void FolderGamesService::IncrementAchievement(const std::string& id, int steps) {
  if (const auto achievement = FindAchievement(id))
    _folder.RaiseAchievement(id, std::int64_t{achievement->steps} + steps);
}

void FolderGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId) {
  if (!_signedIn || leaderboardId.empty()) return;
  // Only the day is kept, not the time.
  _folder.AddScore(leaderboardId, {score, std::chrono::floor<std::chrono::days>(LocalNow())});
}

void FolderGamesService::LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) {
  _requests.push_back([this, done] { done(_signedIn ? _folder.Achievements() : std::vector<AchievementState>()); });
}

void FolderGamesService::ShowAchievements() {
  if (_signedIn) App().Require<IServiceScreens>().ShowAchievements(_folder.Achievements());
}

void FolderGamesService::ShowLeaderboard(const std::string& leaderboardId) {
  if (!_signedIn || leaderboardId.empty()) return;
  App().Require<IServiceScreens>().ShowLeaderboard(leaderboardId, _folder.Scores(leaderboardId));
}

void FolderGamesService::ServeRequests() {
  // An answer often leads to the next request, and a sync of five of them should not take five frames.
  while (!_requests.empty()) {
    // The batch is taken out of the queue first, so an answer may add requests without disturbing
    // this loop. The outer loop serves them in the same call and ends when no answer has added
    // more.
    for (const auto& request : std::exchange(_requests, {})) App().Guard(request);
  }
}

FolderGamesService::Fetched FolderGamesService::Fetch(const std::string& name) const {
  if (!_signedIn) return {Status::AuthenticationError};
  // Checked before the folder is read, so a bad name never reaches it.
  if (!GamesFolder::IsSavedGameName(name)) return {Status::BadInputError};
  const auto game = _folder.ReadSavedGame(name);
  return game ? Fetched{Status::Success, *game} : Fetched{Status::InternalError};
}

Status FolderGamesService::Commit(GamesFolder::SavedGame game) const {
  const auto [status, stored] = Fetch(game.metadata.name);
  if (status != Status::Success) return status;

  const bool conflict = stored.metadata.revision != game.metadata.revision;
  // The longer played game wins a conflict. If a game opened at revision 4 meets a stored revision
  // 5, 600 seconds lose to 900: the stored game stays and the caller still gets `Success`. On a
  // tie the new game is written.
  if (conflict && stored.metadata.playedSeconds > game.metadata.playedSeconds) return Status::Success;
  // Counts on from the stored revision: 5 becomes 6, and the largest 32-bit value goes back to 1
  // instead of overflowing.
  game.metadata.revision = stored.metadata.revision % INT32_MAX + 1;
  return _folder.WriteSavedGame(game) ? Status::Success : Status::InternalError;
}

std::optional<AchievementState> FolderGamesService::FindAchievement(const std::string& id) const {
  if (!_signedIn) return std::nullopt;
  const std::vector<AchievementState> all = _folder.Achievements();
  const auto found = std::ranges::find(all, id, &AchievementState::id);
  // Returned as a copy, because the list ends with this call.
  return found == all.end() ? std::nullopt : std::optional(*found);
}

}  // namespace hn
