#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/games_service.h"
#include "services/service_screens.h"

namespace hn {

/// The files of the games service. Nothing is cached, since another installation may share the folder.
class GamesFolder {
public:
  struct SavedGame {
    SavedGameMetadata metadata;
    Bytes data;
  };

  explicit GamesFolder(std::filesystem::path path) : _path(std::move(path)) {}

  /// Creates the folder if need be. False if it cannot be written to.
  bool Prepare() const;

  /// Letters, digits, '-' and '_' only: the name becomes a file's.
  static bool IsSavedGameName(const std::string& name);
  /// An empty game if none was ever written; nothing if the folder or the file cannot be read.
  std::optional<SavedGame> ReadSavedGame(const std::string& name) const;
  bool WriteSavedGame(const SavedGame& game) const;

  std::vector<AchievementState> Achievements() const;
  /// Progress never falls, and stops at the achievement's total.
  void RaiseAchievement(const std::string& id, std::int64_t steps) const;

  /// The ten best days, best first.
  std::vector<LeaderboardScore> Scores(const std::string& board) const;
  void AddScore(const std::string& board, LeaderboardScore entry) const;

private:
  std::filesystem::path _path;
};

}  // namespace hn
