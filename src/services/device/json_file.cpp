/*
 * Helpers for the on-device stores that turn missing or malformed content into defaults instead of
 * exceptions.
 */
#include "services/device/json_file.h"

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace hn {

using nlohmann::json;

json ReadJsonObject(const std::filesystem::path& path) {
  // With exceptions off, a missing file, read as "", parses to a discarded value, which is no
  // object.
  json value = json::parse(ReadFile(path).value_or(""), nullptr, false);
  return value.is_object() ? value : json::object();
}

std::string JsonLine(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace) + '\n'; }

std::int64_t JsonInt(const json& object, const std::string& name) {
  const auto member = object.find(name);
  // Finding in a non-object gives end(), so that yields 0 too, as do 1.5 and "3".
  return member != object.end() && member->is_number_integer() ? member->get<std::int64_t>() : 0;
}

std::string JsonText(const json& object, const std::string& name) {
  const auto member = object.find(name);
  return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace hn
