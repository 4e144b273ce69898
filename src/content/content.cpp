/*
 * Hands the application its service screens and tile pictures, then lets forklifts, HUD, menu and
 * world register themselves.
 */
#include "content/content.h"

#include "content/figures/tile_pictures.h"
#include "content/forklift/forklift_template.h"
#include "content/hud/hud_scene.h"
#include "content/menu/menu_scene.h"
#include "content/services/service_screens.h"
#include "content/world/world.h"
#include "engine/scene/application.h"

namespace hn {

void RegisterContent(Application& app) {
  app.Provide<IServiceScreens>(std::make_unique<ServiceScreens>());
  // TilePictures() finds its library through App(), so the application must exist by now.
  UISprites::Init(TilePictures());
  RegisterForklifts(app);
  RegisterHud(app);
  RegisterMenu(app);
  world::RegisterWorld(app);
}

}  // namespace hn
