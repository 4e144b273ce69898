#pragma once

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "menu/menu_screens.h"

namespace hn {

/// One place in the collection of safety posters.
struct Poster {
  Handle<Object> locked;
  Handle<Object> unlocked;
};

/// The safety posters that the player has found.
class PostersMenu {
public:
  struct View {
    std::vector<Poster> _posters;
    /// On the screen, and on the home screen's button.
    Handle<Label> _postersOwned_1;
    Handle<Label> _postersOwned_2;
    Handle<Object> _PostersExclamation;
    Handle<ScrollBar> _postersScrollBar;
  } view;

  explicit PostersMenu(MenuScreens& screens) : _screens(screens) {}

  void PostersScreen();
  void SetupPosterScreen() const;
  /// Every frame.
  void ScrollWithGamepad() const;

private:
  MenuScreens& _screens;
};

}  // namespace hn
