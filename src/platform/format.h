#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/regional.h"

// One argument of Format.
class TFormatArg {
 public:
  TFormatArg(std::string_view text) : Value_(text) {}
  TFormatArg(const std::string& text) : Value_(std::string_view(text)) {}
  TFormatArg(const char* text) : Value_(std::string_view(text)) {}
  TFormatArg(std::int32_t number) : Value_(number) {}
  TFormatArg(double number) : Value_(number) {}
  TFormatArg(float number) : Value_(static_cast<double>(number)) {}

  const std::variant<std::string_view, std::int32_t, double>& Value() const { return Value_; }

 private:
  std::variant<std::string_view, std::int32_t, double> Value_;
};

// The format forms the program uses: "%s", "%-Ns" (padded by characters),
// "%d", "%N.Md" (at least M digits, leading zeros), "%.Mf" and "%-N.Mf"
// (M decimals of the exact value, a half rounded away from zero, with the
// regional decimal separator), and "%%". Throws EConvertError on a format that
// does not match its arguments.
std::string Format(std::string_view format, std::initializer_list<TFormatArg> args,
                   const TRegional& regional = DefaultRegional());

// value with the given number of decimals, a half of the last digit rounded
// away from zero on the exact binary value (0.125 gives 0.13, the float nearest
// 2.675 gives 2.67).
std::string FormatFixed(double value, int decimals, const TRegional& regional);

// The longest text PutElapsed writes: "-596523:14:08".
constexpr int MaxElapsedChars = 13;

// seconds as "h:mm:ss" (hours without leading zeros, as many as needed) at at,
// which has room for MaxElapsedChars characters; returns the end of what was
// written. A negative count is written with its sign in front.
char* PutElapsed(char* at, std::int32_t seconds);

// h:mm:ss, hours not wrapped: 90000 gives 25:00:00.
std::string FormatElapsed(std::int32_t seconds);
