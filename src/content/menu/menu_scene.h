#pragma once

namespace hn {

class Application;

/// The scenes "start" and "mainMenu".
void RegisterMenu(Application& app);

}  // namespace hn
