// The field scanner on any line and any format. The first byte chooses the
// destinations (how many and of which kind), the second the separators; the
// rest is the format, a line feed, then the input.

#include <array>

#include "fuzzsupport.h"
#include "platform/errors.h"
#include "text/scanner.h"

namespace {

constexpr std::int32_t IntSentinel = -123456789;
constexpr long double RealSentinel = -9.25L;
const std::string TextSentinel = "(untouched)";

struct TDests {
  std::array<std::int32_t, 4> Ints{IntSentinel, IntSentinel, IntSentinel, IntSentinel};
  std::array<long double, 4> Reals{RealSentinel, RealSentinel, RealSentinel, RealSentinel};
  std::array<std::string, 4> Texts{TextSentinel, TextSentinel, TextSentinel, TextSentinel};
  std::array<int, 4> Kinds{};  // 0 integer, 1 real, 2 text

  TScanDest Dest(std::size_t i) {
    if (Kinds[i] == 0) return &Ints[i];
    if (Kinds[i] == 1) return &Reals[i];
    return &Texts[i];
  }
  bool Untouched(std::size_t i) const {
    if (Kinds[i] == 0) return Ints[i] == IntSentinel;
    if (Kinds[i] == 1) return Reals[i] == RealSentinel;
    return Texts[i] == TextSentinel;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t shape = data[0];
  const TRegional regional = PickRegional(data[1]);
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::size_t split = rest.find('\n');
  const std::string_view format = split == std::string_view::npos ? rest : rest.substr(0, split);
  const std::string_view input = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);

  TDests dests;
  const std::size_t count = shape & 3u;  // 0 to 3 destinations; the fourth stays as a witness
  for (std::size_t i = 0; i < 4; ++i) dests.Kinds[i] = static_cast<int>((shape >> (2 + 2 * (i % 3))) & 3u) % 3;

  std::int16_t filled = -1;
  try {
    switch (count) {
      case 0:
        filled = ScanFields(input, format, {}, regional);
        break;
      case 1:
        filled = ScanFields(input, format, {dests.Dest(0)}, regional);
        break;
      case 2:
        filled = ScanFields(input, format, {dests.Dest(0), dests.Dest(1)}, regional);
        break;
      default:
        filled = ScanFields(input, format, {dests.Dest(0), dests.Dest(1), dests.Dest(2)}, regional);
        break;
    }
  } catch (const EConvertError&) {
    // A field that does not convert: the scan ends; the witness is never written.
    FUZZ_CHECK(dests.Untouched(3));
    return 0;
  }
  FUZZ_CHECK(filled >= 0 && static_cast<std::size_t>(filled) <= count);
  for (std::size_t i = 0; i < static_cast<std::size_t>(filled); ++i) {
    if (dests.Kinds[i] == 2) {
      // A word: something, no blanks, within the line.
      const std::string& word = dests.Texts[i];
      FUZZ_CHECK(!word.empty() && word.size() <= 255 && word.find(' ') == std::string::npos);
      FUZZ_CHECK(input.find(word) != std::string_view::npos);
    }
  }
  for (std::size_t i = static_cast<std::size_t>(filled); i < 4; ++i) FUZZ_CHECK(dests.Untouched(i));
  return 0;
}
