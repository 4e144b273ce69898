/*
 * Turns one word of a model line into text or a number. Text picks an entry of a '|' list by the
 * copy index and replaces $names; Number hands that text to Sum, a parser that eats its view from
 * the front, with one method for each level of precedence. Sum reports a mistake as NaN, on which
 * Number fails the line.
 */
#include "engine/render/model/scope.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/text.h"

namespace hn {
namespace {

bool StartsNumber(std::string_view text) { return text.find_first_of("0123456789.-+(") == 0; }

/// Works out a sum by recursive descent. A mistake gives NaN.
class Sum {
public:
  explicit Sum(std::string_view text) : _rest(text) {}

  float Result() {
    const float value = Comparison();
    // Text left over is a mistake too: '3px' parses as 3 and leaves 'px'.
    return _rest.empty() && !_broken ? value : NAN;
  }

private:
  bool Take(char sign) {
    if (!_rest.starts_with(sign)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  float Comparison() {
    const float left = Terms();
    if (Take('<')) return left < Terms();
    if (Take('>')) return left > Terms();
    if (Take('=')) return std::abs(left - Terms()) < 1e-5f;
    return left;
  }

  float Terms() {
    // The sign stays in place for Atom to take, so subtracting is adding a negative factor:
    // '5-2*3' is 5 + (-2 * 3) = -1.
    float value = Factors();
    while (_rest.starts_with('+') || _rest.starts_with('-')) value += Factors();
    return value;
  }

  float Factors() {
    for (float value = Atom();;) {
      if (Take('*')) {
        value *= Atom();
      } else if (Take('/')) {
        value /= Atom();
      } else if (Take('%')) {
        value = std::fmod(value, Atom());
      } else {
        return value;
      }
    }
  }

  float Atom() {
    if (Take('-')) return -Atom();
    if (Take('+')) return Atom();
    float value = 0;
    if (Take('(')) {
      value = Comparison();
      _broken |= !Take(')');
      return value;
    }
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
    _broken |= error != std::errc();
    _rest.remove_prefix(end - _rest.data());
    return value;
  }

  std::string_view _rest;
  bool _broken = false;
};

}  // namespace

std::string ModelScope::Text(std::string_view word, const DataLine& line) const {
  // The entry is chosen before names are replaced, so a '|' inside a parameter's value splits
  // nothing. Copy 4 of 'a|b|c' takes entry 4 % 3 = 1, 'b'.
  if (word.find('|') != word.npos) {
    const auto entries = Split(word, '|');
    word = entries[copy % entries.size()];
  }
  std::string text;
  for (size_t dollar; (dollar = word.find('$')) != word.npos;) {
    size_t end = dollar + 1;
    while (end < word.size() && (std::isalnum(static_cast<unsigned char>(word[end])) || word[end] == '_')) ++end;
    const std::string_view name = word.substr(dollar + 1, end - dollar - 1);
    const auto found = values.find(name);
    if (found == values.end() && name != "i") line.Fail(fmt::format("nothing is called '${}'", name));
    text.append(word.substr(0, dollar)).append(found == values.end() ? std::to_string(copy) : found->second);
    word.remove_prefix(end);
  }
  return text.append(word);
}

float ModelScope::Number(std::string_view word, const DataLine& line) const {
  // Sum only views the temporary string from Text, which lives to the end of this statement; a Sum
  // kept in a variable would dangle.
  const float value = Sum(Text(word, line)).Result();
  if (!std::isfinite(value)) line.Fail(fmt::format("'{}' is not a number", word));
  return value;
}

// Given 1+1 for a, this returns '2', so a later '$a*2' is 4; pasted in as text it would be 1+1*2 =
// 3.
std::string ModelScope::Value(std::string_view word, const DataLine& line) const {
  return IsNumber(word, line) ? fmt::format("{}", Number(word, line)) : Text(word, line);
}

bool ModelScope::IsNumber(std::string_view word, const DataLine& line) const {
  return StartsNumber(word) || StartsNumber(Text(word, line));
}

}  // namespace hn
