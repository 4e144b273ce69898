/*
 * Holds the table that ties slots of the saved achievements to the service's identifiers, and
 * turns board numbers into identifiers. The order of the table is the order in which achievements
 * are listed.
 */
#include "services/games_entry.h"

#include <algorithm>
#include <array>

namespace hn {
namespace {

struct Entry {
  int slot;
  const char* id;
  // One step means that the achievement is earned in one go.
  int totalSteps = 1;
  bool hidden = false;
};

// The hidden ones cannot be earned in this version; they exist for the saves that hold them.
constexpr auto kAchievements = std::to_array<Entry>({
    {kAchievementTutorialLetters, "tutorial_letters"},
    {kAchievement15Crashes, "crashes_15", 15},
    {kAchievement50Crashes, "crashes_50", 50},
    {kAchievement150Crashes, "crashes_150", 150},
    {kAchievementClownCrashes, "clown_crashes"},
    {kAchievementCollector, "collector"},
    {0, "veteran_1", 1, true},
    {3, "veteran_2", 1, true},
    {5, "veteran_3", 1, true},
    {9, "veteran_4", 1, true},
    {11, "veteran_5", 1, true},
    {12, "veteran_6", 1, true},
    {13, "veteran_7", 1, true},
    {kAchievementFullSet, "full_set", 1, true},
});

constexpr int kRodeoTasks = 8;

AchievementState ToState(const Entry& entry) { return {entry.id, 0, entry.totalSteps, entry.hidden}; }

}  // namespace

AchievementState AchievementOfSlot(int slot) {
  const auto entry = std::ranges::find(kAchievements, slot, &Entry::slot);
  // A slot without an entry, such as 1, gives a default state, whose empty identifier marks it as
  // none.
  return entry == kAchievements.end() ? AchievementState{} : ToState(*entry);
}

std::vector<AchievementState> AllAchievements() {
  std::vector<AchievementState> all;
  for (const Entry& entry : kAchievements) all.push_back(ToState(entry));
  return all;
}

std::string LeaderboardId(int board) {
  if (board == kPalletsBoard) return "pallets";
  // Rodeo boards follow the pallets board: 4 gives task 3 and "rodeo_3". Board 10 would be task 9
  // and board 0 task -1, so both give an empty text.
  const int task = board - kPalletsBoard;
  return task >= 1 && task <= kRodeoTasks ? "rodeo_" + std::to_string(task) : "";
}

}  // namespace hn
