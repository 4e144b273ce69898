/*
 * Reads particle effects from their data file, one effect to a line, and hands them out by name.
 * ReadEffect walks the words after the name and looks each up in tables that map it to a shape or
 * to a member of the settings, which then takes the numbers that follow. A word that is no setting
 * must be a colour of the palette. Named reads the whole file on first use, so a mistake in any
 * line shows up then, whichever effect was asked for.
 */
#include <map>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/render/data_lines.h"
#include "engine/render/palette.h"
#include "engine/render/particle_system.h"

namespace hn {
namespace {

constexpr std::string_view kFile = "particles.txt";

template <class T>
const T* Lookup(const std::map<std::string_view, T>& table, std::string_view key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

ParticleSettings ReadEffect(const DataLine& line) {
  using Settings = ParticleSettings;
  using enum Settings::Shape;
  static const std::map<std::string_view, Settings::Shape> shapes{
      {"puff", Puff}, {"soft", Soft}, {"square", Square}, {"star", Star}};
  static const std::map<std::string_view, float Settings::*> numbers{
      {"rate", &Settings::rate},       {"growth", &Settings::growth}, {"spread", &Settings::spread},
      {"gravity", &Settings::gravity}, {"drag", &Settings::drag},     {"spin", &Settings::spin},
      {"alpha", &Settings::alpha}};
  static const std::map<std::string_view, Vec2 Settings::*> ranges{
      {"life", &Settings::life}, {"size", &Settings::size}, {"speed", &Settings::speed}};

  // Starts with no colours, so the effect has just those its line lists; other settings keep their
  // defaults unless named.
  Settings effect{.colors = {}};
  for (size_t next = 1; next < line.words.size();) {
    const std::string& word = line.words[next++];
    // Moves `next` on with each call, and the braces below evaluate from left to right, so a pair
    // is read in the order written.
    const auto number = [&] { return line.Number(next++); };
    if (const auto* shape = Lookup(shapes, word)) {
      effect.shape = *shape;
    } else if (const auto* field = Lookup(numbers, word)) {
      // Lookup returns a pointer to a table entry that is itself a pointer to member, hence the
      // two stars.
      effect.** field = number();
    } else if (const auto* range = Lookup(ranges, word)) {
      effect.** range = Vec2{number(), number()};
    } else if (word == "burst") {
      effect.burst = static_cast<int>(number());
    } else if (word == "area") {
      effect.area = Vec3{number(), number(), number()};
    } else if (word == "additive") {
      effect.additive = true;
    } else if (word == "waits") {
      effect.playsOnEnable = false;
    } else if (const auto point = palette::FindPoint(word)) {
      // Colours add up in the order written, while a repeated setting replaces the earlier one.
      // Shades such as 'red+' work here too.
      effect.colors.push_back(palette::Sample(*point));
    } else {
      line.Fail(fmt::format("'{}' is neither a colour nor a setting", word));
    }
  }
  return effect;
}

}  // namespace

const ParticleSettings& ParticleSettings::Named(std::string_view name) {
  static const auto effects = [] {
    std::map<std::string, ParticleSettings, std::less<>> all;
    // A second line with the same name replaces the first.
    for (const DataLine& line : ReadDataLines(assets::Read(kFile), kFile)) all[line.words[0]] = ReadEffect(line);
    return all;
  }();
  const auto found = effects.find(name);
  if (found == effects.end()) throw ContentError(kFile, fmt::format("no effect is called '{}'", name));
  // The map is never changed after loading, so callers may keep this reference.
  return found->second;
}

}  // namespace hn
