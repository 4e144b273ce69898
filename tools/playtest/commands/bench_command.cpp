/*
 * Measures the menu and one level in a single driven game and prints the figures as one line of
 * JSON. Run first picks the level by counting components in parallel jobs, then times the launch,
 * the menu's frames, repeated loads and driven frames, and last the growth of memory. Peak memory
 * is read after the repeated loads and so covers them. Faults alone decide whether the command
 * passes; no figure does.
 */
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/render/graphics.h"
#include "engine/ui/inspection.h"
#include "playtest/command.h"
#include "playtest/level_list.h"
#include "playtest/parallel.h"
#include "playtest/prepared_saves.h"

namespace hn {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kMenuScene = "mainMenu";
constexpr int kLogicFrames = 1800;
constexpr int kDrawnFrames = 90;
constexpr int kTimedLoads = 5;
constexpr int kFramesPerLeg = 120;

template <class Work>
double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(double value) { return std::round(value * 100) / 100; }

// Takes a copy because it sorts, so callers keep their order. The index is cut down, not
// interpolated: 5 values at 0.5 give index 2, and 1800 at 0.99 give 1781. There must be at least
// one value.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

/// A figure of this process: "VmRSS:" or "VmHWM:".
double Megabytes(std::string_view field) {
  // Goes word by word, so the field must carry its colon to match. The kernel gives the figure in
  // kilobytes; a field that is not found gives 0.
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

/// The one with the most components at work.
ListedLevel Busiest(const std::vector<ListedLevel>& levels, const DriverOptions& options) {
  if (levels.empty()) throw std::invalid_argument("there is no such level");
  const auto counts = RunInParallel(static_cast<int>(levels.size()), [&](int index) {
    Driver driver(options);
    LaunchLevel(driver, levels[index]);
    return std::to_string(Scenes().FindComponents<Component>().size());
  });
  // A job that brought no answer counts as 0 components. Among equals the first level wins.
  const auto count = [](const std::optional<std::string>& answer) { return std::stoi(answer.value_or("0")); };
  return levels[std::ranges::max_element(counts, {}, count) - counts.begin()];
}

/// Up to its first picture.
void Load(Driver& driver, const std::string& scene) {
  Scenes().Load(scene);
  driver.Frames(2);
  // Drawing belongs to the load, since callers time this whole function.
  driver.Draw().Finish();
  if (Scenes().ActiveName() != scene) throw std::runtime_error("the scene \"" + scene + "\" did not load");
}

/// Shunts to and fro in an arc, so that the truck, the camera and the physics all have work.
void Drive(Driver& driver) {
  // Keys change only where a leg begins: W and A go down at frame 240 (leg 2, even), S and D at
  // 360 (leg 3). If driving starts at frame 130, nothing is pressed until 240.
  if (Time().frame % kFramesPerLeg != 0) return;
  const bool forward = Time().frame / kFramesPerLeg % 2 == 0;
  for (const Key key : {Key::W, Key::A}) driver.SetKey(key, forward);
  for (const Key key : {Key::S, Key::D}) driver.SetKey(key, !forward);
}

// Logic is timed first without drawing, then whole frames at the lowest and highest quality. The
// highest stays set afterwards, so whatever runs next runs with it.
Json MeasureFrames(Driver& driver, bool driving) {
  const auto step = [&] {
    if (driving) Drive(driver);
    driver.Frames();
  };
  std::vector<double> logic(kLogicFrames);
  for (double& each : logic) each = Milliseconds(step);
  Json figures{{"logic_ms", Rounded(std::reduce(logic.begin(), logic.end()) / kLogicFrames)},
               {"logic_p99_ms", Rounded(Percentile(logic, 0.99))}};

  // Kept outside the loop, so the counts are the highest over both qualities.
  FrameStats most;
  for (const auto& [name, quality] : {std::pair("frame_low_ms", 0), {"frame_ultra_ms", Graphics::kQualityLevels - 1}}) {
    App().Get<Graphics>().SetQualityLevel(quality);
    std::vector<double> frames(kDrawnFrames);
    for (double& each : frames) {
      each = Milliseconds([&] {
        // The step is inside the timing, so these figures are logic and drawing together.
        step();
        Renderer& renderer = driver.Draw();
        renderer.Finish();
        most = {std::max(most.drawCalls, renderer.Stats().drawCalls),
                std::max(most.triangles, renderer.Stats().triangles)};
      });
    }
    figures[name] = Rounded(Percentile(frames, 0.5));
  }
  figures["draw_calls"] = most.drawCalls;
  figures["triangles"] = most.triangles;
  return figures;
}

/// The game's own waits count too, though the driver skips through them.
double MeasureLaunch(Driver& driver) {
  const double work = Milliseconds([&] {
    driver.Launch();
    if (!driver.WaitUntil([] { return !TappableControls().empty(); })) throw std::runtime_error("no menu came");
    driver.Draw().Finish();
  });
  // The game's clock is in seconds: 800 ms of work with the clock at 2.5 gives 3300.
  return work + Time().realNow * 1000;
}

double MeasureGrowth(Driver& driver, const ListedLevel& level, int loads) {
  const auto goToAndFro = [&](int count) {
    // Each turn makes two loads, so 200 loads are 100 round trips, and an odd count is rounded up.
    for (int load = 0; load < count; load += 2) {
      Load(driver, kMenuScene);
      ChooseLevel(level);
      Load(driver, level.scene);
    }
    // Hands freed heap back to the system, so that resident memory shows what is still held.
    malloc_trim(0);
    return Megabytes("VmRSS:");
  };
  // The first rounds fill the caches.
  const double before = goToAndFro(loads / 10);
  return goToAndFro(loads) - before;
}

bool Run(const CommandArguments& arguments) {
  DriverOptions options = arguments.driver;
  options.dataDir.clear();
  const ListedLevel level = Busiest(LevelsMeantBy(arguments.words), options);
  Driver driver(options);
  PrepareNamedSave(driver, "midway");

  Json report{{"level", level.Name()}, {"launch_ms", Rounded(MeasureLaunch(driver))}};
  const Json menu = MeasureFrames(driver, false);
  ChooseLevel(level);
  std::vector<double> loads(kTimedLoads);
  for (double& each : loads) each = Milliseconds([&] { Load(driver, level.scene); });
  report["level_load_ms"] = Rounded(Percentile(loads, 0.5));
  // The first load is still in front, as Percentile sorted only its copy.
  report["first_level_load_ms"] = Rounded(loads.front());
  driver.Wait(1);
  driver.Press(Key::Enter);  // Closes the start pop-up.
  // The level's figures go in at the top of the report. The menu's have the same names and would
  // overwrite them, hence their own key below.
  report.update(MeasureFrames(driver, true));
  // Driving leaves the keys of its last leg down, and they must not stay held through the loads
  // that follow.
  for (const Key key : {Key::W, Key::A, Key::S, Key::D}) driver.SetKey(key, false);

  const double growth = MeasureGrowth(driver, level, static_cast<int>(arguments.Number("--loads", 200)));
  report["peak_mb"] = Rounded(Megabytes("VmHWM:"));
  report["growth_mb"] = Rounded(growth);
  report["menu"] = menu;
  report["faults"] = driver.Faults();
  std::cout << report << '\n';
  return driver.Faults().empty();
}

}  // namespace

Command BenchCommand() {
  return {"bench", "Measures the menu and the busiest of the levels, or of those named", "WHICH...", {"--loads"}, Run};
}

}  // namespace hn
