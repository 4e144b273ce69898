/*
 * Takes pictures in worker processes and reports on them in the parent. Run turns the words after
 * the folder into a list of jobs, one for the models and one for each chosen tour and level, and
 * hands them to RunInParallel. A worker shares no memory with the parent, so its Roll travels back
 * as JSON text and is parsed there. Run must open no window itself, since the workers are forked
 * from it.
 */
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "content/world/world.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "playtest/command.h"
#include "playtest/level_list.h"
#include "playtest/parallel.h"
#include "playtest/prepared_saves.h"
#include "playtest/tour/tour.h"

namespace hn {
namespace {

namespace fs = std::filesystem;

constexpr int kModelPixels = 384;
constexpr Color kModelBackground = Color::Hex(0x9AA3AD);
constexpr int kPixelsPerCell = 56;

/// What one process has photographed, and what went wrong in it.
struct Roll {
  std::vector<std::string> files;
  std::vector<std::string> faults;

  void Keep(const Image& image, const fs::path& file) {
    if (!image.SavePng(file)) throw std::runtime_error("cannot write " + file.string());
    files.push_back(file.string());
  }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Roll, files, faults)

Roll ShootTour(const Tour& tour, const DriverOptions& options, const fs::path& folder) {
  Roll roll;
  roll.faults = RunTour(tour, options, [&](Driver& driver, const std::string& screen) {
    roll.Keep(driver.Draw().ReadFrame(), folder / (screen + ".png"));
  });
  return roll;
}

/// Hung this high, a model is seen from below.
constexpr float kCeiling = 2;

/// A sheet shows all that a model can show: also the groups that start hidden, such as a truck's upgrades.
std::vector<PlacedMesh> Everything(const Model& model) {
  Model whole = model;
  for (Model::Node& node : whole.nodes) node.active = true;
  return whole.Meshes();
}

Roll ShootModels(const fs::path& folder) {
  Roll roll;
  // Declared before the renderer and so destroyed after it: the renderer never outlives the
  // window.
  const Window window({.size = {64, 64}, .offscreen = true});
  Renderer renderer;
  for (const std::string& name : ModelNames()) {
    const Model& model = LoadModel(name);
    // A model whose lowest point is at 2.5 counts as overhead, one at exactly 2 does not. Empty
    // bounds have no lowest point to compare, hence the check before it.
    const bool overhead = !model.bounds.Empty() && model.bounds.min.y > kCeiling;
    // A letter turns with the camera, which looks along its +z and so reads it from behind.
    const bool letter = name.ends_with("letter");
    const Portrait portrait{.subject = [&] { return Everything(model); },
                            .yaw = letter ? 215.0f : 35.0f,
                            .pitch = overhead ? -30.0f : 18.0f,
                            .background = kModelBackground};
    roll.Keep(renderer.ReadTexture(Texture::FromPortrait(kModelPixels, kModelPixels, portrait)),
              folder / (name + ".png"));
  }
  return roll;
}

/// A camera of the tool's own, which sees all of the level's plan.
Camera& AddOverheadCamera(const world::Plan& plan) {
  // One cell more than the plan each way leaves half a cell of margin on every side. A plan of 10
  // by 20 cells is seen as 11 by 21, and the picture is 616 by 1176 pixels.
  const IVec2 cells(plan.cells.Columns() + 1, plan.cells.Rows() + 1);
  // Half of the last cell's centre is the middle of the plan only as long as the first cell's
  // centre lies at the origin.
  const Vec3 middle = world::Cell{plan.cells.Columns() - 1, plan.cells.Rows() - 1}.Center() / 2.0f;
  Object& object = Scenes().CreateObject("Overhead");
  object.SetPose(middle + 30.0f * kUp, Euler(90, 0, 0));
  auto& camera = object.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = static_cast<float>(cells.y) * world::kCellSize / 2;
  camera.targetTexture = Texture::Target(cells.x * kPixelsPerCell, cells.y * kPixelsPerCell);
  return camera;
}

Roll ShootLevel(const ListedLevel& level, DriverOptions options, const fs::path& folder) {
  Roll roll;
  // Levels run side by side, so each driver gets a temporary folder of its own; in a shared one
  // they would overwrite each other's save.
  options.dataDir.clear();
  Driver driver(options);
  PrepareNamedSave(driver, "beginner");
  LaunchLevel(driver, level);
  driver.Wait(1);
  driver.Press(Key::Enter);  // Closes the start pop-up.
  driver.Wait(2);
  roll.Keep(driver.Draw().ReadFrame(), folder / (level.Name() + "_start.png"));
  const Camera& overhead = AddOverheadCamera(world::LoadLevelFile(level.path)->file.plan);
  roll.Keep(driver.Draw().ReadTexture(overhead.targetTexture), folder / (level.Name() + "_above.png"));
  roll.faults = driver.Faults();
  if (Scenes().ActiveName() != level.scene) roll.faults.push_back(level.path + " did not load");
  return roll;
}

bool Run(const CommandArguments& arguments) {
  if (arguments.words.empty()) throw std::invalid_argument("shots needs a folder for the pictures");
  const fs::path folder = arguments.words.front();
  const std::span<const std::string> which = std::span(arguments.words).subspan(1);
  const auto wanted = [&](std::string_view word) { return which.empty() || std::ranges::count(which, word) > 0; };

  std::vector<std::pair<std::string, std::function<Roll()>>> jobs;
  if (wanted("models")) jobs.emplace_back("models", [&] { return ShootModels(folder / "models"); });
  for (const Tour& tour : LoadTours({})) {
    if (!wanted("screens") && !wanted(tour.file)) continue;
    // The copy of the tour is needed: the job runs after the loop, when the loop's own variable is
    // gone.
    jobs.emplace_back(tour.file, [&, tour] { return ShootTour(tour, arguments.driver, folder / "screens"); });
  }
  // An empty list means all levels, so the word "levels", or no word at all, passes none.
  // Otherwise every word is tried, and those that mean no level add nothing.
  for (const ListedLevel& level : LevelsMeantBy(wanted("levels") ? which.first(0) : which)) {
    jobs.emplace_back(level.path, [&, level] { return ShootLevel(level, arguments.driver, folder / "levels"); });
  }
  if (jobs.empty()) throw std::invalid_argument("there is no such tour or level");

  const auto answers =
      RunInParallel(static_cast<int>(jobs.size()), [&](int job) { return nlohmann::json(jobs[job].second()).dump(); });
  bool sound = true;
  for (size_t job = 0; job < jobs.size(); ++job) {
    // No answer becomes a fault, so one crash makes the command fail but the other jobs are still
    // reported.
    const Roll roll = answers[job] ? nlohmann::json::parse(*answers[job]).get<Roll>() : Roll{{}, {"it crashed"}};
    std::cout << nlohmann::ordered_json{{"of", jobs[job].first}, {"shots", roll.files.size()}, {"faults", roll.faults}}
              << '\n';
    sound = sound && roll.faults.empty();
  }
  return sound;
}

}  // namespace

Command ShotsCommand() {
  return {"shots", "Photographs the screens, the models and the levels", "DIR WHICH...", {}, Run};
}

}  // namespace hn
