/*
 * Checks the way of a text from its source to its lines: table files, language lookup, markup, the
 * choice of glyphs, and wrapping into a room. The parts are tested alone, except for the last
 * test, which binds a label to a key in a running UI.
 */
#include <gmock/gmock.h>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_layout.h"
#include "ui_fixture.h"

namespace hn {
namespace {

// A [-] goes back to the colour before, so "c" is white again; one too many is dropped without a
// trace. [12345G] has six characters, but G is no hex digit, so it stays text.
TEST(Markup, ColoursNestAndOtherBracketsStayText) {
  const std::vector<TextSpan> spans = ParseMarkup("[FFFFFF]a[FFCF30][s]b[/s][-]c[-][-] [$1,500] [12345G]");
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[1].color, Color::Hex(0xFFCF30));
  EXPECT_TRUE(spans[1].struck);
  EXPECT_EQ(spans[2].color, kWhite);
  EXPECT_FALSE(spans[2].struck);
  EXPECT_EQ(spans[3].color, std::nullopt);
  EXPECT_EQ(spans[3].text, " [$1,500] [12345G]");
}

TEST(TextLayout, WrapsThenShrinksAndNeverLeavesItsRoom) {
  struct Case {
    const char* text;
    const char* language;
    Vec2 room;
    int lines;
    bool shrunk;
    bool overflows;
  };
  Fonts fonts;
  // A long word has nowhere to break and must shrink, however high the room. Chinese wraps without
  // spaces: nine characters of 40 need 360 and get 210. The last text is still too large after
  // shrinking and says so, while its extent stays within the room.
  for (const Case& each : {Case{"Deliver the pallets", "en", {600, 50}, 1, false, false},
                           Case{"Deliver\nthe pallets", "en", {600, 100}, 2, false, false},
                           Case{"Доставте всі піддони", "uk", {260, 100}, 2, false, false},
                           Case{"Gabelstaplerführerschein", "de", {300, 200}, 1, true, false},
                           Case{"把托盘送到指定位置", "zh", {210, 100}, 2, false, false},
                           Case{"Far too long for this", "en", {100, 20}, 1, true, true}}) {
    SCOPED_TRACE(each.text);
    const TextLayout layout = LayOutText(ShapeText(fonts, each.text, {}, each.language), 40, each.room, kCentre);
    EXPECT_EQ(layout.lines, each.lines);
    EXPECT_EQ(layout.fontSize < 40, each.shrunk);
    EXPECT_EQ(layout.overflows, each.overflows);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(layout.extent, each.room)));
    EXPECT_EQ(layout.missing, "");
  }
}

TEST(TextLayout, FollowsTheLanguage) {
  Fonts fonts;
  const auto first = [&](const char* text, const char* language, TextStyle style = {}) {
    return ShapeText(fonts, text, style, language).glyphs.front().shape.index;
  };
  // Both languages share this code point but write it differently.
  EXPECT_NE(first("直", "ja"), first("直", "zh"));
  // A Turkish i keeps its dot as a capital.
  EXPECT_EQ(first("i", "tr", {.capitals = true}), first("İ", "tr"));
  EXPECT_FALSE(ShapeText(fonts, "完了。", {}, "ja").glyphs.back().mayStartLine);
  EXPECT_EQ(ShapeText(fonts, "aก", {}, "en").missing, "ก");
  EXPECT_TRUE(fonts.IconGlyph("star"));
  EXPECT_FALSE(fonts.IconGlyph("no-such-icon"));
}

TEST(TextTable, ReadsLinesAndNamesAMalformedOne) {
  // Only the first equals sign divides key from value; the written \n becomes a line break, and
  // the spaces and carriage return at the end go.
  EXPECT_EQ(ParseTextTable("# Note\r\n\nSum = a = b\\nc \r\n", "x"), (TextTable{{"Sum", "a = b\nc"}}));
  // The second line is at fault in each: no sign, an empty key, and a byte that never occurs in
  // UTF-8.
  for (const char* bad : {"A = a\nno sign", "A = a\n= a", "A = a\nB = \xFF"}) {
    EXPECT_THAT([&] { ParseTextTable(bad, "text/de.txt"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("text/de.txt:2:")));
  }
  // Filled-in text is not searched again, so the "{1}" put in for {0} stays. Numbers without a
  // value, names and a lone brace stay too.
  EXPECT_EQ(FillPlaceholders("{1}/{0} {2} {x} {", {"{1}", "b"}), "b/{1} {2} {x} {");
}

TEST_F(UiTest, ABoundLabelFollowsTheLanguageAndAMissingKeyIsLoggedOnce) {
  auto& localization = App().Get<Localization>();
  auto& label = Add<Label>(root, "Label");
  label.SetKey("NoSuchKey");
  const log::Capture log;
  EXPECT_EQ(label.Text(), "NoSuchKey");
  localization.SetLanguage("Deutsch");
  EXPECT_EQ(label.Text(), "NoSuchKey");
  EXPECT_THAT(localization.MissingKeys(), testing::ElementsAre("de:NoSuchKey", "en:NoSuchKey"));
  Localize("NoSuchKey");
  // The key was looked up three times but logged once for each language.
  EXPECT_EQ(log.Count("NoSuchKey"), 2);
  localization.SetLanguage("Klingon");
  // An unknown language falls back to the first.
  EXPECT_EQ(localization.LanguageIndex(), 0);
}

}  // namespace
}  // namespace hn
