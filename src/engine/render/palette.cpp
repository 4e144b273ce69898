/*
 * Builds a colour atlas from the palette file and finds colours in it by name. Load gives each
 * line a run of shades and records the middle cell under the name; FindPoint turns a name into the
 * texture point of a cell, and Sample goes back from a point to its colour. Everything reads
 * through Loaded, so the first use loads the file and later ones share the result.
 */
#include "engine/render/palette.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/render/data_lines.h"

namespace hn::palette {
namespace {

constexpr std::string_view kFile = "palette.txt";

// Each colour has a run of five cells, darkest shade first, in rows that the pinned points keep clear of.
constexpr int kShadeSteps = 2;
constexpr int kRunLength = 2 * kShadeSteps + 1;
constexpr int kRunsPerRow = 11;
constexpr int kFirstRow = 4;
constexpr int kRowCount = 40;

struct Palette {
  Image atlas = Image::Filled(kSize, kSize, {255, 0, 255, 255});
  std::map<std::string, IVec2, std::less<>> cells;
};

// The clamp lets a coordinate of exactly 1 count as the last cell, 63, instead of 64.
IVec2 CellAt(Vec2 point) { return glm::clamp(IVec2(point * float{kSize}), 0, kSize - 1); }

Color ReadColor(const DataLine& line) {
  const std::string& hex = line.Word(1);
  uint32_t rgb = 0;
  const char* end = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16).ptr;
  // Parsing stops at the first character that is no hex digit, so the end shows whether all six
  // were used.
  if (hex.size() != 6 || end != hex.data() + 6) line.Fail("a colour is six hexadecimal digits");
  return Color::Hex(rgb);
}

// Darker shades lean to blue, as painted shadows do.
Color Shade(Color color, int step) {
  // At most one of these loops runs. Step -2 multiplies red by 0.8 * 0.8 = 0.64 but blue by about
  // 0.71.
  for (int i = 0; i > step; --i) color = color * Color{0.80f, 0.80f, 0.84f, 1};
  for (int i = 0; i < step; ++i) color = Lerp(color * Color{1.08f, 1.08f, 1.06f, 1}, kWhite, 0.13f);
  return color;
}

Palette Load() {
  Palette palette;
  for (const DataLine& line : ReadDataLines(assets::Read(kFile), kFile)) {
    const int run = static_cast<int>(palette.cells.size());
    if (run == kRunsPerRow * kRowCount) line.Fail("the atlas is full");
    // Run 12 gets column 12 % 11 * 5 + 2 = 7 in row 4 + 1 = 5, and its shades fill columns 5 to 9.
    const IVec2 cell(run % kRunsPerRow * kRunLength + kShadeSteps, kFirstRow + run / kRunsPerRow);
    if (!palette.cells.emplace(line.words[0], cell).second) line.Fail("this colour is named twice");

    const Color color = ReadColor(line);
    for (int step = -kShadeSteps; step <= kShadeSteps; ++step) {
      palette.atlas.At(cell.x + step, cell.y) = Rgba8::From(Shade(color, step));
    }
    if (line.words.size() > 2) {
      // A pinned cell gets the plain colour for points given directly; the name still leads to the
      // run.
      const IVec2 pin = CellAt({line.Number(3), line.Number(4)});
      palette.atlas.At(pin.x, pin.y) = Rgba8::From(color);
    }
  }
  return palette;
}

const Palette& Loaded() {
  static const Palette palette = Load();
  return palette;
}

}  // namespace

std::optional<Vec2> FindPoint(std::string_view name) {
  int step = 0;
  // Signs add up, so '+-' cancels out, and beyond two steps the clamp below holds. A name in the
  // file must not end in either sign, or it can't be found.
  for (; name.ends_with('+') || name.ends_with('-'); name.remove_suffix(1)) step += name.back() == '+' ? 1 : -1;
  const auto found = Loaded().cells.find(name);
  if (found == Loaded().cells.end()) return std::nullopt;
  const IVec2 cell = found->second + IVec2(std::clamp(step, -kShadeSteps, kShadeSteps), 0);
  // The centre of the cell, so that sampling doesn't touch its neighbours: column 7 gives 7.5 /
  // 64.
  return (Vec2(cell) + 0.5f) / float{kSize};
}

Vec2 Point(std::string_view name) {
  if (const auto point = FindPoint(name)) return *point;
  throw ContentError(kFile, fmt::format("no colour is called '{}'", name));
}

Color Sample(Vec2 point) {
  const IVec2 cell = CellAt(point);
  return Atlas().At(cell.x, cell.y).ToColor();
}

const Image& Atlas() { return Loaded().atlas; }

}  // namespace hn::palette
