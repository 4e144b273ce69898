#pragma once

#include "engine/scene/application.h"

namespace hn {

/// Registers "Ingame_UI", and the scene that tells of a level that could not be loaded.
void RegisterHud(Application& app);

}  // namespace hn
