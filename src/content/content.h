#pragma once

namespace hn {

class Application;

/// Makes every scene and template of the game known to the run.
void RegisterContent(Application& app);

}  // namespace hn
