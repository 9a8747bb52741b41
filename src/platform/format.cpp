#include "platform/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/digits.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace {

// The longest exact decimal expansion of a double: 309 integer digits and up
// to 1074 fraction digits, with room for the sign and the point.
constexpr int ExactDigits = 1100;
constexpr int MaxDecimals = 100;

[[noreturn]] void BadFormat(std::string_view format) {
  throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

std::string Justify(std::string text, bool leftAlign, int width) {
  if (leftAlign) return PadRight(text, width);
  const int length = TextLength(text);
  if (length < width) text.insert(0, static_cast<std::size_t>(width - length), ' ');
  return text;
}

std::string FormatInteger(std::int32_t value, int precision) {
  // Through 64 bits so that the magnitude of the smallest value is representable.
  const std::int64_t wide = value;
  std::string digits = std::to_string(wide < 0 ? -wide : wide);
  if (precision > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
  return wide < 0 ? "-" + digits : digits;
}

}  // namespace

std::string FormatFixed(double value, int decimals, const TRegional& regional) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  decimals = std::clamp(decimals, 0, MaxDecimals);

  if constexpr (std::numeric_limits<long double>::digits >= 64) {
    // A money figure: up to three decimals of a value below 10^15. The value
    // times 10^decimals is exact in a 64-bit mantissa (53 bits and at most ten
    // more), so its whole part and what is left of it decide the rounding as
    // the exact decimal expansion below would, without writing it out.
    static constexpr std::int64_t Scales[] = {1, 10, 100, 1000};
    if (decimals <= 3 && std::fabs(value) < 1e15) {
      const std::int64_t scale = Scales[decimals];
      const long double scaled = static_cast<long double>(std::fabs(value)) * static_cast<long double>(scale);
      std::int64_t whole = static_cast<std::int64_t>(scaled);
      if (scaled - static_cast<long double>(whole) >= 0.5L) ++whole;
      std::array<char, 24> buffer;
      char* at = buffer.data();
      if (value < 0 && whole != 0) *at++ = '-';
      at = std::to_chars(at, buffer.data() + buffer.size(), whole / scale).ptr;
      std::string text(buffer.data(), at);
      if (decimals > 0) {
        text += regional.DecimalSeparator;
        std::int64_t fraction = whole % scale;
        char digits[3];
        for (int i = decimals - 1; i >= 0; --i) {
          digits[i] = static_cast<char>('0' + fraction % 10);
          fraction /= 10;
        }
        text.append(digits, static_cast<std::size_t>(decimals));
      }
      return text;
    }
  }

  // The exact binary value in decimal (to_chars ignores the C locale); the
  // digit after the last one kept decides the rounding, a 5 or more rounding
  // the magnitude up, which is "a half away from zero".
  // A double of binary exponent e (0.5 <= |value| / 2^e < 1) has at most
  // 53 - e fraction digits, so that many already give the exact expansion;
  // money figures need some fifty rather than the longest possible 1074.
  int exponent = 0;
  std::frexp(value, &exponent);
  const int fractionDigits = std::clamp(53 - exponent, decimals + 1, ExactDigits);
  std::array<char, ExactDigits + 400> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::fixed, fractionDigits);
  if (result.ec != std::errc()) return "NAN";
  const std::string_view exact(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t point = exact.find('.');
  std::string digits(exact.substr(0, point));
  digits += exact.substr(point + 1, static_cast<std::size_t>(decimals));
  const char next = exact[point + 1 + static_cast<std::size_t>(decimals)];
  if (next >= '5') {
    std::size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
      if (i == 0) digits.insert(0, 1, '1');
    }
  }
  const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
  std::string text = digits.substr(0, integerDigits);
  if (decimals > 0) text += regional.DecimalSeparator + digits.substr(integerDigits);
  // A value that rounds to zero is written without a sign: money figures never show "-0.00".
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  return value < 0 && !zero ? "-" + text : text;
}

