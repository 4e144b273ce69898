#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "player/save/save_data.h"

namespace hn {

struct PlayerState;

/// Keeps the player's state in the signed save file, with a legacy copy beside the data folder and a backup of the
/// version before. Nothing here throws: a failure is logged and play goes on.
class SaveFile {
public:
  explicit SaveFile(PlayerState& player) : _player(player) {}

  void SaveUserData();
  /// Loads the first of the three files that can be read, or starts a new save.
  void LoadUserData();
  /// Returns everything to a new save, and writes that.
  void DeleteUserData();

  /// The current state as a signed record.
  SaveData BuildSaveData() const;
  /// Replaces the current state. False, with the state untouched, if the bytes are no save.
  bool ImportSaveBytes(std::span<const std::uint8_t> bytes, bool saveLocally);

  static std::filesystem::path GetPreferredSaveFilePath();
  static std::filesystem::path GetLegacySaveFilePath();
  static std::filesystem::path GetBackupFilePath();
  /// The saves that are on disk, in the order in which they are tried: preferred, legacy, backup.
  static std::vector<std::filesystem::path> GetExistingSaveFilePath();

private:
  bool TryLoad(const std::filesystem::path& path);
  void CreateSaveForNewPlayer();
  void MarkAsFirstSession();

  PlayerState& _player;
};

}  // namespace hn
