#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hn::world {

/// One line of a warehouse, level or catalogue file, split into words. It knows where it stands, so that whoever
/// finds a mistake in it can say so.
struct Statement {
  std::string file;
  int line = 0;
  std::vector<std::string> words;

  const std::string& Keyword() const { return words.front(); }
  /// The word at `index`; fails when the line is too short. `what` names the missing word.
  const std::string& Word(size_t index, std::string_view what) const;
  float Number(size_t index, std::string_view what) const;
  /// The words from `index` on; fails when there is none.
  std::vector<std::string> Rest(size_t index, std::string_view what) const;

  /// Throws a `ContentError` for this line.
  template <typename... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) const {
    Throw(fmt::format(reason, std::forward<Args>(args)...));
  }

private:
  [[noreturn]] void Throw(const std::string& reason) const;
};

/// The lines of `text` that hold anything. A comment runs from `//` to the end of its line.
std::vector<Statement> SplitStatements(std::string_view text, const std::string& file);

/// The two numbers of a word such as "3,4" or "2-5".
std::optional<std::pair<float, float>> ToPair(std::string_view word, char separator);

/// A word of a file and what it stands for.
template <typename T>
using Choice = std::pair<std::string_view, T>;

template <typename T, size_t N>
std::optional<T> FindNamed(const Choice<T> (&table)[N], std::string_view word) {
  for (const auto& [name, value] : table) {
    if (name == word) return value;
  }
  return std::nullopt;
}

/// Looks the word at `index` up in `table`; a mistake lists the words that would have done.
template <typename T, size_t N>
T ReadNamed(const Statement& statement, size_t index, std::string_view what, const Choice<T> (&table)[N]) {
  const std::string& word = statement.Word(index, what);
  if (const auto value = FindNamed(table, word)) return *value;
  std::string known;
  for (const auto& entry : table) known += fmt::format(" {}", entry.first);
  statement.Fail("unknown {} '{}'; choose from:{}", what, word, known);
}

}  // namespace hn::world
