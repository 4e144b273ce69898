/*
 * Builds the small parts that show a state: stars, bars, chips, tags, badges and the hints for
 * keys and gamepad buttons. Tags and hints share Cap, which puts a word on a plate that derives
 * its width from that word. The bar and the slider pair sprites with an engine component, which
 * gets its colours or part handles here. Values are not tracked in this code: a caller keeps the
 * returned node and changes it.
 */
#include <map>

#include "content/ui/feedback.h"
#include "content/ui/kit.h"

namespace hn::kit {
namespace {

constexpr Shape kBeadShape{.radius = theme::kRound, .shade = 0.18f, .rim = 0.35f, .shadow = 8};

/// A sprite as wide as the word on it, and at least square.
class WordPlate : public Sprite {
public:
  Handle<Label> word;

  // The height sets the minimum and the side room. At height 44 a word 60 wide gives 60 + 24.64 =
  // 84.64, while one 10 wide would give 34.64 and is raised to 44. A missing word counts as width
  // 0.
  Vec2 PreferredSize() const override {
    return {std::max(size.y, (word ? word->PreferredSize().x : 0) + size.y * 0.56f), size.y};
  }
};

// Adds a WordPlate itself because Surface would add a plain Sprite, which does not widen with the
// word.
Node Cap(Node parent, std::string name, Words words, Color color, Shape shape, float height) {
  Node cap = parent->AddChild(std::move(name));
  auto& plate = cap->Add<WordPlate>();
  plate.shape = shape;
  Node text = Text(cap, std::move(words), theme::kButtonText).FontSize(height * 0.56f).Tint(theme::InkOn(color));
  text.Get<Label>().style.shadow = 0;
  // Eight times the height is the ceiling for the word; Snug shrinks the label to the text within
  // it.
  plate.word = text.Size(height * 8, height - shape.lip).Snug().At(0, shape.lip / 2);
  return cap.Size(height).Tint(color);
}

}  // namespace

// An `earned` above `count` gives all gold stars, and one of zero or less gives all grey.
Node Stars(Node parent, float size, int earned, int count, bool arched) {
  Node row = Row(parent, "Stars", size * 0.04f).Align(kBottom);
  for (int i = 0; i < count; ++i) {
    Node star = Image(row, "Star" + std::to_string(i + 1), i < earned ? art::GoldStar() : art::GreyStar()).Size(size);
    // Twice the distance from the middle, which keeps it whole for even counts. Three stars give
    // -2, 0, 2 and so turn by 12, 0 and -12 degrees; four give -3, -1, 1, 3, and none is enlarged.
    const int fromMiddle = 2 * i + 1 - count;
    if (arched && fromMiddle == 0) star.Size(size * 1.3f, size * 1.55f);
    if (arched) star.Rotate(static_cast<float>(-6 * fromMiddle));
  }
  return row;
}

Node Bar(Node parent, std::string name, Color color) {
  Object& object = parent->AddChild(std::move(name));
  auto& bar = object.Add<ProgressBar>();
  bar.shape.radius = theme::kRound;
  bar.barColor = color;
  return Node(object).Tint(theme::kInk.WithAlpha(0.85f)).Size(400, 32);
}

Node SliderBar(Node parent, std::string name) {
  Node root = Group(parent, std::move(name)).Size(500, theme::kTouch);
  // Size clears both stretches, so FillX has to come after it. The fill below is 20 high in a
  // track of 28 and has side margins of 4, which leaves an even edge of 4 all round.
  Surface(root, "Track", theme::kInk, {.radius = theme::kRound}).Size(0, 28).FillX();
  Node filled =
      Surface(root, "Filled", theme::kYellow, {.radius = theme::kRound, .shade = 0.2f}).Size(0, 20).FillX(4, 4);
  Node thumb = Surface(root, "Thumb", kWhite, kBeadShape).Size(60);
  auto& slider = root->Add<Slider>();
  slider.filled = filled;
  slider.thumb = thumb;
  return root;
}

Node Chip(Node parent, std::string name, Picture picture, Words words) {
  Node chip = Glass(parent, std::move(name)).Size(280, 76);
  Image(chip, "Icon", std::move(picture)).Size(88).At(kLeft, -10, 0);
  // The icon reaches from -10 to 78, so the text starts 8 after it.
  Text(chip, std::move(words), theme::kHeading).FontSize(40).Fill(86, 6, 24, 6);
  return chip;
}

Node Tag(Node parent, Words words, Color color) { return Cap(parent, "Tag", std::move(words), color, kBeadShape, 44); }

Node Badge(Node parent, std::string name) {
  Node badge = Surface(parent, std::move(name), theme::kRed, kBeadShape).Size(52).Border(kWhite, 4);
  Text(badge, Raw("!"), theme::kButtonText).FontSize(34).Fill();
  // The centre lies 10 inside the corner both ways; with half a side of 26 the badge juts out by
  // 16.
  return badge.On(kTopRight, -10, -10).Throb(1.14f);
}

Node Tick(Node parent, std::string name, float size) {
  Node tick = Surface(parent, std::move(name), theme::kGreen, kBeadShape).Size(size).Border(kWhite, size / 14);
  Icon(tick, "check", size * 0.7f);
  return tick;
}

Node KeyHint(Node parent, std::string cap) {
  Node hint = Cap(parent, "KeyHint", Raw(std::move(cap)), theme::kKeyCap, {.radius = 10, .lip = 5, .shadow = 6}, 42);
  hint->Add<DeviceHint>(InputDevice::Keyboard);
  return hint.On(kBottom, 0, 0);
}

Node PadIcon(Node parent, std::string control, float size) {
  const std::map<std::string, Color> faces{
      {"A", theme::kGreen}, {"B", theme::kRed}, {"X", theme::kBlue}, {"Y", theme::kYellow}};
  const auto face = faces.find(control);
  // Must be read before `control` is moved into the cap. A control outside the four letters gets
  // the card colour.
  const Color color = face != faces.end() ? face->second : theme::kCard;
  return Cap(parent, "PadIcon", Raw(std::move(control)), color, kBeadShape, size).Border(kWhite, size / 16);
}

Node PadHint(Node parent, std::string control) {
  // Cap has already named the object "PadIcon"; the hint replaces that name.
  Node hint = PadIcon(parent, std::move(control), 48).Named("PadHint");
  hint->Add<DeviceHint>(InputDevice::Gamepad);
  return hint.On(kBottomRight, -8, 10);
}

}  // namespace hn::kit
