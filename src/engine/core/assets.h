#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// An asset's name is its path below assets/, or below baked/ for what the build makes: "art/logo.png",
// "fonts/Inter-Bold.otf".
namespace hn::assets {

/// The folder that holds assets/ and baked/.
const std::filesystem::path& Root();

std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);

/// The whole file. Throws `ContentError` when it cannot be read.
std::string Read(std::string_view name);

/// The names of the assets in and below `folder` that end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace hn::assets