std::string Format(std::string_view format, std::initializer_list<TFormatArg> args, const TRegional& regional) {
  std::string out;
  auto next = args.begin();
  std::size_t pos = 0;
  while (pos < format.size()) {
    const char c = format[pos++];
    if (c != '%') {
      out += c;
      continue;
    }
    if (pos < format.size() && format[pos] == '%') {
      out += '%';
      ++pos;
      continue;
    }
    bool leftAlign = false;
    if (pos < format.size() && format[pos] == '-') {
      leftAlign = true;
      ++pos;
    }
    const auto number = [&](int& value) {
      bool any = false;
      value = 0;
      while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        value = std::min(value * 10 + (format[pos] - '0'), 100000);
        ++pos;
        any = true;
      }
      return any;
    };
    int width = 0;
    number(width);
    int precision = -1;
    if (pos < format.size() && format[pos] == '.') {
      ++pos;
      if (!number(precision)) precision = 0;
    }
    if (pos >= format.size() || next == args.end()) BadFormat(format);
    const char conversion = format[pos++];
    const auto& arg = next->Value();
    ++next;
    std::string field;
    switch (conversion) {
      case 's': {
        const auto* text = std::get_if<std::string_view>(&arg);
        if (text == nullptr) BadFormat(format);
        field = precision >= 0 ? CutText(*text, precision) : std::string(*text);
        break;
      }
      case 'd': {
        const auto* integer = std::get_if<std::int32_t>(&arg);
        if (integer == nullptr) BadFormat(format);
        field = FormatInteger(*integer, precision);
        break;
      }
      case 'f': {
        const auto* real = std::get_if<double>(&arg);
        if (real == nullptr) BadFormat(format);
        field = FormatFixed(*real, precision >= 0 ? precision : 2, regional);
        break;
      }
      default:
        BadFormat(format);
    }
    out += Justify(std::move(field), leftAlign, width);
  }
  return out;
}

char* PutElapsed(char* at, std::int32_t seconds) {
  // Unsigned 32-bit arithmetic holds the magnitude of every count, the
  // smallest one's too, and divides by constants in a few instructions.
  std::uint32_t rest = static_cast<std::uint32_t>(seconds);
  if (seconds < 0) {
    *at++ = '-';
    rest = 0u - rest;
  }
  const std::uint32_t h = rest / 3600;
  rest -= h * 3600;
  const std::uint32_t m = rest / 60;
  const std::uint32_t s = rest - m * 60;
  if constexpr (std::endian::native == std::endian::little) {
    // Under ten hours, the usual case, the seven characters go in as one
    // eight-byte store; the byte after them is within the room.
    if (h < 10) {
      std::uint16_t minutes = 0, secs = 0;
      std::memcpy(&minutes, TwoDigitTexts + 2 * m, 2);
      std::memcpy(&secs, TwoDigitTexts + 2 * s, 2);
      const std::uint64_t text = ('0' + h) | std::uint64_t{':'} << 8 | std::uint64_t{minutes} << 16 |
                                 std::uint64_t{':'} << 32 | std::uint64_t{secs} << 40;
      std::memcpy(at, &text, 8);
      return at + 7;
    }
  }
  if (h < 10) {
    *at++ = static_cast<char>('0' + h);
  } else {
    at = std::to_chars(at, at + 7, h).ptr;
  }
  *at = ':';
  PutDigitPair(at + 1, m);
  at[3] = ':';
  return PutDigitPair(at + 4, s);
}

std::string FormatElapsed(std::int32_t seconds) {
  // A negative count never comes from the clock; it is shown with its sign
  // rather than as a mix of negative fields. The longest fits a short string,
  // so the text is built without touching the heap.
  char buffer[MaxElapsedChars];
  return std::string(buffer, static_cast<std::size_t>(PutElapsed(buffer, seconds) - buffer));
}
