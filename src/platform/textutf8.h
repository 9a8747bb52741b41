#pragma once

#include <cstddef>
#include <string_view>

// Bytes taken by the character that starts at text[pos] (pos < text.size()):
// the length of a well-formed UTF-8 sequence, or 1 for a byte that does not
// start one (a stray continuation byte, an overlong form, a surrogate, a
// sequence cut short or a code point above U+10FFFF).
std::size_t Utf8CharLength(std::string_view text, std::size_t pos);
