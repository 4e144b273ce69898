/*
 * Turns progress in the games service into files in one folder and back. Each saved game has a
 * file of its own, while achievements and leaderboards take one JSON object each. A change reads
 * what is on disk, merges the new value and replaces the whole file, and one that would not
 * improve a score or an achievement writes nothing. Prepare has to succeed before the rest can
 * store anything, and a saved game's name has to pass IsSavedGameName before it is made into a
 * path.
 */
#include "services/device/games_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "services/device/json_file.h"
#include "services/games_entry.h"

namespace hn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Maps identifiers to steps, as in {"crashes_15":6}.
constexpr const char* kAchievementsFile = "achievements.json";
// Maps a board to its list, as in {"pallets":[{"day":20000,"score":31}]}, where the day counts
// from the epoch.
constexpr const char* kLeaderboardsFile = "leaderboards.json";
// A line of JSON and then the data, so that one atomic replacement changes both.
constexpr const char* kSavedGameEnding = ".save";
constexpr std::size_t kScoresKept = 10;

}  // namespace

bool GamesFolder::Prepare() const {
  std::error_code error;
  fs::create_directories(_path, error);
  // The outcome is judged by the folder as it now stands, so one that already existed is fine.
  // Replacing files in it takes write and search permission, not just reading.
  return fs::is_directory(_path, error) && access(_path.c_str(), R_OK | W_OK | X_OK) == 0;
}

bool GamesFolder::IsSavedGameName(const std::string& name) {
  // The lambda takes unsigned char because isalnum is undefined for negative values, which a plain
  // char can hold.
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::optional<GamesFolder::SavedGame> GamesFolder::ReadSavedGame(const std::string& name) const {
  const fs::path file = _path / (name + kSavedGameEnding);
  std::error_code error;
  // Without this check a folder that has gone missing would look like a game that was never
  // written.
  if (!fs::is_directory(_path, error)) return std::nullopt;
  // Only a file known to be absent gives an empty game. If its state cannot be told, `error` is
  // set and the read below decides.
  if (!fs::exists(file, error) && !error) return SavedGame{{name}};

  const std::optional<std::string> contents = ReadFile(file);
  if (!contents) return std::nullopt;
  // The header ends at the first line break; later ones belong to the data. With no line break,
  // npos + 1 wraps to 0, so the header is empty and the whole file is data.
  const auto data = contents->begin() + static_cast<std::ptrdiff_t>(contents->find('\n') + 1);
  const json header = json::parse(contents->begin(), data, nullptr, false);
  return SavedGame{{name, JsonText(header, "description"), static_cast<double>(JsonInt(header, "played_ms")) / 1000,
                    JsonInt(header, "revision")},
                   Bytes(data, contents->end())};
}

bool GamesFolder::WriteSavedGame(const SavedGame& game) const {
  // JsonLine escapes line breaks inside the description, so the first raw one ends the header.
  // Time is rounded to whole milliseconds, 12.34 s to 12340, because JsonInt reads a fraction as
  // 0. The revision is stored as given, without a look at the one on disk.
  std::string contents = JsonLine({{"description", game.metadata.description},
                                   {"played_ms", std::llround(game.metadata.playedSeconds * 1000)},
                                   {"revision", game.metadata.revision}});
  contents.append(game.data.begin(), game.data.end());
  return ReplaceFile(_path / (game.metadata.name + kSavedGameEnding), contents);
}

std::vector<AchievementState> GamesFolder::Achievements() const {
  const json stored = ReadJsonObject(_path / kAchievementsFile);
  // The list comes from the game and only the steps from the file: identifiers the game does not
  // know are ignored, and those the file lacks stay at 0.
  std::vector<AchievementState> all = AllAchievements();
  for (AchievementState& each : all) {
    each.steps = static_cast<int>(std::clamp<std::int64_t>(JsonInt(stored, each.id), 0, each.totalSteps));
  }
  return all;
}

void GamesFolder::RaiseAchievement(const std::string& id, std::int64_t steps) const {
  json stored = json::object();
  bool raised = false;
  for (const AchievementState& each : Achievements()) {
    // The stored steps are the lower bound. With crashes_15 at 6, a report of 4 stays 6 and one of
    // 20 becomes 15. Achievements has already limited each.steps to the total, so the bounds
    // cannot cross.
    const std::int64_t now = each.id == id ? std::clamp<std::int64_t>(steps, each.steps, each.totalSteps) : each.steps;
    raised |= now > each.steps;
    stored[each.id] = now;
  }
  // An unknown identifier or a report that is no progress leaves the file untouched.
  if (raised) ReplaceFile(_path / kAchievementsFile, JsonLine(stored));
}

std::vector<LeaderboardScore> GamesFolder::Scores(const std::string& board) const {
  std::vector<LeaderboardScore> scores;
  for (const json& entry : ReadJsonObject(_path / kLeaderboardsFile).value(board, json::array())) {
    const std::chrono::days day{static_cast<std::int32_t>(JsonInt(entry, "day"))};
    scores.push_back({JsonInt(entry, "score"), std::chrono::local_days(day)});
  }
  return scores;
}

void GamesFolder::AddScore(const std::string& board, LeaderboardScore entry) const {
  std::vector<LeaderboardScore> scores = Scores(board);
  const auto sameDay = std::ranges::find(scores, entry.day, &LeaderboardScore::day);
  // A day has one entry, its best. After 30 today, a 25 or another 30 changes nothing, and a 40
  // takes the place of the 30.
  if (sameDay != scores.end() && sameDay->score >= entry.score) return;
  (sameDay == scores.end() ? scores.emplace_back() : *sameDay) = entry;
  // The sort is stable, so a new day goes behind older ones with the same score and is the one cut
  // if the list is full.
  std::ranges::stable_sort(scores, std::greater(), &LeaderboardScore::score);
  scores.resize(std::min(scores.size(), kScoresKept));

  // The object is read whole so that the other boards survive the replacement.
  json boards = ReadJsonObject(_path / kLeaderboardsFile);
  json& list = boards[board] = json::array();
  for (const auto& [score, day] : scores) list.push_back({{"score", score}, {"day", day.time_since_epoch().count()}});
  ReplaceFile(_path / kLeaderboardsFile, JsonLine(boards));
}

}  // namespace hn
