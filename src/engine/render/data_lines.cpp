/*
 * Splits a text asset into lines of words and reads single words or numbers from them, with errors
 * that carry the file and line number.
 */
#include "engine/render/data_lines.h"

#include "engine/core/content_error.h"
#include "engine/core/text.h"

namespace hn {

void DataLine::Fail(std::string_view reason) const { throw ContentError(file, number, reason); }

const std::string& DataLine::Word(size_t index) const {
  // Needs at least one word to name; ReadDataLines returns no line without one.
  if (index >= words.size()) Fail(fmt::format("something is missing after '{}'", words.back()));
  return words[index];
}

float DataLine::Number(size_t index) const {
  const auto value = ParseFloat(Word(index));
  if (!value) Fail(fmt::format("'{}' is not a number", words[index]));
  return *value;
}

std::vector<DataLine> ReadDataLines(std::string_view text, std::string_view file) {
  std::vector<DataLine> lines;
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Counts blank and comment lines too, so that errors give the line's real place in the file.
    ++number;
    const auto words = Words(line.substr(0, line.find('#')));
    if (!words.empty()) lines.push_back({std::string(file), number, {words.begin(), words.end()}});
  }
  return lines;
}

}  // namespace hn
