/*
 * Writes numbers, dates and times through ICU and reads date-times back. The constructor settles
 * the locale and the number format, while each date format is made by the first call that needs it
 * and then kept in Formats. That happens inside const methods without a lock, so one Culture must
 * not be used by several threads at once. Device creates the shared instance on its first call and
 * hands it to the application, which later calls ask for it.
 */
#include "core/culture.h"

#include <unicode/datefmt.h>
#include <unicode/numberformatter.h>
#include <unicode/timezone.h>

#include <cmath>
#include <stdexcept>

#include "engine/scene/application.h"

namespace hn {
namespace {

using std::chrono::local_seconds;

constexpr double kMillisecondsPerSecond = 1000;

icu::Locale ToLocale(const std::string& name) {
  icu::Locale locale = icu::Locale::createCanonical(name.c_str());
  const std::string_view language = locale.getLanguage();
  // "en_US_POSIX" needs a test of its own, because its language is plain "en".
  const bool isPosix =
      language.empty() || language == "c" || language == "posix" || std::string_view(locale.getName()) == "en_US_POSIX";
  if (isPosix) locale = icu::Locale::getUS();
  UErrorCode status = U_ZERO_ERROR;
  // This has to follow the switch to the US locale, which would discard the keyword.
  locale.setKeywordValue("numbers", "latn", status);  // The game's fonts have no other digits.
  return locale;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string utf8;
  return text.toUTF8String(utf8);
}

std::string Write(const icu::number::LocalizedNumberFormatter& format, double value) {
  UErrorCode status = U_ZERO_ERROR;
  return ToUtf8(format.formatDouble(value, status).toString(status));
}

std::string Write(const icu::DateFormat& format, local_seconds time) {
  icu::UnicodeString text;
  // ICU counts milliseconds as a double, while `time` counts whole seconds.
  return ToUtf8(format.format(static_cast<UDate>(time.time_since_epoch().count()) * kMillisecondsPerSecond, text));
}

}  // namespace

struct Culture::Formats {
  icu::Locale locale;
  icu::number::LocalizedNumberFormatter number;
  // Made on first use: loading the calendar data is the slow part.
  std::unique_ptr<icu::DateFormat> date;
  std::unique_ptr<icu::DateFormat> dateTime;

  const icu::DateFormat& Date() { return Get(date, u"yMd"); }
  // The "j" picks the hour style that the locale prefers, such as 3 PM in the US and 15 in
  // Germany.
  const icu::DateFormat& DateTime() { return Get(dateTime, u"yMdjms"); }

  const icu::DateFormat& Get(std::unique_ptr<icu::DateFormat>& format, const char16_t* skeleton) const {
    if (!format) {
      UErrorCode status = U_ZERO_ERROR;
      format.reset(icu::DateFormat::createInstanceForSkeleton(skeleton, locale, status));
      if (!format) throw std::runtime_error(std::string("No date format: ") + u_errorName(status));
      // Any other zone would shift the written time by its offset.
      format->setTimeZone(*icu::TimeZone::getGMT());  // The times are local already.
      // A lenient calendar would roll February 30 over into March; a strict one makes parsing
      // fail.
      format->setCalendarLenient(false);
    }
    return *format;
  }
};

const Culture& Culture::Device() {
  if (const Culture* known = App().Find<Culture>()) return *known;
  const std::string& chosen = App().Options().culture;
  return App().Provide<Culture>(
      std::make_shared<Culture>(chosen.empty() ? icu::Locale::getDefault().getName() : chosen));
}

Culture::Culture(const std::string& name) : _formats(std::make_unique<Formats>()) {
  _formats->locale = ToLocale(name);
  // Half-up works on the magnitude, so 2.5 gives 3 and -2.5 gives -3. The sign setting writes -0.4
  // as "0", not "-0". The grouping setting separates four-digit numbers even in locales that
  // normally leave them whole, such as Spanish.
  _formats->number = icu::number::NumberFormatter::withLocale(_formats->locale)
                         .precision(icu::number::Precision::integer())
                         .roundingMode(UNUM_ROUND_HALFUP)
                         .sign(UNUM_SIGN_NEGATIVE)
                         .grouping(UNUM_GROUPING_ON_ALIGNED);
}

// Defined here because destroying the unique_ptr needs the complete Formats type, which the header
// only declares.
Culture::~Culture() = default;

std::string Culture::LanguageCode() const {
  icu::Locale full = _formats->locale;
  UErrorCode status = U_ZERO_ERROR;
  // Fills in the script that the name leaves out: "zh_TW" becomes "zh_Hant_TW" and gives
  // "zh-Hant", while "zh_CN" gets "Hans" and gives "zh". It works on a copy, so the formatting
  // locale stays as it was.
  full.addLikelySubtags(status);
  return std::string_view(full.getScript()) == "Hant" ? "zh-Hant" : full.getLanguage();
}

std::string Culture::LanguageName() const {
  icu::UnicodeString name;
  return ToUtf8(_formats->locale.getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::string Culture::Number(double value) const { return Write(_formats->number, value); }

std::string Culture::Decimal(double value, int decimals) const {
  // Each setter returns a changed copy, so the shared formatter is untouched. Rounding and sign
  // rules carry over: 1234.56 with one decimal gives "1234.6".
  return Write(_formats->number.precision(icu::number::Precision::fixedFraction(decimals)).grouping(UNUM_GROUPING_OFF),
               value);
}

std::string Culture::Date(std::chrono::local_days day) const { return Write(_formats->Date(), day); }

std::string Culture::DateTime(local_seconds time) const { return Write(_formats->DateTime(), time); }

std::optional<local_seconds> Culture::ParseDateTime(std::string_view text) const {
  const auto source = icu::UnicodeString::fromUTF8(text);
  icu::ParsePosition position;
  const UDate milliseconds = _formats->DateTime().parse(source, position);
  // Index 0 means that nothing was parsed, and an index short of the end means that other text
  // follows the time. Both are refused.
  if (position.getIndex() == 0 || position.getIndex() != source.length()) return std::nullopt;
  return local_seconds(std::chrono::seconds(std::llround(milliseconds / kMillisecondsPerSecond)));
}

}  // namespace hn
