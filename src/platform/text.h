#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 byte strings. A character is one Unicode code point; a byte
// that is not part of valid UTF-8 passes through unchanged and counts as one
// character of its own.

int TextLength(std::string_view text);

// The first maxChars characters, never splitting a character.
std::string CutText(std::string_view text, int maxChars);

// text followed by blanks up to width characters ("%-Ns"); a longer text is
// returned whole.
std::string PadRight(std::string_view text, int width);

// Case-insensitive comparison of the letters A to Z only (other bytes compared
// as they are).
bool SameTextAscii(std::string_view a, std::string_view b);
int CompareTextAscii(std::string_view a, std::string_view b);

// text with a to z made A to Z, into folded (whose buffer is reused): two
// texts are SameTextAscii exactly when their folded forms are equal, and
// CompareTextAscii orders them as their folded forms compare. Folding each
// name once is cheaper than comparing it case-insensitively many times.
void FoldTextAscii(std::string_view text, std::string& folded);
