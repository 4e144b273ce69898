#pragma once

#include "content/menu/menu_layout.h"

// What several of the menu's screens are made of.
namespace hn::menu_kit {

using kit::Node;

/// The room for a page's content at 16:9. Other shapes of screen have more around it.
inline constexpr Vec2 kStage{1840, 870};
/// Between a card's edge and the picture on it.
inline constexpr float kFrame = 8;

struct Page {
  Node screen;  ///< Built hidden.
  Node header;
  Node stage;
};
/// The stage in a screen's body, shrunk to fit where the screen is narrower than it.
Node AddStage(Node screen);
/// The back button's name says where it leads; see `MenuNavigation`.
Page AddPage(const MenuLayout& layout, std::string name, kit::Words title, std::string backButtonName);
/// Washes the page's backdrop with a colour.
Node AddWash(const Page& page, Color color);
/// A chip at the right of the header.
Node AddHeaderChip(const Page& page, Picture picture);

/// "1" to "10", or a season's scene.
Picture WarehousePicture(std::string_view warehouse);
Color WarehouseColor(int warehouse);
/// "training", "rodeo" and so on.
Picture ModePicture(std::string_view mode);
/// One of those two at the size of a card.
Picture Thumbnail(Picture picture);
/// Fills its parent, with round corners.
Node AddCover(Node parent, Picture picture);

/// The two looks of a lockable button, as its children 0 and 1. It starts locked.
struct Looks {
  Node open;
  Node locked;
};
Looks AddLooks(Node button, Color openColor);
/// Gives a button its widget, and a frame that shows while it is selected.
mainMenuButton& MakeSelectable(Node button);
Node AddButtonStars(Node parent, mainMenuButton& button, float size, Picture gold = kit::art::GoldStar());
/// A bar with its percentage, across its parent.
Node AddButtonProgress(Node parent, mainMenuButton& button);

Color DifficultyColor(Difficulty difficulty);
/// "Zen", "Easy", "Normal" or "Hard".
std::string DifficultyName(Difficulty difficulty);
std::string DifficultyDescriptionKey(Difficulty difficulty);
/// Stands for the challenges of a difficulty.
Picture ChallengeIcon(Difficulty difficulty, const std::string& icon = "trophy-variant");

struct Totals {
  struct Total {
    Node icon;
    Node count;
  };

  Node root;
  Total stars;
  Total easy;
  Total normal;
  Total hard;
};
/// A warehouse's stars and challenges, in four wells of that size.
Totals AddTotals(Node parent, Vec2 wellSize, int columns);

/// A padlock and the reason, in the start button's place. Built hidden.
Node AddLockedNote(Node parent, Vec2 size);

struct StartBar {
  Node root;
  Node offer;  ///< The description and the start button, over the request to choose a level. Built hidden.
  Node description;
};
inline constexpr float kStartBarHeight = 150;
/// At the bottom right of the stage.
StartBar AddStartBar(Node stage, float width, std::function<void()> start);

}  // namespace hn::menu_kit
