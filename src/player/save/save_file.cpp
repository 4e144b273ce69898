/*
 * Carries the player's state between memory and the save files. A save goes from the state through
 * a signed record to bytes, copies the current file to the backup, and only then writes the
 * preferred file and the legacy copy. A load tries the files in turn. Each one is decoded,
 * validated and given its tokens before the state is touched, so a file that fails leaves the
 * state as it was for the next. A load that repaired the record or used another path than the
 * preferred one saves again at once.
 */
#include "player/save/save_file.h"

#include <algorithm>

#include "build_settings.h"
#include "core/culture.h"
#include "core/texts.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/localization.h"
#include "player/analytics.h"
#include "player/save/save_bytes.h"
#include "player/save/save_record.h"
#include "player/save/save_validation.h"
#include "services/local_time.h"

namespace hn {
namespace {

namespace fs = std::filesystem;

std::int64_t UtcTicksNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // The calendar counts from 1970, so the distance to year 1 is added; midnight on 1 January 1970
  // gives 621,355,968,000,000,000 ticks.
  constexpr std::chrono::sys_days kYearOne = std::chrono::year{1} / 1 / 1;
  return (std::chrono::floor<Ticks>(App().Calendar()) - kYearOne).count();
}

// A new save has to wait fifteen minutes for its loot pallet.
std::string NewCollectBoxTime() { return DateTimeText(LocalNow() + std::chrono::minutes{15}); }

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
  const std::optional<std::string> contents = ReadFile(path);
  if (!contents) return std::nullopt;
  return std::vector<std::uint8_t>(contents->begin(), contents->end());
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  App().Get<Disk>().Replace(path, std::string(bytes.begin(), bytes.end()));
}

/// The backup is the last resort, so nothing unreadable may ever replace it.
void BackUpCurrentFile() {
  // Has to run before the preferred file is overwritten, since it reads the save of the time
  // before from there. If that file is missing or fails the check, the older backup stays; the
  // reason is not needed here.
  const auto current = ReadBytes(SaveFile::GetPreferredSaveFilePath());
  std::string reason;
  if (current && IsSaveBytesValid(*current, reason)) WriteBytes(SaveFile::GetBackupFilePath(), *current);
}

// Catches its own failures: the preferred file is already written by then, so a failing copy is
// only a warning and not a failed save.
void WriteLegacyCopy(const std::vector<std::uint8_t>& bytes) {
  try {
    WriteBytes(SaveFile::GetLegacySaveFilePath(), bytes);
  } catch (const std::exception& failure) {
    log::Warn("Failed writing legacy save path: {}", failure.what());
  }
}

void KeepBrokenCopy(const fs::path& path) {
  // The ticks in the name keep copies from different times apart. The file is copied, not moved,
  // so the original stays where it is.
  const fs::path copy = fmt::format("{}.broken_{}", path.string(), UtcTicksNow());
  std::error_code error;
  if (fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error)) {
    log::Warn("Backed up broken save to: {}", copy.string());
  } else {
    log::Error("Failed to backup broken save: {}", error.message());
  }
}

struct Loaded {
  SaveValidationStatus status;
  std::string reason;
};

/// Throws, with `player` untouched, if the bytes are no save.
Loaded Load(std::span<const std::uint8_t> bytes, PlayerState& player) {
  SaveData data = DeserializeSaveDataFromBytes(bytes);
  Loaded loaded;
  // The check has to see the tokens as they were stored, because a version 2 signature covers
  // them. Taking them from the preferences first would make a good signature fail.
  loaded.status = ValidateAndRepairLoadedSaveData(data, loaded.reason);
  if (data.save_version < CURRENT_SAVE_VERSION) {  // The tokens were kept in the preferences then.
    const Preferences& preferences = App().Get<Preferences>();
    // The count in the record is the fallback for the one in the preferences.
    data.stc = preferences.GetInt("smallTokenCount", data.stc);
    data.btc = preferences.GetInt("bigTokenCount", data.btc);
  }
  ApplySaveData(data, player);
  return loaded;
}

}  // namespace

void SaveFile::SaveUserData() {
  log::Info("Saving user data");
  try {
    // Set before the record is built, because the record takes its time from this field.
    _player._currentSaveUtcTicks = UtcTicksNow();
    // All bytes exist before a file is touched, so a failure in building them leaves the disk as
    // it was.
    const std::vector<std::uint8_t> bytes = SerializeSaveDataToBytes(BuildSaveData());
    BackUpCurrentFile();
    WriteBytes(GetPreferredSaveFilePath(), bytes);
    WriteLegacyCopy(bytes);
  } catch (const std::exception& failure) {
    log::Error("SaveUserData failed: {}", failure.what());
  }
}

std::vector<fs::path> SaveFile::GetExistingSaveFilePath() {
  std::vector<fs::path> existing;
  for (fs::path path : {GetPreferredSaveFilePath(), GetLegacySaveFilePath(), GetBackupFilePath()}) {
    // A path that cannot be queried counts as absent.
    if (std::error_code ignored; fs::exists(path, ignored)) existing.push_back(std::move(path));
  }
  return existing;
}

