/*
 * Pins down how numbers, dates and clock times turn into text and back, both for cultures asked
 * for by name and for the one a TestRun is started with.
 */
#include "core/texts.h"

#include <climits>

#include "core/culture.h"
#include "core/rounding.h"
#include "support/test_run.h"

namespace hn {
namespace {

using namespace std::chrono;

TEST(Rounding, TiesGoToEvenAndEverythingSaturates) {
  // Halves go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Values beyond
  // int stop at its ends, and NAN gives 0.
  const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},        {2.5, 2},         {-2.5, -2},
                                          {2.51, 3}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
  EXPECT_EQ(FloorToInt(-0.1), -1);
  EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
}

TEST(Culture, WritesNumbersItsOwnWay) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"en_US", "1,234,567", "1234.3"}, {"C", "1,234,567", "1234.3"},     {"en_US_POSIX", "1,234,567", "1234.3"},
      {"de_DE", "1.234.567", "1234,3"}, {"hi_IN", "12,34,567", "1234.3"},
  };
  for (const auto& [name, number, decimal] : cases) {
    // Unlike RoundToInt, text rounds these halves up: 1234566.5 ends in 567 and 1234.25 becomes
    // 1234.3.
    EXPECT_EQ(Culture(name).Number(1234566.5), number) << name;
    EXPECT_EQ(Culture(name).Decimal(1234.25, 1), decimal) << name;
  }
}

TEST(Culture, ReadsItsOwnDateTimesAndNothingElse) {
  const local_seconds time = local_days(2027y / 3 / 4) + 15h + 46min + 40s;
  for (const char* name : {"en_US", "en_GB", "pl_PL", "de_DE", "ja_JP", "zh_CN", "hu_HU", "tr_TR", "th_TH", "ar_EG"}) {
    const Culture culture(name);
    EXPECT_EQ(culture.ParseDateTime(culture.DateTime(time)), time) << name;
    // The added "!" shows that a valid start is not enough; the whole text has to match.
    for (const std::string& text :
         {std::string(), std::string("0"), std::string("soon"), culture.DateTime(time) + "!"}) {
      EXPECT_FALSE(culture.ParseDateTime(text)) << name << ": " << text;
    }
  }
}

TEST(Texts, FollowTheRunsCulture) {
  const TestRun run({.culture = "de_DE"});
  EXPECT_EQ(NumberText(22000), "22.000");
  EXPECT_EQ(DateText(local_days(2027y / 3 / 4)), "4.3.2027");
  // Seconds are cut, not rounded: 125.9 counts as 125, which is 2 min 5 s. Negative times show as
  // zero.
  EXPECT_EQ(ClockText(125.9), "02:05");
  EXPECT_EQ(ClockText(-3), "00:00");
}

}  // namespace
}  // namespace hn
