#pragma once

#include <filesystem>

#include "engine/scene/system.h"
#include "services/device/games_folder.h"
#include "services/games_service.h"

namespace hn {

/// The games service in a folder. Installations that share the folder share their progress; where it cannot be used,
/// nobody is signed in.
class FolderGamesService final : public IGamesService, public System {
public:
  explicit FolderGamesService(std::filesystem::path folder) : _folder(std::move(folder)) {}

  void Activate() override {}
  void SignIn(std::function<void(SignInStatus)> done) override;
  bool IsSignedIn() const override { return _signedIn; }

  void OpenSavedGame(const std::string& name, Opened done) override;
  void ReadSavedGame(const SavedGameMetadata& game, Read done) override;
  void CommitSavedGame(const SavedGameMetadata& game, const Bytes& data, Committed done) override;

  void ReportAchievementProgress(const std::string& id, double percent) override;
  void IncrementAchievement(const std::string& id, int steps) override;
  void ReportScore(std::int64_t score, const std::string& leaderboardId) override;
  void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) override;

  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

private:
  struct Fetched {
    SavedGameRequestStatus status;
    GamesFolder::SavedGame game;
  };

  void ReadInput() override { ServeRequests(); }
  /// No frame may follow a pause or a quit, yet the upload that it started has to be finished.
  void OnPause(bool) override { ServeRequests(); }
  void OnQuit() override { ServeRequests(); }

  void ServeRequests();
  Fetched Fetch(const std::string& name) const;
  SavedGameRequestStatus Commit(GamesFolder::SavedGame game) const;
  std::optional<AchievementState> FindAchievement(const std::string& id) const;

  GamesFolder _folder;
  bool _signedIn = false;
  std::vector<std::function<void()>> _requests;
};

}  // namespace hn
