#include "content/content.h"

#include "engine/scene/application.h"

namespace hn {

void RegisterContent([[maybe_unused]] Application& app) {}

}  // namespace hn
