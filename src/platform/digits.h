#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// Two decimal digits, as the dates, times and elapsed times of the report
// write and read them.

// "00" to "99" one after the other.
inline constexpr char TwoDigitTexts[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354"
    "555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// Two digits of a value known to lie in 0 to 99, at a position known to have
// room; returns the end of what was written.
inline char* PutDigitPair(char* at, std::int64_t value) {
  std::memcpy(at, TwoDigitTexts + 2 * value, 2);
  return at + 2;
}

// The last two digits of value's magnitude (2024 gives "24", -7 gives "07").
inline char* PutTwoDigits(char* at, std::int64_t value) {
  value %= 100;
  return PutDigitPair(at, value < 0 ? -value : value);
}

inline void AppendTwoDigits(std::string& text, std::int64_t value) {
  char digits[2];
  PutTwoDigits(digits, value);
  text.append(digits, 2);
}

// The value of two characters known to be digits.
inline int ReadDigitPair(const char* at) { return (at[0] - '0') * 10 + (at[1] - '0'); }
