/*
 * Lets the autopilot play each chosen level on each chosen seed and prints one JSON report a line.
 * PlayLevels lists the rounds, runs them as parallel jobs through Play and Report, and reads the
 * answers back in the order of the rounds. Play sets up a driver with its own save, forklift,
 * operator and settings, and turns exceptions into problems. A round passes when its list of
 * problems is empty.
 */
#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

#include "content/world/world.h"
#include "menu/shop/forklift_upgrade_rules.h"
#include "menu/shop/operator_rules.h"
#include "player/items.h"
#include "player/player_data_manager.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/command.h"
#include "playtest/level_list.h"
#include "playtest/parallel.h"

namespace hn {
namespace {

using Json = nlohmann::ordered_json;

// For example, 61.27 seconds become 61.3.
double Tenths(float seconds) { return std::round(seconds * 10.0) / 10; }

// An absent value becomes a JSON null, so the report has the same keys for each level.
template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

int ForkliftOf(const CommandArguments& arguments) { return static_cast<int>(arguments.Number("--forklift", 0)); }

/// No higher than the shop lets a player upgrade that forklift.
int TierOf(const CommandArguments& arguments) {
  const int wanted = static_cast<int>(arguments.Number("--tier", 0));
  // Out of range values are moved to the nearest end without a word: where the cap is 3, 9 gives 3
  // and -1 gives 0.
  return std::clamp(wanted, 0, ForkliftTierCap(GetForkliftRarity(ForkliftOf(arguments))));
}

std::optional<int> OperatorOf(const CommandArguments& arguments) {
  // Not giving the option differs from giving 0, which names an operator like any other number.
  if (!arguments.options.contains("--operator")) return std::nullopt;
  const int chosen = static_cast<int>(arguments.Number("--operator", 0));
  if (!kOperators.HasLocal(chosen)) {
    throw std::invalid_argument(fmt::format("there is no operator {}", chosen));
  }
  return chosen;
}

void PrepareDriver(const CommandArguments& arguments) {
  const int forklift = ForkliftOf(arguments);
  PlayerDataManager& player = Player();
  // One number holds both facts: kItemBought alone is a bought forklift at tier 0, and each tier
  // adds one.
  player.items.ChangeUnlockData(kForklifts.Id(forklift), kItemBought + TierOf(arguments));
  player.items.ChangeCurrentCustomization(kSlotForklift, forklift);
  if (const auto chosen = OperatorOf(arguments)) {
    player.items.ChangeUnlockData(kOperators.Id(*chosen), kItemBought + OperatorTuning{}.GetOperatorMaxTier(*chosen));
    player.items.ChangeCurrentCustomization(kSlotOperator, *chosen);
  }
  player.settings.ChangePlayerSettings(SETTING_DIFFICULTY, static_cast<int>(arguments.Number("--difficulty", 0)));
  player.settings.ChangePlayerSettings(SETTING_CONTROLS_MODE, 2);
  player.settings.ChangePlayerSettings(SETTING_SKIP_PARKING, 0);
}

/// What the shop's operator panel leaves in the run for the level: the fully trained operator's perks.
void ChooseOperator(const CommandArguments& arguments) {
  if (const auto chosen = OperatorOf(arguments)) {
    Player().run.bonuses = BonusesOf(*chosen, OperatorTuning{}.GetOperatorMaxTier(*chosen));
  }
}

/// One level on one seed.
struct Round {
  ListedLevel level;
  std::uint64_t seed = 1;
};

/// With `--seeds N`, N seeds drawn afresh on every run, so that the sweeps keep meeting new layouts and drops; the
/// reports say which seed to replay. Otherwise the one seed given.
std::vector<std::uint64_t> ChosenSeeds(const CommandArguments& arguments) {
  const int count = static_cast<int>(arguments.Number("--seeds", 0));
  // Zero and negative counts are taken as if the option had not been given.
  if (count <= 0) return {arguments.driver.seed};
  std::random_device source;
  // The device yields 32 bits at a time, so two draws are joined to fill the 64-bit seed.
  std::mt19937_64 draw((std::uint64_t{source()} << 32) ^ source());
  std::vector<std::uint64_t> seeds(count);
  // Seeds run from 0 to 99999, and the same one may be drawn twice.
  for (std::uint64_t& seed : seeds) seed = draw() % 100'000;
  return seeds;
}

// The try covers the whole body, options included: an unknown operator becomes a problem of each
// round and does not stop the sweep. After an exception the other fields of the result keep their
// defaults.
Playthrough Play(const Round& round, const CommandArguments& arguments) try {
  const ListedLevel& level = round.level;
  // Read here first, so that a mistake in the file is reported as such.
  world::LoadLevelFile(level.path);
  DriverOptions options = arguments.driver;
  options.dataDir.clear();
  options.seed = round.seed;
  Driver driver(options);
  driver.PrepareSave([&] { PrepareDriver(arguments); });
  driver.ConnectGamepad();
  // The level and the operator's perks are set inside the launch, not in the prepared save,
  // because the perks belong to the run.
  driver.LaunchInto(level.scene, [&] {
    ChooseLevel(level);
    ChooseOperator(arguments);
  });
  Playthrough played = PlayLevel(driver);
  // What the game threw counts even when the level was finished.
  for (const std::string& fault : driver.Faults()) played.problems.push_back("the game threw: " + fault);

  const bool scored = level.group != "tutorial" && level.group != "training";
  // An unfinished level gets no complaint about stars; its other problems speak for it.
  if (played.finished && scored && played.stars < 3) played.problems.push_back("fewer than three stars");
  // The limits are those of the starting forklift on hard.
  const bool timed = (level.group == "career" || level.group == "seasonal") &&
                     Player().settings.GetDifficulty() == Difficulty::Hard && ForkliftOf(arguments) == 0 &&
                     !OperatorOf(arguments);
  if (timed && played.seconds > played.hardLimit) played.problems.push_back("over the hard limit");
  // Must come after the checks above, since a picture is taken only if one of them, or the play
  // itself, left a problem. The seed in the file name keeps rounds of one level apart.
  if (const auto folder = arguments.options.find("--shots");
      folder != arguments.options.end() && !played.problems.empty()) {
    std::filesystem::create_directories(folder->second);
    driver.Shot(std::filesystem::path(folder->second) / fmt::format("{}_{}.png", level.Name(), round.seed));
  }
  return played;
} catch (const std::exception& error) {
  return {.problems = {error.what()}};
}

Json Report(const Round& round, const Playthrough& played) {
  const ListedLevel& level = round.level;
  return {{"group", level.group},
          {"id", level.address.levelId},
          {"template", level.path},
          {"seed", round.seed},
          {"finished", played.finished},
          {"stars", played.stars},
          {"crashes", played.crashes},
          {"seconds", Tenths(played.seconds)},
          {"hard_limit", Tenths(played.hardLimit)},
          {"letters", played.letters},
          {"letters_seconds", played.lettersSeconds ? Json(Tenths(*played.lettersSeconds)) : Json()},
          {"poster", OrNull(played.poster)},
          {"loot", OrNull(played.loot)},
          {"targets", OrNull(played.targets)},
          {"snowball", played.snowball ? Json(Tenths(*played.snowball)) : Json()},
          {"pallets", played.pallets},
          {"problems", played.problems}};
}

std::vector<ListedLevel> ChosenLevels(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    // Each word is tried alone, because in a joint lookup the levels found by the others would
    // hide a misspelt one.
    if (LevelsMeantBy({&word, 1}).empty()) throw std::invalid_argument(fmt::format("'{}' names no level file", word));
  }
  std::vector<ListedLevel> levels = LevelsMeantBy(words);
  // It has no end.
  std::erase_if(levels, [](const ListedLevel& level) { return level.group == "sandbox"; });
  return levels;
}

bool PlayLevels(const CommandArguments& arguments) {
  std::vector<Round> rounds;
  for (const std::uint64_t seed : ChosenSeeds(arguments)) {
    // All levels of one seed come before the next seed, and the reports are printed in this order.
    for (const ListedLevel& level : ChosenLevels(arguments.words)) rounds.push_back({level, seed});
  }
  const auto answers = RunInParallel(static_cast<int>(rounds.size()), [&](int index) {
    // The report is made inside the job because only text comes back from it.
    return Report(rounds[index], Play(rounds[index], arguments)).dump();
  });
  bool passed = true;
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    // A round without an answer gets a report of the same form, with defaults and one problem.
    const Json report = answers[i] ? Json::parse(*answers[i]) : Report(rounds[i], {.problems = {"the game crashed"}});
    std::cout << report.dump() << '\n';
    // A failed round does not end the loop, so each round is still printed.
    passed = passed && report["problems"].empty();
  }
  return passed;
}

}  // namespace

Command LevelsCommand() {
  return {.name = "levels",
          .help = "Let the autopilot play levels: by id, group or file name ('Level_2_*')",
          .words = "WHICH",
          .options = {"--forklift", "--tier", "--operator", "--difficulty", "--seeds", "--shots"},
          .run = PlayLevels};
}

}  // namespace hn
