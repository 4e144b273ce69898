/*
 * Builds each level file whose name matches, checks that its loose things stay where they are put,
 * and draws four views of it on one PNG. Run prints a line of JSON for each level and goes on
 * after a runtime error. Inspect registers the level as a scene, launches into it, lets it stand,
 * and draws last, because DrawSheet hides the HUD and moves the camera without putting either
 * back.
 */
#include <fnmatch.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "content/world/world.h"
#include "engine/physics/rigid_body.h"
#include "forklift/forklift_controller.h"
#include "levels/camera/ui_camera_rotate_drag.h"
#include "player/player_data_manager.h"
#include "playtest/command.h"

namespace hn {
namespace {

using Json = nlohmann::ordered_json;

// Both the game's window and one quarter of the sheet, so a frame is copied without scaling.
constexpr IVec2 kPicture{960, 600};
constexpr float kSettleSeconds = 10;

/// The loose things that leave their place while nobody drives, but for those that a belt or rollers carry.
Json Restless(Driver& driver, const world::Layout& layout) {
  std::vector<std::pair<Handle<Object>, Vec3>> starts;
  for (const RigidBody* body : Scenes().Find("Level")->GetAllInChildren<RigidBody>()) {
    const world::Cell cell = world::CellAt(body->Owner().Position());
    // The cell where a body starts decides; one that begins on a plate is left out as well.
    const bool carried = layout.At(cell, world::Role::Conveyor) || layout.At(cell, world::Role::Rollers) ||
                         layout.At(cell, world::Role::Plate);
    if (!body->isKinematic && !carried) starts.emplace_back(body->Owner(), body->Owner().Position());
  }
  driver.Wait(kSettleSeconds);
  Json restless = Json::array();
  for (const auto& [object, start] : starts) {
    // Compares only the first and last place: a shift of 0.03 is let pass, one of 0.05 is listed,
    // and a thing that came back is not noticed.
    if (glm::distance(object->Position(), start) < 0.04f) continue;
    // Names the cell it started in, which is where to look in the level file.
    const world::Cell cell = world::CellAt(start);
    restless.push_back(fmt::format("{} at {},{}", object->Name(), cell.column, cell.row));
  }
  return restless;
}

/// Four views on one sheet: from above, the whole from the side, the player's first sight, and from the seat.
Image DrawSheet(Driver& driver, const world::Plan& plan, Json& report) {
  Image sheet = Image::Filled(2 * kPicture.x, 2 * kPicture.y, {});
  // Draws the current view into one quarter, with column and row 0 or 1, and returns its counts.
  // Only those of the start and the seat go into the report.
  const auto draw = [&](int column, int row) {
    Renderer& renderer = driver.Draw();
    const Image picture = renderer.ReadFrame();
    for (int y = 0; y < kPicture.y; ++y) {
      std::copy_n(&picture.pixels[y * kPicture.x], kPicture.x, &sheet.At(column * kPicture.x, row * kPicture.y + y));
    }
    return Json{{"draw_calls", renderer.Stats().drawCalls}, {"triangles", renderer.Stats().triangles}};
  };
  if (Object* hud = Scenes().Find("UI Root")) hud->SetActive(false);
  auto& rig = *Scenes().FindComponent<UICameraRotateDrag>();
  Object& truck = Scenes().FindComponent<Forklift_Controller>()->Owner();
  Camera& camera = *rig.targetCamera;
  Object& pivot = *rig.cameraRotationTarget;
  // This view comes first, while the rig is still as the level set it up; the later ones change it
  // step by step.
  camera.focus = truck;
  pivot.SetPosition(truck.Position() + kUp);
  camera.orthographicSize = 4;
  report["start"] = draw(0, 1);

  // The centre of the last cell. Rows run towards negative z, hence the minus signs below.
  const Vec3 far = world::Cell{plan.cells.Columns() - 1, plan.cells.Rows() - 1}.Center();
  const float aspect = static_cast<float>(kPicture.x) / kPicture.y;
  camera.focus = nullptr;
  rig.PlayerIsInside();
  pivot.SetPosition(far / 2.0f + kUp);
  // Grows with width and depth together: far.x of 20 and far.z of -12 give 32 * 0.235 + 0.5, or
  // 8.02.
  camera.orthographicSize = (far.x - far.z) * 0.235f + 0.5f;
  draw(1, 0);

  pivot.SetRotation(Euler(90, 0, 0));
  // Half the height needed to fit both directions, plus a margin. At an aspect of 1.6, a far.x of
  // 32 needs 20 and a far.z of -12 needs 12, so the size is 20 / 2 + 1 = 11.
  camera.orthographicSize = std::max(far.x / aspect, -far.z) / 2 + 1;
  draw(0, 0);

  rig.walls.ShowFirstPersonWalls();
  camera.orthographic = false;
  camera.farClip = 200;
  // The offset is in the truck's own space, so the view turns with it. The camera is placed
  // directly here, no longer through the pivot.
  camera.Owner().SetPose(truck.TransformPoint({0, 2.5f, 0.9f}), truck.Rotation() * Euler(8, 0, 0));
  report["seat"] = draw(1, 1);
  return sheet;
}

bool Inspect(const CommandArguments& arguments, const std::string& path, Json& report) {
  const auto level = world::LoadLevelFile(path);
  DriverOptions options = arguments.driver;
  options.window = kPicture;
  Driver driver(options);
  driver.LaunchInto("Plan", [&] {
    Player().settings.ChangePlayerSettings(SETTING_DIFFICULTY, static_cast<int>(Difficulty::Hard));
    // The scene has to be registered before the launch goes into it, so this happens in the
    // callback.
    Scenes().Register("Plan", [&] { world::BuildLevelScene(*level); });
    Scenes().sceneFailed.Subscribe([&](const std::string& scene, const std::string& reason) {
      if (scene == "Plan") report["error"] = reason;
    });
  });
  // A scene that failed has no level to search, so nothing below may run.
  if (report.contains("error")) return false;

  report["restless"] = Restless(driver, level->layout);
  // Drops the first folder of the path and keeps the extension: "levels/a.txt" becomes
  // "a.txt.png".
  const auto file = std::filesystem::path(arguments.words.front()) / (path.substr(path.find('/') + 1) + ".png");
  if (!DrawSheet(driver, level->file.plan, report).SavePng(file))
    throw std::runtime_error("cannot write " + file.string());
  report["picture"] = file.string();
  if (!driver.Faults().empty()) report["faults"] = driver.Faults();
  return report["restless"].empty() && driver.Faults().empty();
}

bool Run(const CommandArguments& arguments) {
  if (arguments.words.size() < 2)
    throw std::invalid_argument("plan needs a folder for the pictures and a level's name");
  bool sound = true;
  int found = 0;
  for (const std::string& path : world::LevelPaths()) {
    const std::string name = path.substr(path.find('/') + 1);
    const auto names = [&](const std::string& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
    // The first word is the folder for the pictures, not a pattern. One matching pattern is
    // enough, and a level matched by several is still inspected once.
    if (std::none_of(arguments.words.begin() + 1, arguments.words.end(), names)) continue;
    ++found;
    Json report{{"level", name}};
    try {
      // Unlike &&, this calls Inspect even after an earlier level has failed.
      sound &= Inspect(arguments, path, report);
    } catch (const std::runtime_error& error) {
      // What Inspect had already put into the report is kept and printed beside the error.
      report["error"] = error.what();
      sound = false;
    }
    std::cout << report << std::endl;
  }
  // Without this, a misspelt name would pass as a success with no output.
  if (found == 0) throw std::invalid_argument("no level file has such a name");
  return sound;
}

}  // namespace

Command PlanCommand() { return {"plan", "Checks level files and draws four views of each", "DIR NAME...", {}, Run}; }

}  // namespace hn
