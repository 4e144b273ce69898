#include "content/content.h"

#include "content/forklift/forklift_template.h"
#include "content/world/world.h"
#include "engine/scene/application.h"

namespace hn {

void RegisterContent(Application& app) {
  RegisterForklifts(app);
  world::RegisterWorld(app);
}

}  // namespace hn
