/*
 * Draws models from one or more angles on a single PNG sheet and prints a line of JSON for each.
 * Run expands the names, loads each model and queues its portraits, and draws only afterwards,
 * because the number of portraits decides the layout. A model with a content error fails the
 * command, yet the others are still drawn.
 */
#include <fnmatch.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/content_error.h"
#include "engine/platform/window.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "playtest/command.h"

namespace hn {
namespace {

constexpr int kSheetWidth = 1600;
constexpr Color kBackgrounds[] = {Color::Hex(0x9aa3ad), Color::Hex(0x929ba6)};

struct Angle {
  float yaw, pitch;
};
// The order counts: --views N takes the first N of these.
constexpr Angle kAngles[] = {{40, 24}, {215, 30}, {90, 0}, {0, 0}, {180, 0}, {180, 89}};

/// A name may hold shell wildcards, and be followed by parameters.
std::vector<std::string> Expand(std::span<const std::string> patterns) {
  std::vector<std::string> requests;
  for (const std::string& pattern : patterns) {
    // The pattern ends at the first space and the rest is kept as parameters: "crate* red" is
    // matched as "crate*", and " red" is put back after each name found.
    const size_t before = requests.size(), nameEnd = std::min(pattern.find(' '), pattern.size());
    for (const std::string& name : ModelNames()) {
      if (fnmatch(pattern.substr(0, nameEnd).c_str(), name.c_str(), 0) == 0) {
        requests.push_back(name + pattern.substr(nameEnd));
      }
    }
    // A pattern that matches no listed name goes on unchanged, so loading it decides whether it is
    // an error.
    if (requests.size() == before) requests.push_back(pattern);
  }
  return requests;
}

nlohmann::ordered_json Describe(const std::string& request, const Model& model) {
  int triangles = 0;
  for (const PlacedMesh& part : model.Meshes()) triangles += part.mesh->TriangleCount();
  // Empty bounds have no meaningful size, so they are printed as zeros.
  const Vec3 size = model.bounds.Empty() ? Vec3(0) : model.bounds.Size();
  return {{"model", request},
          {"triangles", triangles},
          {"surfaces", model.Meshes().size()},
          {"size", fmt::format("{:.2f} {:.2f} {:.2f}", size.x, size.y, size.z)}};
}

bool Run(const CommandArguments& arguments) {
  if (arguments.words.size() < 2) throw std::invalid_argument("models needs a PNG to write and a model's name");
  const auto views = std::clamp<size_t>(arguments.Number("--views", 1), 1, std::size(kAngles));
  bool sound = true;
  std::vector<Portrait> portraits;
  for (const std::string& request : Expand(std::span(arguments.words).subspan(1))) {
    try {
      const Model& model = LoadModel(request);
      std::cout << Describe(request, model) << '\n';
      for (const auto [yaw, pitch] : std::span(kAngles, views)) {
        // The portrait holds only a reference, so the model must stay loaded until the sheet is
        // drawn below.
        portraits.push_back({.subject = [&model] { return model.Meshes(); }, .yaw = yaw, .pitch = pitch});
      }
    } catch (const ContentError& error) {
      std::cout << nlohmann::ordered_json{{"model", request}, {"error", error.what()}} << '\n';
      sound = false;
    }
  }
  // With nothing loaded, no sheet is written.
  if (portraits.empty()) return false;

  const int count = static_cast<int>(portraits.size());
  // As many columns as make the sheet about square: 5 portraits give 3 columns, cells of 533
  // pixels and 2 rows, a sheet of 1599 by 1066. A single portrait gets the largest cell, 700.
  const float squarish = std::ceil(std::sqrt(static_cast<float>(count)));
  const int columns = std::max(static_cast<int>(arguments.Number("--columns", squarish)), 1);
  const int cell = std::min(kSheetWidth / columns, 700);
  Image sheet = Image::Filled(columns * cell, (count + columns - 1) / columns * cell, Rgba8::From(kBackgrounds[0]));
  const Window window({.size = {64, 64}, .offscreen = true});
  Renderer renderer;
  for (int i = 0; i < count; ++i) {
    const int column = i % columns, row = i / columns;
    // Neighbouring cells differ in shade, like a chessboard, which shows where one ends.
    portraits[i].background = kBackgrounds[(column + row) % 2];
    const Image picture = renderer.ReadTexture(Texture::FromPortrait(cell, cell, portraits[i]));
    // Copied row by row, as a row of the sheet is wider than one of the cell.
    for (int y = 0; y < cell; ++y)
      std::copy_n(&picture.pixels[y * cell], cell, &sheet.At(column * cell, row * cell + y));
  }
  if (!sheet.SavePng(arguments.words[0])) throw std::runtime_error(arguments.words[0] + " cannot be written");
  return sound;
}

}  // namespace

Command ModelsCommand() {
  return {"models",
          "Draws a contact sheet of models, in the order printed",
          "OUT.png NAME...",
          {"--views", "--columns"},
          Run};
}

}  // namespace hn
