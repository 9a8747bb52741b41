#include "text/scanner.h"

#include <algorithm>
#include <cstddef>

#include "platform/convert.h"
#include "platform/text.h"

namespace {

// The scanner works on byte positions over at most this many bytes of each text.
constexpr std::size_t MaxScanBytes = 255;
// A "%f" field is converted from at most this many of its characters.
constexpr std::size_t MaxRealChars = 63;
// The longest UTF-8 character, and so the most that CutText needs to see past a cut.
constexpr std::size_t MaxCharBytes = 4;

// The longest prefix of text of at most maxBytes bytes that does not split a
// character. Only a few bytes past the limit are handed to CutText, so a huge
// input costs no more than a short one.
std::string CutToBytes(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  const std::string_view head = text.substr(0, maxBytes + MaxCharBytes);
  int chars = std::min(static_cast<int>(maxBytes), TextLength(head));
  std::string cut = CutText(head, chars);
  while (cut.size() > maxBytes) {
    // Dropping k characters drops at most 4k bytes, so this never drops more
    // characters than needed.
    const std::size_t excess = cut.size() - maxBytes;
    chars -= static_cast<int>((excess + MaxCharBytes - 1) / MaxCharBytes);
    cut = CutText(head, std::max(chars, 0));
  }
  return cut;
}

enum class TConversion { None, Integer, Real, Text };

bool IsFieldChar(TConversion conversion, char c) {
  const bool digit = c >= '0' && c <= '9';
  switch (conversion) {
    case TConversion::Integer:
      return digit || c == '+' || c == '-';
    case TConversion::Real:
      return digit || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
    case TConversion::Text:
      return c != ' ';
    case TConversion::None:
      break;
  }
  return false;
}

bool Fits(const TScanDest& dest, TConversion conversion) {
  switch (conversion) {
    case TConversion::Integer: {
      auto* p = std::get_if<std::int32_t*>(&dest);
      return p != nullptr && *p != nullptr;
    }
    case TConversion::Real: {
      auto* p = std::get_if<long double*>(&dest);
      return p != nullptr && *p != nullptr;
    }
    case TConversion::Text: {
      auto* p = std::get_if<std::string*>(&dest);
      return p != nullptr && *p != nullptr;
    }
    case TConversion::None:
      break;
  }
  return false;
}

// One call's state: the two texts and a position in each. Positions may pass
// the end of their text; every read checks them.
class TScan {
 public:
  TScan(std::string input, std::string format) : Input_(std::move(input)), Format_(std::move(format)) {}

  TConversion NextConversion() {
    for (;;) {
      while (FormatPos_ + 1 < Format_.size() && Format_[FormatPos_] == ' ') ++FormatPos_;
      // A conversion needs a letter after its '%', and a literal as the last
      // character of the format has nothing after it to match.
      if (FormatPos_ + 1 >= Format_.size()) return TConversion::None;
      const char c = Format_[FormatPos_];
      if (c == '%') {
        const char letter = Format_[FormatPos_ + 1];
        FormatPos_ += 2;
        switch (letter) {
          case 'd':
            return TConversion::Integer;
          case 'f':
            return TConversion::Real;
          case 's':
            return TConversion::Text;
          default:
            return TConversion::None;
        }
      }
      if (!FindLiteral(c)) return TConversion::None;
      ++FormatPos_;
    }
  }

  std::string ReadField(TConversion conversion) {
    while (InputPos_ + 1 < Input_.size() && Input_[InputPos_] == ' ') ++InputPos_;
    const std::size_t start = InputPos_;
    while (InputPos_ < Input_.size() && IsFieldChar(conversion, Input_[InputPos_])) ++InputPos_;
    return start < InputPos_ ? Input_.substr(start, InputPos_ - start) : std::string();
  }

 private:
  // Skips everything up to c; succeeds only when c is found with something
  // after it. Either way the input position moves past where the search ended.
  bool FindLiteral(char c) {
    while (InputPos_ + 1 < Input_.size() && Input_[InputPos_] != c) ++InputPos_;
    const bool found = InputPos_ + 1 < Input_.size() && Input_[InputPos_] == c;
    ++InputPos_;
    return found;
  }

  std::string Input_;
  std::string Format_;
  std::size_t InputPos_ = 0;
  std::size_t FormatPos_ = 0;
};

}  // namespace

std::int16_t ScanFields(std::string_view input, std::string_view format, std::initializer_list<TScanDest> destinations,
                        const TRegional& regional) {
  if (destinations.size() == 0) return 0;
  TScan scan(CutToBytes(input, MaxScanBytes), CutToBytes(format, MaxScanBytes));
  std::int16_t count = 0;
  for (const TScanDest& dest : destinations) {
    const TConversion conversion = scan.NextConversion();
    if (conversion == TConversion::None) break;
    const std::string field = scan.ReadField(conversion);
    if (field.empty()) break;
    // A destination of the wrong kind (or a null one) is a caller's mistake;
    // nothing is written through it and the scan ends there.
    if (!Fits(dest, conversion)) break;
    switch (conversion) {
      case TConversion::Integer:
        *std::get<std::int32_t*>(dest) = StrToInt(field);
        break;
      case TConversion::Real:
        *std::get<long double*>(dest) =
            StrToFloat(std::string_view(field).substr(0, MaxRealChars), regional.DecimalSeparator);
        break;
      case TConversion::Text:
        *std::get<std::string*>(dest) = field;
        break;
      case TConversion::None:
        break;
    }
    ++count;
  }
  return count;
}
