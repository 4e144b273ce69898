/*
 * Keeps the lines of all model files by name and builds a model from them on request. Files are
 * only split at their headings when added; the assembler interprets the lines later and comes back
 * here for each model that is used.
 */
#include "engine/render/model/library.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/render/model/assembler.h"

namespace hn {

const ModelLibrary& ModelLibrary::OfAssets() {
  static const ModelLibrary library = [] {
    ModelLibrary all;
    for (const std::string& file : assets::List("models", ".model")) all.AddFile(assets::Read(file), file);
    return all;
  }();
  return library;
}

void ModelLibrary::AddFile(std::string_view text, std::string_view file) {
  std::vector<DataLine>* model = nullptr;
  for (DataLine& line : ReadDataLines(text, file)) {
    if (line.words[0] == "model" || line.words[0] == "piece") {
      // Always inserts, even under a name already taken, so that Lines can report the clash. The
      // pointer survives later insertions, as a multimap does not move its elements.
      model = &_models.emplace(line.Word(1), std::vector<DataLine>())->second;
    }
    if (!model) line.Fail("a file starts with 'model NAME'");
    model->push_back(std::move(line));
  }
}

std::vector<std::string> ModelLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, lines] : _models) {
    if (lines.front().words[0] == "model") names.push_back(name);
  }
  return names;
}

const std::vector<DataLine>& ModelLibrary::Lines(std::string_view name, const DataLine& asker) const {
  const auto [first, last] = _models.equal_range(name);
  if (first == last) asker.Fail(fmt::format("no model is called '{}'", name));
  if (const auto second = std::next(first); second != last) {
    const DataLine& other = first->second.front();
    // Equal names keep the order in which they were added, so the later heading gets the blame and
    // the message points to the earlier one.
    second->second.front().Fail(fmt::format("the name '{}' is taken by {}:{}", name, other.file, other.number));
  }
  return first->second;
}

Model ModelLibrary::Build(std::string_view request) const {
  // Phrasing the request as a 'use' line lets it take the same path as one inside a model,
  // parameters included.
  const auto lines = ReadDataLines(fmt::format("use {}", request), fmt::format("model \"{}\"", request));
  return ModelAssembler(*this).Assemble(lines.front());
}

}  // namespace hn
