#pragma once

#include <functional>
#include <string>

#include "content/ui/node.h"
#include "content/ui/theme.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"

/// The builders that every screen is made of. Each adds an object to `parent`, centred, on top of its earlier
/// siblings. Lay out for 1920 x 1080 and anchor to the edges: 4:3 adds height, and 21:9 adds width.
///
///     kit::Node screen = kit::Screen(root, "Settings");
///     kit::Header(screen, "SettingsLabel", "Button_BackToHome").back.OnClick([&menu] { menu.Home(); });
///     kit::Node rows = kit::Column(kit::Body(screen), "Rows");
///     kit::StepperParts music = kit::StepperRow(rows, "Music", "MusicLabel", "music-note");
///     kit::MainButton(screen, "Button_Play", "PlayLabel", "play").At(kBottomRight, -40, 40).OnClick(...);
namespace hn::kit {

/// What a label says: a localisation key, or `Raw("180°")` for a text that stands as it is. "" says nothing.
struct Words {
  Words(const char* key) : text(key) {}
  Words(std::string key) : text(std::move(key)) {}

  std::string text;
  bool isKey = true;
};
Words Raw(std::string text);

// Structure.

/// Makes `object` the top of a UI. The menu and the HUD are at depth 0, the services' screens above them.
Node Root(Node object, int depth = 0);
/// Draws nothing and spans its parent until it is given a size. Its alpha fades all in it.
Node Group(Node parent, std::string name);
/// A group that spans its parent, laid out across the design's 1920 units: on a narrower screen, such as a tablet's
/// of 3:2 that keeps its height, all of it shows smaller.
void KeepDesignWidth(Node group);
/// A whole page with the game's backdrop. Shown, it shuts off all that was built before it.
Node Screen(Node parent, std::string name);
/// The backdrop alone.
Node Backdrop(Node parent);
/// A layer that dims and shuts off all that was built before it.
Node Modal(Node parent, std::string name, Color scrim = theme::kScrim);
/// What is left of a screen below its header and inside the margins.
Node Body(Node screen);

struct HeaderParts {
  Node root;
  Node back;  ///< Also answers Escape and the gamepad's cancel button.
  Node title;
};
/// A back button and a title at the top left. The right half stays free for chips and tabs.
HeaderParts Header(Node screen, Words title, std::string backButtonName);

struct PopupParts {
  Node root;     ///< The modal layer, built hidden: show and hide this one.
  Node window;   ///< Pops in.
  Node title;    ///< On a ribbon across the window's top edge.
  Node body;     ///< The window between the title and the buttons.
  Node buttons;  ///< A row along the bottom.
};
PopupParts Popup(Node parent, std::string name, Words title, Vec2 size = {1100, 640}, Color accent = theme::kYellow);
/// The window of a pop-up alone, shown, and its own `root`.
PopupParts TitledWindow(Node parent, std::string name, Words title, Vec2 size, Color accent = theme::kYellow);
/// A red cross on the top right corner of a window; it also answers Escape and the cancel button.
Node CloseButton(Node window, std::string name);

// Arrangement. Each is as large as what is in it, and follows children that are shown and hidden.

Node Row(Node parent, std::string name, float gap = theme::kGap);
Node Column(Node parent, std::string name, float gap = theme::kGap);
Node Tiles(Node parent, std::string name, int columns, float gap = theme::kGap);

struct ListParts {
  Node view;   ///< The ScrollView; it spans the parent until it is given a size.
  Node items;  ///< Its first child, a Grid: add the entries to this.
  Node bar;    ///< The ScrollBar, a sibling of `items`.
};
ListParts VerticalList(Node parent, std::string name, int columns = 1, float gap = theme::kGap);
/// In one row; for more, set the columns of its Grid.
ListParts HorizontalList(Node parent, std::string name, float gap = theme::kGap);

// Surfaces.

/// Any rectangle; it spans its parent until it is given a size, as all surfaces do.
Node Surface(Node parent, std::string name, Color color, Shape shape = {});
/// A large charcoal panel with a soft shadow.
Node Plate(Node parent, std::string name);
/// A raised card, on a plate or on the backdrop.
Node Card(Node parent, std::string name, Color color = theme::kCard);
/// A dark hollow in a plate or a card.
Node Well(Node parent, std::string name);
/// A see-through pill, for what floats over the 3D scene.
Node Glass(Node parent, std::string name);
/// A yellow frame around the parent: the look of what is selected.
Node Highlight(Node parent, std::string name, Color color = theme::kYellow);
/// A soft round light, and slowly turning rays: both go behind a reward.
Node Glow(Node parent, Color color, float size);
Node Rays(Node parent, Color color, float size);
/// A band of yellow and black warning stripes across the parent.
Node HazardBand(Node parent, float height = 20);

// Text and pictures.

/// A white label, one line high and 600 wide until it is given a size. It wraps and shrinks to fit.
Node Text(Node parent, Words words, TextStyle style = theme::kBody);
/// An icon of the Material Design Icons font, version 1.6 ("play", "lock", "settings", "trophy", "timer"...), or one
/// of ours from assets/art/icons/ ("forklift", "pallet").
Node Icon(Node parent, std::string icon, float size = 64, Color color = theme::kWhite);
/// In proportion within its parent, or within the size it is given. With a Radius its corners are rounded.
Node Image(Node parent, std::string name, Picture picture = {}, Sprite::Fit fit = Sprite::Fit::kContain);
/// An icon and a text side by side, as wide as both, the text `maxWidth` at most. Parts: "Icon", "Text".
Node IconText(Node parent, Picture icon, Words words, TextStyle style = theme::kStrong, float maxWidth = 400);

/// The full-colour pictures of the game's currencies and rewards.
namespace art {
Picture Cash();
Picture Letters();
Picture Experience();
Picture SmallToken();
Picture BigToken();
Picture GoldStar();
Picture GreyStar();
}  // namespace art

// Buttons. All give way under a press. Their parts are "Icon" and "Text"; either may be "".

/// Of any colour: kGreen to buy, kRed for danger, kPurple for an ad. 420 x 120 until it is given a size.
Node ColorButton(Node parent, std::string name, Words words, std::string icon, Color color);
/// Yellow: the one thing that the screen wants done. The focus starts on it.
Node MainButton(Node parent, std::string name, Words words, std::string icon = "");
Node SecondaryButton(Node parent, std::string name, Words words, std::string icon = "");
/// A square of 110.
Node IconButton(Node parent, std::string name, std::string icon, Color color = theme::kSlate);
/// A see-through disc over the 3D scene that lights up while it is held. It takes no focus.
Node HudButton(Node parent, std::string name, std::string icon, float size = 140);
/// An empty card to tap.
Node CardButton(Node parent, std::string name, Vec2 size, Color color = theme::kCard);
/// A button that draws nothing itself, for one whose looks are its children.
Node BareButton(Node parent, std::string name, Vec2 size);
/// The look of a ColorButton, spanning its parent, with no behaviour: one look of a BareButton.
Node ButtonFace(Node parent, std::string name, Words words, std::string icon, Color color);

// Readouts and inputs.

struct StepperParts {
  Node root;
  Node title;
  Node value;
  Node previous;  ///< Named NAME_Left.
  Node next;      ///< Named NAME_Right.
};
/// A setting: title, then a value between two arrows. 1200 x 120. With the focus, left and right click the arrows.
StepperParts StepperRow(Node parent, std::string name, Words title, std::string icon = "");
/// A row of star sprites, the first `earned` in gold. With `arched`, the middle one is larger and higher.
Node Stars(Node parent, float size, int earned = 0, int count = 3, bool arched = false);
/// A ProgressBar, 400 x 32.
Node Bar(Node parent, std::string name, Color color = theme::kGreen);
/// A Slider, 500 x 110.
Node SliderBar(Node parent, std::string name);
/// A pill with a picture and an amount, 280 x 76. Parts: "Icon", "Text".
Node Chip(Node parent, std::string name, Picture picture, Words words = Raw("0"));
/// A small coloured pill as wide as its word: "NEW", a rarity.
Node Tag(Node parent, Words words, Color color = theme::kRed);
/// A throbbing red "!" on the parent's top right corner.
Node Badge(Node parent, std::string name);
/// A green tick in a disc.
Node Tick(Node parent, std::string name, float size = 56);

/// A key cap ("W", "Esc", "↑") at the parent's bottom edge; it shows unless a gamepad or a touch screen is in use.
Node KeyHint(Node parent, std::string cap);
/// A gamepad control ("A", "B", "X", "Y", "LB", "RT", "LS", "Start"...), always shown: the caller decides when.
Node PadIcon(Node parent, std::string control, float size = 56);
/// The same at the parent's bottom right corner, shown only while a gamepad is in use.
Node PadHint(Node parent, std::string control);

}  // namespace hn::kit
