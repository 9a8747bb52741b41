#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 byte strings. A character is one Unicode code point; a byte
// that is not part of valid UTF-8 passes through unchanged and counts as one
// character of its own.

int TextLength(std::string_view text);

// The first maxChars characters, never splitting a character.
std::string CutText(std::string_view text, int maxChars);

// text in at most maxChars characters: a longer one keeps its beginning and
// its end, and "…" (one character) stands for what its middle lost.
std::string ShortenMiddle(std::string_view text, int maxChars);

// before + name + after in at most maxChars characters, for a message built
// around a file name: when it is too long, the name is shortened in its
// middle, so the sentence around it stays whole. Only when the name could
// not keep one character of its own is the whole text cut to maxChars.
std::string FitName(std::string_view before, std::string_view name, std::string_view after, int maxChars);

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
