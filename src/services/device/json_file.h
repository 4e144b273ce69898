#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace hn {

/// The object in a file; an empty one if the file is missing or holds anything else.
nlohmann::json ReadJsonObject(const std::filesystem::path& path);

/// `value` on one line. Bytes that are not UTF-8 are replaced.
std::string JsonLine(const nlohmann::json& value);

/// The member of that name and type; 0 or empty if `object` has none.
std::int64_t JsonInt(const nlohmann::json& object, const std::string& name);
std::string JsonText(const nlohmann::json& object, const std::string& name);

}  // namespace hn
