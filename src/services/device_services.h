#pragma once

#include <filesystem>

namespace hn {

class Application;

/// Gives the run an on-device implementation of every service. Their screens (`IServiceScreens`) are provided apart.
/// An empty `cloudDir` keeps the games service's folder inside the data folder.
void ProvideDeviceServices(Application& app, const std::filesystem::path& cloudDir = {});

}  // namespace hn
