/*
 * Measures, cuts, pads and compares UTF-8 text, with lengths in code points rather than bytes. The
 * counting and cutting walk the text with Utf8CharLength, which returns at least 1, so a walk
 * moves forward and ends even on malformed bytes. FitName builds on ShortenMiddle and CutText to
 * fit a message into a width. The comparisons go byte by byte through FoldAscii and need no
 * decoding.
 */
#include "platform/text.h"

#include <algorithm>

#include "platform/textutf8.h"

std::size_t Utf8CharLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The size is tested before the byte is read, so a sequence cut off by the end of the text is
  // never read past it.
  const auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < text.size() && byte(i) >= low && byte(i) <= high;
  };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return 1;
  // The second byte's range excludes overlong forms, surrogates and code points above U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(pos + 1) ? 2 : 1;
  // A failed test gives 1, not the length up to the bad byte: E2 82 at the end of a text counts as
  // two characters, E2 and then 82.
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return continuation(pos + 1, low, high) && continuation(pos + 2) ? 3 : 1;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return continuation(pos + 1, low, high) && continuation(pos + 2) && continuation(pos + 3) ? 4 : 1;
  }
  return 1;
}

int TextLength(std::string_view text) {
  int count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += Utf8CharLength(text, pos)) ++count;
  return count;
}

std::string CutText(std::string_view text, int maxChars) {
  std::size_t pos = 0;
  for (int count = 0; count < maxChars && pos < text.size(); ++count) pos += Utf8CharLength(text, pos);
  return std::string(text.substr(0, pos));
}

namespace {

// Where the character at index begins, in bytes (the text's size past its end).
std::size_t CharOffset(std::string_view text, int index) {
  std::size_t pos = 0;
  for (int count = 0; count < index && pos < text.size(); ++count) pos += Utf8CharLength(text, pos);
  return pos;
}

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";  // U+2026

}  // namespace

std::string ShortenMiddle(std::string_view text, int maxChars) {
  const int length = TextLength(text);
  if (length <= maxChars) return std::string(text);
  if (maxChars <= 0) return {};
  // The end of a file name says more than its middle: an odd character goes there.
  const int keep = maxChars - 1;
  const int head = keep / 2;
  // Ten characters into 6: keep is 5, head 2 and tail 3, so abcdefghij becomes ab…hij.
  const int tail = keep - head;
  std::string result(text.substr(0, CharOffset(text, head)));
  result += Ellipsis;
  result += text.substr(CharOffset(text, length - tail));
  return result;
}

std::string FitName(std::string_view before, std::string_view name, std::string_view after, int maxChars) {
  const int room = maxChars - TextLength(before) - TextLength(after);
  std::string result(before);
  // With room 1 ShortenMiddle would return the ellipsis alone, and room is negative when before
  // and after are already too long. A name that fits skips this branch, even an empty one with
  // room 0.
  if (room < 2 && TextLength(name) > room) {
    result += name;
    result += after;
    return CutText(result, maxChars);
  }
  result += ShortenMiddle(name, room);
  result += after;
  return result;
}

std::string PadRight(std::string_view text, int width) {
  std::string result(text);
  const int length = TextLength(text);
  if (length < width) result.append(static_cast<std::size_t>(width - length), ' ');
  return result;
}

namespace {

// Folding to capitals decides the order too: an underscore (5F) sorts after every letter, since Z
// is 5A.
unsigned char FoldAscii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

}  // namespace

bool SameTextAscii(std::string_view a, std::string_view b) { return CompareTextAscii(a, b) == 0; }

int CompareTextAscii(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = FoldAscii(a[i]);
    const unsigned char y = FoldAscii(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // Equal up to the shorter length: the shorter text comes first, so AB sorts before abc.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void FoldTextAscii(std::string_view text, std::string& folded) {
  folded.assign(text);
  for (char& c : folded) c = static_cast<char>(FoldAscii(c));
}
