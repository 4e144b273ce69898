/*
 * Trims, splits and parses text without copying it. Words advances by means of Trim, and both
 * number parsers share one template that demands a full match, so a caller must trim a number
 * first.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace hn {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

template <class T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first unusable character, so "12px" ends early and is refused. from_chars
  // also accepts "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kSpace);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // The remainder counts even when empty: "a," gives "a" and "", and empty text gives one empty
  // piece.
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // The advance reads the word just pushed, so the body must push one on each pass.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    // For the last word the search gives npos, and substr then takes all that is left.
    words.push_back(text.substr(0, text.find_first_of(kSpace)));
  }
  return words;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace hn
