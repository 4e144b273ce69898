#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hn {

/// A line of a text asset as words, without its comment.
struct DataLine {
  std::string file;
  int number = 0;
  std::vector<std::string> words;

  /// Throws a ContentError that names the line.
  [[noreturn]] void Fail(std::string_view reason) const;
  /// Both fail when the word is missing or is not what was asked for.
  const std::string& Word(size_t index) const;
  float Number(size_t index) const;
};

/// The lines that hold anything. A comment runs from '#' to the end of its line.
std::vector<DataLine> ReadDataLines(std::string_view text, std::string_view file);

}  // namespace hn
