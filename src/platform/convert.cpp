#include "platform/convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/errors.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) return std::nullopt;
  // The magnitude in 64 bits, stopped as soon as it leaves the 32-bit range.
  constexpr std::int64_t Limit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDigit(text[pos])) return std::nullopt;
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > Limit) return std::nullopt;
  }
  if (!negative && magnitude == Limit) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t StrToInt(std::string_view text) {
  const auto value = TryStrToInt(text);
  if (!value) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return *value;
}

std::optional<long double> TryStrToFloat(std::string_view text, std::string_view decimalSeparator) {
  if (decimalSeparator.empty()) decimalSeparator = ".";
  // Checked here by the text's own grammar, then handed to from_chars in its
  // plain form (no sign of '+', '.' as the point), which needs no locale.
  std::string plain;
  plain.reserve(text.size());
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') plain += '-';
    ++pos;
  }
  // Where the first significant digit stands (its power of ten, plus one),
  // to tell an underflow from an overflow when the value is out of range.
  long long magnitude = 0;
  bool significant = false;
  int mantissaDigits = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    significant = significant || text[pos] != '0';
    if (significant) ++magnitude;
    plain += text[pos++];
    ++mantissaDigits;
  }
  if (text.substr(pos, decimalSeparator.size()) == decimalSeparator) {
    plain += '.';
    pos += decimalSeparator.size();
    while (pos < text.size() && IsDigit(text[pos])) {
      if (!significant && text[pos] == '0') --magnitude;
      significant = significant || text[pos] != '0';
      plain += text[pos++];
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    plain += 'e';
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) plain += text[pos++];
    const bool negativeExponent = text[pos - 1] == '-';
    long long exponent = 0;
    int exponentDigits = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
      exponent = std::min(exponent * 10 + (text[pos] - '0'), 1000000000LL);
      plain += text[pos++];
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
    magnitude += negativeExponent ? -exponent : exponent;
  }
  if (pos != text.size()) return std::nullopt;

  long double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (result.ec == std::errc::result_out_of_range && magnitude < 0) {
    // Too small to hold: it is zero, not an error (too large stays an error).
    return plain[0] == '-' ? -0.0L : 0.0L;
  }
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

long double StrToFloat(std::string_view text, std::string_view decimalSeparator) {
  const auto value = TryStrToFloat(text, decimalSeparator);
  if (!value) throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  return *value;
}

std::optional<long double> TryFeeToFloat(std::string_view text) {
  return TryStrToFloat(text, text.find(',') != std::string_view::npos ? "," : ".");
}
