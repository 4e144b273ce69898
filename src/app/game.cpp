#include "app/game.h"

#include "content/content.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"

namespace hn {

void SetUpGame(Application& app, [[maybe_unused]] const std::filesystem::path& cloudDir) {
  app.Get<InputState>();
  app.Get<MousePicking>();
  RegisterContent(app);
}

}  // namespace hn
