#pragma once

#include <functional>

#include "menu/menu_counters.h"
#include "menu/prompts/announcements.h"
#include "menu/prompts/introduction.h"
#include "menu/prompts/questions.h"

namespace hn {

/// From the loading screen to the first thing that the player sees: the tutorial, the introduction, or a screen.
class MenuStartup {
public:
  struct View {
    /// One of them shows on the loading screen.
    Objects _boxesContainer;
    Handle<Label> SyncingLabelOnLoadingScreen;
  } view;

  struct Neighbours {
    LevelLauncher& launcher;
    MenuNavigation& navigation;
    MenuCounters& counters;
    MenuMusic& music;
    Introduction& introduction;
    GuideQuestions& questions;
    Announcements& announcements;
    std::function<void()> refreshAll;
  };

  MenuStartup(MenuContext& menu, Neighbours neighbours) : _menu(menu), _with(std::move(neighbours)) {}

  void ShowLoadingScreenAtCreation();

  /// Waits for the launch's cloud synchronisation, eight seconds at most, and goes on with the save that is then
  /// loaded.
  Routine ResolveAdroidStartupFlow();
  void StartNormalMenuFlow();

  /// Books the reminder that a new player gets an hour later.
  void SendPalletNotification() const;

private:
  Routine WaitForCloud();

  MenuContext& _menu;
  Neighbours _with;
};

}  // namespace hn
