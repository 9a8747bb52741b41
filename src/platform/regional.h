#pragma once

#include <string>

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
