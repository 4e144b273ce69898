#pragma once

#include "content/menu/pieces.h"

// A page of level buttons, with the warehouse's picture and the level panel at their right.
namespace hn::menu_kit {

/// The grid for `count` buttons.
Node AddLevelGrid(const Page& page, int count);
/// Named `name`, from which it takes its number.
Node AddLevelButton(Node grid, std::string name, Color color, int count);
/// A shut level has no number on it, so a button named by its number says it under the lock.
void NameWhenLocked(Node button);
/// The place of the picture above the panel.
Node AddLevelListPicture(Node stage);
void AddLevelPanel(Node stage, mainMenuManager& menu, LevelPanel& panel, std::function<void()> start);

}  // namespace hn::menu_kit
