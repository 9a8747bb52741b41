#pragma once

#include <string>
#include <string_view>

// The separators the user's regional settings ask for. Everything that formats
// or converts dates, times and numbers takes them explicitly; nothing reads the
// global C locale behind the caller's back.
struct TRegional {
  std::string DateSeparator = "/";
  std::string TimeSeparator = ":";
  std::string DecimalSeparator = ".";
};

// "/", ":" and ".": the C/POSIX locale's values.
TRegional DefaultRegional();

// Taken once at start-up from the user's locale (LC_TIME's date and time
// formats, LC_NUMERIC's decimal point) through the C library, without changing
// the process's global locale. A format with no separator gives the default.
TRegional RegionalFromEnvironment();

// The separators named by a locale's date format (such as "%d.%m.%Y"), time
// format and radix character: the first character of each format that is not
// part of a conversion and not a blank. Empty or separator-free texts give the
// defaults. RegionalFromEnvironment reads the three texts and calls this.
TRegional RegionalFromFormats(std::string_view dateFormat, std::string_view timeFormat, std::string_view radix);