void SaveFile::LoadUserData() {
  const std::vector<fs::path> existing = GetExistingSaveFilePath();
  // Only a player without a single file counts as new, with the language choice and the analytics
  // event. If files exist but none loads, the code below starts a fresh save without either.
  if (existing.empty()) return CreateSaveForNewPlayer();
  for (const fs::path& path : existing) {
    if (TryLoad(path)) return;
  }

  log::Warn("Creating fresh save after load failure.");
  MarkAsFirstSession();
  SaveUserData();
}

void SaveFile::DeleteUserData() {
  // The run state is carried over the reset, while everything else returns to its defaults. Unlike
  // `MarkAsFirstSession`, this leaves the first-session flags as they are.
  RunState run = std::move(_player.run);
  run._justCreatedFirstSave = true;
  _player = PlayerState{.run = std::move(run), ._collectBoxTime = NewCollectBoxTime()};
  SaveUserData();
  if (App().Options().developer) log::Info("User Data Deleted");
}

SaveData SaveFile::BuildSaveData() const { return ToSaveData(_player); }

bool SaveFile::ImportSaveBytes(std::span<const std::uint8_t> bytes, bool saveLocally) {
  if (bytes.empty()) {
    log::Warn("ImportSaveBytes failed: bytes are null or empty.");
    return false;
  }
  try {
    const Loaded loaded = Load(bytes, _player);
    // An imported save belongs to someone who has played before. `ApplySaveData` has already
    // cleared `_justCreatedFirstSave`.
    _player.run.thisIsFirstSession = _player.run._wasNeverInMenu = false;
    // Without this the import lives only in memory until the next save.
    if (saveLocally) SaveUserData();
    log::Info("ImportSaveBytes success. Status={} | {}", ToString(loaded.status), loaded.reason);
    return true;
  } catch (const std::exception& failure) {
    log::Error("ImportSaveBytes failed: {}", failure.what());
    return false;
  }
}

fs::path SaveFile::GetPreferredSaveFilePath() { return App().DataDir() / "hnlr.dat"; }

fs::path SaveFile::GetLegacySaveFilePath() {
  // The added separator and `parent_path` give the folder without a trailing slash, however it was
  // written: both `/data/game` and `/data/game/` lead to `/data/game.dat`.
  const fs::path folder = (fs::absolute(App().DataDir()) / "").lexically_normal().parent_path();
  return folder.string() + ".dat";
}

fs::path SaveFile::GetBackupFilePath() { return GetPreferredSaveFilePath().string() + ".bak"; }

bool SaveFile::TryLoad(const fs::path& path) {
  Loaded loaded;
  try {
    const auto bytes = ReadBytes(path);
    if (!bytes) throw std::runtime_error("Cannot read " + path.string());
    loaded = Load(*bytes, _player);
  } catch (const std::exception& failure) {
    log::Error("LoadUserData failed: {}", failure.what());
    KeepBrokenCopy(path);
    return false;
  }

  log::Info("Loaded save status: {} | {}", ToString(loaded.status), loaded.reason);
  // An unsigned save counts as repaired too, so that saving it again gives it a signature.
  const bool repaired = loaded.status != SaveValidationStatus::Valid;
  const bool migrated = path != GetPreferredSaveFilePath();
  if (repaired) log::Warn("Save was repaired or migrated. Re-saving.");
  // After a load from the backup, a broken preferred file fails the check in `BackUpCurrentFile`,
  // so the good backup survives while the preferred file is replaced.
  if (repaired || migrated) SaveUserData();
  log::Info("Loaded save from: {}", path.string());
  if (migrated) log::Info("Migrated save to preferred path: {}", GetPreferredSaveFilePath().string());
  return true;
}

void SaveFile::CreateSaveForNewPlayer() {
  MarkAsFirstSession();
  const Culture& culture = Culture::Device();
  const auto language = std::ranges::find(kLanguages, culture.LanguageCode(), &Language::code);
  if (language != kLanguages.end()) {
    // The setting holds the position in `kLanguages`. A device language that is not in the list
    // leaves the setting at its default.
    _player.settings.ChangePlayerSettings(SETTING_LANGUAGE, static_cast<int>(language - kLanguages.begin()));
  }
  SaveUserData();
  HNAnalytics::Log("new_player_start", {{"app_version", kAppVersion}, {"language", culture.LanguageName()}});
}

// Changes memory only; both callers save afterwards.
void SaveFile::MarkAsFirstSession() {
  RunState& run = _player.run;
  run._justCreatedFirstSave = run.thisIsFirstSession = run._wasNeverInMenu = true;
  run._sessionStartTime = static_cast<float>(Time().realNow);
  _player._collectBoxTime = NewCollectBoxTime();
}

}  // namespace hn
