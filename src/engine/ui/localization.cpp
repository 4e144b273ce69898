/*
 * Reads tables of keys and texts and answers lookups in the current language. The English table is
 * loaded at construction and kept, because Get() falls back on it; a second table holds the chosen
 * language and is replaced on each change. An unreadable table does not end the run: its keys
 * simply count as missing.
 */
#include "engine/ui/localization.h"

#include <unicode/ustring.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

// With no room for output ICU only measures, and reports an overflow for any text that is not
// empty. So the test is for the invalid character alone, not for success.
bool IsUtf8(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8(nullptr, 0, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
  return status != U_INVALID_CHAR_FOUND;
}

std::string WithLineBreaks(std::string_view escaped) {
  std::string text;
  while (!escaped.empty()) {
    // A backslash before any other character stays in the text.
    const bool isBreak = escaped.starts_with("\\n");
    text += isBreak ? '\n' : escaped.front();
    escaped.remove_prefix(isBreak ? 2 : 1);
  }
  return text;
}

/// A table that cannot be read is reported and left empty.
TextTable LoadTable(const Language& language) {
  const std::string name = fmt::format("text/{}.txt", language.code);
  try {
    return ParseTextTable(assets::Read(name), name);
  } catch (const ContentError& error) {
    log::Error("[Localization] {}", error.what());
    return {};
  }
}

}  // namespace

TextTable ParseTextTable(std::string_view source, const std::string& fileName) {
  TextTable table;
  int number = 0;
  for (const std::string_view rawLine : Split(source, '\n')) {
    ++number;
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;
    // The first equals sign divides the line, so "A = 1 = 2" gives the key "A" the text "1 = 2".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) throw ContentError(fileName, number, "expected Key = Text");
    if (!IsUtf8(line)) throw ContentError(fileName, number, "the text is not UTF-8");
    // Of two lines with the same key the first one counts, as emplace does not overwrite.
    table.emplace(Trim(line.substr(0, equals)), WithLineBreaks(Trim(line.substr(equals + 1))));
  }
  return table;
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string text;
  while (!pattern.empty()) {
    const bool braced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
    // A character below '0' wraps to a huge index and fails the next test. With two values {1} is
    // filled in, while {2} is copied as it stands. Inserted values are not searched for braces
    // again.
    const auto index = braced ? static_cast<size_t>(pattern[1] - '0') : values.size();
    if (index < values.size()) {
      text += values.begin()[index];
      pattern.remove_prefix(3);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

Localization::Localization() : _english(LoadTable(kLanguages.front())) {}

void Localization::SetLanguage(int index) {
  if (index < 0 || index >= std::ssize(kLanguages)) index = 0;
  if (index == _language) return;
  _language = index;
  _translated = index == 0 ? TextTable() : LoadTable(CurrentLanguage());
  // Raised after index and table are in place, so listeners already read the new texts.
  onLanguageChanged();
}

void Localization::SetLanguage(std::string_view name) {
  // An unknown name gives the index 17, one past the end, which the other overload turns into 0.
  SetLanguage(static_cast<int>(std::ranges::find(kLanguages, name, &Language::name) - kLanguages.begin()));
}

std::string Localization::Get(std::string_view key) {
  const TextTable& table = _language == 0 ? _english : _translated;
  if (const auto own = table.find(key); own != table.end()) return own->second;
  // The insertion succeeds only the first time, which keeps a text that is read every frame from
  // flooding the log.
  if (_missing.insert(fmt::format("{}:{}", CurrentLanguage().code, key)).second) {
    log::Warn("[Localization] text/{}.txt lacks the key \"{}\"", CurrentLanguage().code, key);
  }
  const auto english = _english.find(key);
  return english != _english.end() ? english->second : std::string(key);
}

std::string Localize(std::string_view key) { return App().Get<Localization>().Get(key); }

}  // namespace hn
