/*
 * Loads typed values from a JSON file once, at construction, and then works on the map in memory.
 * Edits set `_changed`, which decides whether Save writes at all.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

namespace hn {

Preferences::Preferences() : _file(App().DataDir() / "preferences.json") {
  const auto text = ReadFile(_file);
  // A file that cannot be read leaves the map empty without a warning.
  if (!text || Parse(*text)) return;
  // Parse may have stored some entries before it met the bad one.
  _values.clear();
  log::Warn("{} is damaged; it is set aside and the defaults are used", _file.string());
  std::error_code ignored;
  std::filesystem::rename(_file, _file.string() + ".damaged", ignored);
}

bool Preferences::Parse(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    // Tested first, since is_number holds for integers too. A float 2 is saved as 2.0 and so comes
    // back as a float.
    if (value.is_number_integer()) {
      _values[key] = value.get<int>();
    } else if (value.is_number()) {
      _values[key] = value.get<float>();
    } else if (value.is_string()) {
      _values[key] = value.get<std::string>();
    } else {
      return false;
    }
  }
  return true;
}

void Preferences::Set(std::string_view key, Value value) {
  // try_emplace copies `value`, which is still needed for the comparison.
  const auto [entry, added] = _values.try_emplace(std::string(key), value);
  _changed |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  _values.clear();
  _changed = true;
}

void Preferences::Save() {
  if (!_changed) return;
  auto json = nlohmann::json::object();
  for (const auto& entry : _values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // Stays set when the write fails, so the next Save tries again.
  _changed = !ReplaceFile(_file, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace hn
