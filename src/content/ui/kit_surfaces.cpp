/*
 * Builds the visible pieces that the other kit parts are made of: coloured shapes, pictures, icons
 * and texts. Nearly everything passes through Surface, which adds a sprite, tints it and stretches
 * it over the parent; callers then chain Size or Fill to place it. Image is a Surface with a
 * picture, and Icon an Image from the icon set. Text stands apart with a Label, and treats its
 * words as a key or as literal text.
 */
#include "content/ui/kit.h"

namespace hn::kit {

// Marks the words as literal, so Text passes them to SetText instead of SetKey. Use it for numbers
// and symbols.
Words Raw(std::string text) {
  Words words(std::move(text));
  words.isKey = false;
  return words;
}

Node Surface(Node parent, std::string name, Color color, Shape shape) {
  Object& object = parent->AddChild(std::move(name));
  object.Add<Sprite>().shape = shape;
  return Node(object).Tint(color).Fill();
}

Node Plate(Node parent, std::string name) {
  Node plate = Surface(parent, std::move(name), theme::kPanel, theme::kPanelShape);
  plate.Get<Widget>().touchable = true;
  return plate;
}

Node Card(Node parent, std::string name, Color color) {
  return Surface(parent, std::move(name), color, theme::kCardShape);
}

Node Well(Node parent, std::string name) { return Surface(parent, std::move(name), theme::kWell, theme::kWellShape); }

Node Glass(Node parent, std::string name) { return Surface(parent, std::move(name), theme::kGlass, theme::kPillShape); }

// Frames the parent from 4 outside its edges. The corner radius grows by the same 4 to stay
// parallel: a parent with radius 20 gets a frame with 24. A parent without a sprite is treated as
// a card.
Node Highlight(Node parent, std::string name, Color color) {
  constexpr float kWidth = 8;
  // Asks the object itself, because Node's own Get would search the children and throw when
  // nothing is found.
  const Sprite* framed = parent->Get<Sprite>();
  const float radius = (framed ? framed->shape : theme::kCardShape).radius + kWidth / 2;
  return Surface(parent, std::move(name), kClear, {.radius = radius}).Border(color, kWidth).Fill(-kWidth / 2);
}

Node Glow(Node parent, Color color, float size) {
  return Surface(parent, "Glow", color, {.radius = theme::kRound, .blur = size / 4}).Size(size);
}

Node Rays(Node parent, Color color, float size) {
  return Image(parent, "Rays", Picture::File("art/hud/rays.png")).Tint(color).Size(size).Spin(24);
}

Node HazardBand(Node parent, float height) {
  Node band = Image(parent, "HazardBand", Picture::File("art/ui/hazard.png"), Sprite::Fit::kTiled);
  return band.Size(0, height).FillX();
}

Node Text(Node parent, Words words, TextStyle style) {
  Object& object = parent->AddChild("Text");
  auto& label = object.Add<Label>();
  label.style = style;
  if (words.isKey) {
    label.SetKey(std::move(words.text));
  } else {
    label.SetText(std::move(words.text));
  }
  // A starting box for callers that set none; a text of size 50 gets 600 by 70.
  return Node(object).Size(600, style.size * 1.4f);
}

Node Icon(Node parent, std::string icon, float size, Color color) {
  return Image(parent, "Icon", Picture::Icon(std::move(icon))).Tint(color).Size(size);
}

Node Image(Node parent, std::string name, Picture picture, Sprite::Fit fit) {
  // White leaves the picture's own colours unchanged until a caller tints it.
  Node image = Surface(parent, std::move(name), kWhite);
  auto& sprite = image.Get<Sprite>();
  sprite.picture = std::move(picture);
  sprite.fit = fit;
  sprite.needsPicture = true;
  return image;
}

Node IconText(Node parent, Picture icon, Words words, TextStyle style, float maxWidth) {
  Node row = Row(parent, "IconText", style.size * 0.3f);
  Image(row, "Icon", std::move(icon)).Size(style.size * 1.35f);
  // Size sets the limit and Snug shrinks the label within it, so short words leave no empty space
  // in the row.
  Text(row, std::move(words), style).Size(maxWidth, style.size * 1.4f).Snug();
  return row;
}

namespace art {

// Callers take these pictures by function, so a moved file is a change to one line here.
Picture Cash() { return Picture::File("art/ui/cash.png"); }
Picture Letters() { return Picture::File("art/ui/letters.png"); }
Picture Experience() { return Picture::File("art/ui/experience.png"); }
Picture SmallToken() { return Picture::File("art/ui/small_token.png"); }
Picture BigToken() { return Picture::File("art/ui/big_token.png"); }
Picture GoldStar() { return Picture::File("art/hud/star_career.png"); }
Picture GreyStar() { return Picture::File("art/hud/star_empty.png"); }

}  // namespace art
}  // namespace hn::kit
