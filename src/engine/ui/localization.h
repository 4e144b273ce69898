#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/event.h"

namespace hn {

struct Language {
  std::string_view name;  ///< As the language calls itself.
  std::string_view code;  ///< Its table is assets/text/CODE.txt.
};

/// In the order of the language setting.
inline constexpr std::array<Language, 17> kLanguages{{
    {"English", "en"},
    {"Polski", "pl"},
    {"Français", "fr"},
    {"Deutsch", "de"},
    {"Português", "pt"},
    {"Русский", "ru"},
    {"Nederlands", "nl"},
    {"Italiano", "it"},
    {"Español", "es"},
    {"Română", "ro"},
    {"Magyar", "hu"},
    {"日本語", "ja"},
    {"简体中文", "zh"},
    {"Čeština", "cs"},
    {"Türkçe", "tr"},
    {"Bahasa Indonesia", "id"},
    {"Українська", "uk"},
}};

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads `Key = Text` lines; `#` starts a comment line and `\n` in a text breaks the line.
/// Throws ContentError, naming `fileName` and the line, for any other line and for invalid UTF-8.
TextTable ParseTextTable(std::string_view source, const std::string& fileName);

/// Replaces {0}, {1}... by the values. Any other brace is left as it stands.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// The run's language and its texts: `App().Get<Localization>()`.
class Localization {
public:
  Localization();

  /// Chooses by index into kLanguages, or by the language's own name. Anything unknown means English.
  void SetLanguage(int index);
  void SetLanguage(std::string_view name);
  int LanguageIndex() const { return _language; }
  const Language& CurrentLanguage() const { return kLanguages[static_cast<size_t>(_language)]; }

  /// The text of `key`. One that the language lacks is logged once and read in English; one that English
  /// lacks too reads as the key itself.
  std::string Get(std::string_view key);
  bool Has(std::string_view key) const { return _english.contains(key); }

  /// Every key that was asked for in vain, as "CODE:Key".
  const std::set<std::string>& MissingKeys() const { return _missing; }

  Event<> onLanguageChanged;

private:
  TextTable _english;
  TextTable _translated;
  std::set<std::string> _missing;
  int _language = 0;
};

/// The text of `key` in the run's language.
std::string Localize(std::string_view key);

/// The same, with its {0}, {1}... replaced by texts or whole numbers.
template <typename... Values>
std::string Localize(std::string_view key, const Values&... values) {
  const auto asText = []<typename T>(const T& value) {
    if constexpr (std::is_integral_v<T>) {
      return std::to_string(value);
    } else {
      return std::string(value);
    }
  };
  return FillPlaceholders(Localize(key), {asText(values)...});
}

}  // namespace hn
