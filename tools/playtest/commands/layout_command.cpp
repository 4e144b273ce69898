/*
 * Walks the chosen tours in each chosen language and gathers what is wrong with the screens, under
 * headings. Each pair of tour and language is one parallel job, which sends its findings back as
 * JSON text for Run to merge. The check passes only when at least one screen was seen and the
 * headings for faults are all empty.
 */
#include <fmt/format.h>

#include <array>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/ui/inspection.h"
#include "engine/ui/localization.h"
#include "playtest/command.h"
#include "playtest/parallel.h"
#include "playtest/tour/layout_checks.h"
#include "playtest/tour/tour.h"

namespace hn {
namespace {

struct ScreenShape {
  const char* name;
  IVec2 window;
};
// The last shape is also the window a tour starts in. The loop over shapes ends on it, so each
// screen hands the next one the same window.
constexpr std::array<ScreenShape, 5> kShapes{
    {{"4:3", {960, 720}}, {"3:2", {1080, 720}}, {"16:10", {1152, 720}}, {"21:9", {1680, 720}}, {"16:9", {1280, 720}}}};

Findings CheckTour(const Tour& tour, DriverOptions options, int language) {
  Findings findings;
  options.language = language;
  options.window = kShapes.back().window;
  const auto visit = [&](Driver& driver, const std::string& screen) {
    findings["screens"].insert(screen);
    // Guards against a tour that goes on in another language, whose layout findings would carry
    // the wrong label.
    if (App().Get<Localization>().LanguageIndex() != language) {
      findings["faults"].insert(fmt::format("{} is not in {}", screen, kLanguages.at(language).name));
    }
    // Only loading screens and notices are left without the player's doing.
    if (TappableControls().empty() && !screen.ends_with("loading") && !screen.ends_with("notice")) {
      findings["unreachable"].insert(screen + ": there is no way to leave it");
    }
    for (const ScreenShape& shape : kShapes) {
      driver.Resize(shape.window);
      CheckScreen(fmt::format("{} {} {}", screen, kLanguages.at(language).code, shape.name), findings);
    }
  };
  for (const std::string& fault : RunTour(tour, options, visit)) findings["faults"].insert(fault);
  return findings;
}

bool Run(const CommandArguments& arguments) {
  const std::vector<Tour> tours = LoadTours(arguments.words);
  const int tourCount = static_cast<int>(tours.size());
  const int firstLanguage = arguments.driver.language.value_or(0);
  const int languageCount = arguments.driver.language ? 1 : static_cast<int>(kLanguages.size());

  Findings all;
  // The tables need no game, so each language's is checked once here and not in each tour.
  for (int i = 0; i < languageCount; ++i) CheckTable(firstLanguage + i, all);
  const auto answers = RunInParallel(tourCount * languageCount, [&](int job) {
    // With 4 tours from language 0, job 9 is tour 1 (9 % 4) in language 2 (9 / 4). The loop below
    // finds the tour by the same split.
    return nlohmann::json(CheckTour(tours[job % tourCount], arguments.driver, firstLanguage + job / tourCount)).dump();
  });
  for (size_t job = 0; job < answers.size(); ++job) {
    const Tour& tour = tours[job % tours.size()];
    if (!answers[job]) {
      // No answer came back, so the place named is the tour's first line, not where it stopped.
      all["faults"].insert(fmt::format("tours/{}.txt:{}: the game crashed", tour.file, tour.lines.front().number));
      continue;
    }
    for (auto& [heading, lines] : nlohmann::json::parse(*answers[job]).get<Findings>()) all[heading].merge(lines);
  }

  nlohmann::ordered_json report{{"screens", all["screens"].size()}};
  // Having seen no screen at all is a failure, not a clean result.
  bool clean = !all["screens"].empty();
  for (const char* heading : {"missing_keys", "missing_glyphs", "overflows", "overlaps", "unreachable", "faults"}) {
    report[heading] = all[heading];
    clean = clean && all[heading].empty();
  }
  std::cout << report << '\n';
  return clean;
}

}  // namespace

Command LayoutCommand() {
  return {"layout", "Checks every screen at three shapes, in every language or in --language", "TOUR...", {}, Run};
}

}  // namespace hn
