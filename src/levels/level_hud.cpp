/*
 * Looks the HUD up anew on each call, without caching it.
 */
#include "levels/level_hud.h"

#include "engine/scene/application.h"

namespace hn {

LevelHud* LevelHud::Find() { return Scenes().FindComponent<LevelHud>("UI Root"); }

}  // namespace hn
