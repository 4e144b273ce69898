#pragma once

#include <filesystem>
#include <string>

namespace hn {

class Application;

inline constexpr const char* kStartScene = "start";

/// Gives a new run the game's services and content. The caller then loads its first scene. An empty `cloudDir` keeps
/// the games service's folder inside the data folder.
void SetUpGame(Application& app, const std::filesystem::path& cloudDir);

}  // namespace hn
