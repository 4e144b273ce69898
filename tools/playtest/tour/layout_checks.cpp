/*
 * Collects layout and translation problems into Findings. CheckScreen walks the reachable widgets
 * of the current run and tests labels, buttons and pictures, then asks for covered controls,
 * controls beyond the gamepad and missing keys. CheckTable needs no screen: it compares a
 * language's table with the English one, key by key. Both add to the caller's sets, so a line
 * found twice is kept once.
 */
#include "playtest/tour/layout_checks.h"

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/scene/application.h"
#include "engine/ui/inspection.h"
#include "engine/ui/localization.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_system.h"

namespace hn {
namespace {

/// In pixels.
constexpr float kTolerance = 2;

/// Its name, after those of the two objects above it.
std::string ShortPath(const Object& object) {
  std::string path = object.Name();
  const Object* above = object.Parent();
  // Stops early at the root, so an object with one parent gives "Parent/Name" and one with none
  // just "Name".
  for (int i = 0; i < 2 && above; ++i, above = above->Parent()) path = above->Name() + '/' + path;
  return path;
}

/// Partly seen and partly not. What is wholly outside is parked there, and a list cuts its entries off on purpose.
bool IsCutOff(const Object& object, const Box& bounds, const Box& clip) {
  const Vec2 seen = bounds.Intersection(clip).Size();
  const Vec2 lost = bounds.Size() - seen;
  const ScrollView* view = object.GetInParents<ScrollView>();
  // In a scroll view only the loss across the scrolling direction counts. A 100 x 40 box of which
  // 100 x 30 is seen has lost 10 in height: cut off on a plain screen, but not in a vertical list,
  // where only the lost width of 0 is weighed.
  const float worst = !view ? std::max(lost.x, lost.y) : view->horizontal ? lost.y : lost.x;
  return seen.x > 0 && seen.y > 0 && worst > kTolerance;
}

void CheckLabel(const Label& label, const Placement& placement, const std::string& where, Findings& findings) {
  const TextLayout& layout = label.LayoutIn(placement.size);
  const std::string what = fmt::format("{}: {} \"{}\"", where, ShortPath(label.Owner()), label.PlainText());
  if (!layout.missing.empty()) findings["missing_glyphs"].insert(fmt::format("{} lacks {}", what, layout.missing));
  if (layout.overflows) findings["overflows"].insert(fmt::format("{} shrinks to {:.0f}", what, layout.fontSize));
  // The box of the text itself, not of the label, so empty space that hangs over the edge is not
  // reported. With a width of 200, an extent of 120 and an align of 1, the centre lies at 40 and
  // the text ends at 100, flush with the right edge.
  const Box text = Box::Around(label.align * (placement.size - layout.extent) * 0.5f, layout.extent);
  if (IsCutOff(label.Owner(), placement.toScreen.Apply(text), placement.clip)) {
    findings["overflows"].insert(what + " is cut off");
  }
}

/// The placeholders and the markup, which a translation must keep.
std::multiset<std::string_view> Marks(std::string_view text) {
  // A multiset ignores the order, which a translation may change, but not the number: "{0}
  // [b]x[/b]" gives "{0}", "[b]" and "[/b]". The views point into `text`, which must outlive them.
  std::multiset<std::string_view> marks;
  for (size_t at = text.find_first_of("{["); at != text.npos; at = text.find_first_of("{[", at + 1)) {
    marks.insert(text.substr(at, text.find_first_of("}]", at) - at + 1));
  }
  return marks;
}

TextTable ReadTable(std::string_view code) {
  const std::string name = fmt::format("text/{}.txt", code);
  return ParseTextTable(assets::Read(name), name);
}

}  // namespace

void CheckScreen(const std::string& where, Findings& findings) {
  const std::vector<PlacedWidget> widgets = Ui().PlaceAll();
  for (const auto& [widget, placement] : Reachable(widgets)) {
    if (placement.alpha <= 0) continue;
    const Object& object = widget->Owner();
    if (const auto* label = dynamic_cast<const Label*>(widget)) CheckLabel(*label, placement, where, findings);
    if (object.Get<Button>() && IsCutOff(object, placement.Bounds(), placement.clip)) {
      findings["overflows"].insert(fmt::format("{}: {} is cut off", where, ShortPath(object)));
    }
    const auto* sprite = dynamic_cast<const Sprite*>(widget);
    if (sprite && !sprite->picture.Exists()) {
      // Filed without `where`, so a picture missing on several screens makes a single line.
      findings["missing_glyphs"].insert(fmt::format("no picture {}{}", sprite->picture.icon, sprite->picture.file));
    }
  }
  // The forks camera's frame takes no touches, but its picture hides whatever lies under it.
  constexpr std::array<std::string_view, 1> kWindows{"MirrorOverlay"};
  for (const auto& [control, cover] : CoveredControls(kWindows)) {
    findings["overlaps"].insert(
        fmt::format("{}: {} lies under {}", where, ShortPath(control->Owner()), ShortPath(*cover)));
  }
  for (const Control* control : ControlsBeyondGamepad()) {
    findings["unreachable"].insert(fmt::format("{}: {}", where, ShortPath(control->Owner())));
  }
  for (const std::string& key : App().Get<Localization>().MissingKeys()) findings["missing_keys"].insert(key);
}

// The try spans the whole function: a ContentError, such as from reading a table, becomes a
// finding, and what was found before it stays. Other exceptions reach the caller.
void CheckTable(int language, Findings& findings) try {
  const std::string_view code = kLanguages.at(language).code;
  const TextTable table = ReadTable(code);
  Fonts fonts;
  // The English keys lead, so a key that only the other language has goes unnoticed.
  for (const auto& [key, english] : ReadTable("en")) {
    const auto own = table.find(key);
    if (own == table.end()) {
      findings["missing_keys"].insert(fmt::format("{}:{}", code, key));
      continue;
    }
    if (Marks(own->second) != Marks(english)) {
      findings["faults"].insert(fmt::format("{}:{} has other placeholders or markup than in English", code, key));
    }
    if (const std::string missing = ShapeText(fonts, own->second, {}, code).missing; !missing.empty()) {
      findings["missing_glyphs"].insert(fmt::format("{}:{} lacks {}", code, key, missing));
    }
  }
} catch (const ContentError& error) {
  findings["faults"].insert(error.what());
}

}  // namespace hn
