#pragma once

#include "engine/scene/application.h"
#include "engine/ui/label.h"

namespace hn {

inline constexpr const char* kMainMenuScene = "mainMenu";

/// Lets the start scene be drawn once, and hands over to the menu.
class startSceneScript : public Component {
public:
  void OnFirstFrame() override { StartRoutine(LoadMenu()); }

private:
  static Routine LoadMenu() {
    co_await EndOfFrame();
    Scenes().Load(kMainMenuScene);
  }
};

struct splashScreen : Component {
  Handle<Label> versionLabel;
};

}  // namespace hn
