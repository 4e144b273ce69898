/*
 * Cuts a text into statements that remember their file and line, and reads their words with errors
 * that point back there.
 */
#include "content/world/format/statement.h"

#include "engine/core/content_error.h"
#include "engine/core/text.h"

namespace hn::world {

const std::string& Statement::Word(size_t index, std::string_view what) const {
  if (index >= words.size()) Fail("'{}' lacks its {}", Keyword(), what);
  return words[index];
}

float Statement::Number(size_t index, std::string_view what) const {
  const auto number = ParseFloat(Word(index, what));
  if (!number) Fail("the {} must be a number, not '{}'", what, words[index]);
  return *number;
}

std::vector<std::string> Statement::Rest(size_t index, std::string_view what) const {
  // Called for its check alone: without it, an index just past the end would give an empty list
  // instead of an error.
  Word(index, what);
  return {words.begin() + static_cast<std::ptrdiff_t>(index), words.end()};
}

void Statement::Throw(const std::string& reason) const { throw ContentError(file, line, reason); }

std::vector<Statement> SplitStatements(std::string_view text, const std::string& file) {
  std::vector<Statement> statements;
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    // Counts blank and comment lines too, so that errors name the line as an editor shows it.
    ++number;
    const std::vector<std::string_view> words = Words(line.substr(0, line.find("//")));
    // Keyword() reads the first word unchecked, so a statement without words must not get out.
    if (!words.empty()) statements.push_back({file, number, {words.begin(), words.end()}});
  }
  return statements;
}

// Cuts at the first separator: with `-`, `2-5` gives 2 and 5, while a leading minus would itself
// be the cut.
std::optional<std::pair<float, float>> ToPair(std::string_view word, char separator) {
  const size_t at = word.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const auto first = ParseFloat(word.substr(0, at));
  const auto second = ParseFloat(word.substr(at + 1));
  if (!first || !second) return std::nullopt;
  return std::pair(*first, *second);
}

}  // namespace hn::world
