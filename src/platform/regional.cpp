#include "platform/regional.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstring>

namespace {

// Bytes of the UTF-8 character that starts text[pos]: a lead byte's length,
// without checking the continuation bytes (a locale's own texts are trusted to
// be well formed; a broken one still gives a bounded slice).
std::size_t LeadLength(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = lead <= 0xEF ? 3 : 1;
  } else if (lead >= 0xC2) {
    length = 2;
  }
  return std::min(length, text.size() - pos);
}

std::string SeparatorOf(std::string_view format, const std::string& fallback) {
  std::size_t pos = 0;
  while (pos < format.size()) {
    const char c = format[pos];
    if (c == '%') {
      // A conversion: '%', optional flags, width and the E/O modifiers, then its letter.
      ++pos;
      while (pos < format.size() && std::strchr("_-0^#EO123456789", format[pos]) != nullptr) ++pos;
      if (pos >= format.size()) break;
      // The composite conversions stand for formats with a separator of their own.
      switch (format[pos]) {
        case 'D':
          return "/";
        case 'F':
          return "-";
        case 'T':
        case 'R':
        case 'r':
          return ":";
        default:
          break;
      }
      ++pos;
      continue;
    }
    if (c == ' ' || c == '\t') {
      ++pos;
      continue;
    }
    return std::string(format.substr(pos, LeadLength(format, pos)));
  }
  return fallback;
}

std::string LangInfo(locale_t locale, nl_item item) {
  const char* text = locale != static_cast<locale_t>(0) ? nl_langinfo_l(item, locale) : nullptr;
  return text != nullptr ? std::string(text) : std::string();
}

// A locale for one category as the environment names it, or the C locale when
// the environment names one that is not installed.
locale_t EnvironmentLocale(int categoryMask) {
  locale_t locale = newlocale(categoryMask, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) locale = newlocale(categoryMask, "C", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

TRegional DefaultRegional() { return TRegional{}; }

TRegional RegionalFromFormats(std::string_view dateFormat, std::string_view timeFormat, std::string_view radix) {
  const TRegional defaults;
  TRegional result;
  result.DateSeparator = SeparatorOf(dateFormat, defaults.DateSeparator);
  result.TimeSeparator = SeparatorOf(timeFormat, defaults.TimeSeparator);
  result.DecimalSeparator =
      radix.empty() ? defaults.DecimalSeparator : std::string(radix.substr(0, LeadLength(radix, 0)));
  return result;
}

TRegional RegionalFromEnvironment() {
  // Each category separately, so that one locale name the machine lacks does
  // not throw away the others.
  locale_t timeLocale = EnvironmentLocale(LC_TIME_MASK);
  locale_t numericLocale = EnvironmentLocale(LC_NUMERIC_MASK);
  const std::string dateFormat = LangInfo(timeLocale, D_FMT);
  const std::string timeFormat = LangInfo(timeLocale, T_FMT);
  const std::string radix = LangInfo(numericLocale, RADIXCHAR);
  if (timeLocale != static_cast<locale_t>(0)) freelocale(timeLocale);
  if (numericLocale != static_cast<locale_t>(0)) freelocale(numericLocale);
  return RegionalFromFormats(dateFormat, timeFormat, radix);
}
