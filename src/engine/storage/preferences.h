#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/system.h"

namespace hn {

/// Small values by key, kept in the data folder: `App().Get<Preferences>()`. Changes reach the disk on `Save`, and
/// when the application pauses or quits. A damaged file is set aside and the defaults are used.
class Preferences : public System {
public:
  Preferences();

  bool HasKey(std::string_view key) const { return _values.contains(key); }

  /// `fallback` when the key is missing or holds another type.
  int GetInt(std::string_view key, int fallback = 0) const { return GetOr(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return GetOr(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = "") const { return GetOr(key, fallback); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  void DeleteKey(std::string_view key);
  void DeleteAll();
  void Save();

private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T GetOr(std::string_view key, const T& fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Set(std::string_view key, Value value);
  bool Parse(const std::string& text);
  void OnPause(bool) override { Save(); }
  void OnQuit() override { Save(); }

  std::filesystem::path _file;
  std::map<std::string, Value, std::less<>> _values;
  bool _changed = false;
};

}  // namespace hn
