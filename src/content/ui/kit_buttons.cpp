/*
 * Builds the clickable parts of a screen in layers: a surface or an empty group gives the area,
 * Tappable turns it into a button, and a caption or an icon goes on top. The builders return the
 * node, so a caller can still chain another size or focus setting. Captions measure their parent
 * again on each late update, which is what lets a finished button be resized. Ink colours are
 * picked by theme::InkOn from the colour of the face.
 */
#include "content/ui/feedback.h"
#include "content/ui/kit.h"
#include "engine/ui/placement.h"

namespace hn::kit {
namespace {

constexpr float kIconSize = 60;
constexpr float kIconGap = 14;
constexpr float kPadding = 26;

/// Keeps the icon and the text of a button centred on its face, whatever size the button is given.
class Caption : public Grid {
public:
  // Null on a button built without an icon. An inactive icon counts as absent too, and its width
  // goes to the text.
  Handle<Widget> icon;
  Handle<Label> text;

  void OnEnable() override {
    FitText();
    Grid::OnEnable();
  }
  void OnLateUpdate() override {
    FitText();
    Grid::OnLateUpdate();
  }

private:
  void FitText() {
    // The handle is still null between Add<Caption>() and the assignment at the end of ButtonFace.
    if (!text) return;
    const Vec2 face = SizeOf(*Owner().Parent()) - Vec2(2 * kPadding, 2 * theme::kButtonShape.lip + 6);
    const bool hasIcon = icon && icon->Owner().IsActive();
    // The label is Snug, so this width is a ceiling, not the width it takes. On a face 400 wide
    // the padding leaves 400 - 52 = 348; an icon of 60 and a gap of 14 bring that down to 274.
    text->size = {face.x - (hasIcon ? icon->size.x + gap.x : 0), face.y};
    gap.x = text->Text().empty() ? 0 : kIconGap;
  }
};

Node Tappable(Node node) {
  AddPressScale(*node);
  node->Add<Button>();
  return node;
}

Node IconOn(Node parent, std::string icon, float size, Color face) {
  const Color ink = theme::InkOn(face);
  Node node = Icon(parent, std::move(icon), size, ink);
  if (ink == kWhite) node.Get<Sprite>().shape.shadow = 3;
  return node;
}

}  // namespace

// Makes the look of a button without a Button on it, so that StepperRow can lay it inside a larger
// touch area. ColorButton adds the press behaviour.
Node ButtonFace(Node parent, std::string name, Words words, std::string icon, Color color) {
  Node face = Surface(parent, std::move(name), color, theme::kButtonShape);
  Node row = face->AddChild("Caption");
  auto& caption = row->Add<Caption>();
  row.At(0, theme::kButtonShape.lip / 2);
  if (!icon.empty()) caption.icon = IconOn(row, std::move(icon), kIconSize, color);
  caption.text = Text(row, std::move(words), theme::kButtonText).Tint(theme::InkOn(color)).Snug();
  return face;
}

Node ColorButton(Node parent, std::string name, Words words, std::string icon, Color color) {
  Node face = ButtonFace(parent, std::move(name), std::move(words), std::move(icon), color);
  // Surface leaves the face stretched over its parent; Size drops that stretch and sets the
  // default measures.
  return Tappable(face).Size(theme::kButtonSize.x, theme::kButtonSize.y);
}

Node MainButton(Node parent, std::string name, Words words, std::string icon) {
  return ColorButton(parent, std::move(name), std::move(words), std::move(icon), theme::kYellow).FocusFirst(1);
}

Node SecondaryButton(Node parent, std::string name, Words words, std::string icon) {
  return ColorButton(parent, std::move(name), std::move(words), std::move(icon), theme::kSlate);
}

Node IconButton(Node parent, std::string name, std::string icon, Color color) {
  Node button = Tappable(Surface(parent, std::move(name), color, theme::kButtonShape)).Size(theme::kTouch);
  IconOn(button, std::move(icon), 66, color).At(0, theme::kButtonShape.lip / 2);
  return button;
}

Node HudButton(Node parent, std::string name, std::string icon, float size) {
  Node button = Tappable(Glass(parent, std::move(name))).Size(size).Border(kWhite.WithAlpha(0.55f), 4).NoFocus();
  // Get throws if the component is missing, so this must follow Tappable.
  button.Get<ButtonPressScale>().heldColor = theme::kOrange.WithAlpha(0.92f);
  if (!icon.empty()) Icon(button, std::move(icon), size * 0.58f);
  return button;
}

Node CardButton(Node parent, std::string name, Vec2 size, Color color) {
  return Tappable(Card(parent, std::move(name), color)).Size(size.x, size.y);
}

Node BareButton(Node parent, std::string name, Vec2 size) {
  return Tappable(Group(parent, std::move(name))).Size(size.x, size.y);
}

StepperParts StepperRow(Node parent, std::string name, Words title, std::string icon) {
  constexpr float kValueWidth = 320;
  constexpr float kChooserWidth = kValueWidth + 2 * theme::kTouch;
  // The name is copied, not moved, because the arrows below still build their own names from it.
  Node root = Card(parent, name).Size(1200, 120);
  // The icon covers 32 to 92 from the left edge, so a title beside it starts 24 further on.
  const float titleLeft = icon.empty() ? 36 : 116;
  if (!icon.empty()) Icon(root, std::move(icon), kIconSize, theme::kYellow).At(kLeft, 32, 4);
  Node text = Text(root, std::move(title), theme::kStrong).Named("Title").Align(kLeft);
  // The chooser stands 12 in from the right edge, so a right margin of its width plus 32 keeps the
  // title 20 clear of it.
  text.Fill(titleLeft, 8, kChooserWidth + 32, 16);

  Node chooser = Well(root, "Chooser").Size(kChooserWidth, 92).At(kRight, -12, 4);
  Node value = Text(chooser, "", theme::kStrong).Named("Value").Size(kValueWidth - 8, 84).Tint(theme::kYellow);
  const auto arrow = [&](const char* suffix, const char* glyph, Vec2 side) {
    Node button = BareButton(chooser, name + suffix, Vec2(theme::kTouch)).At(side);
    // The visible face is inset by 6 at the sides and 15 above and below, while the whole kTouch
    // square takes the press.
    ButtonFace(button, "Face", "", glyph, theme::kSlate).Fill(6, 15, 6, 15).Radius(20);
    button.Get<Button>().focusable = false;
    return button;
  };
  // Braces evaluate from left to right, so the left arrow is created before the right one.
  const StepperParts parts{root, text, value, arrow("_Left", "chevron-left", kLeft),
                           arrow("_Right", "chevron-right", kRight)};
  auto& stepper = root->Add<Stepper>();
  stepper.previous = parts.previous;
  stepper.next = parts.next;
  return parts;
}

}  // namespace hn::kit
