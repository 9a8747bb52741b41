#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for lupdate, as Qt's own macro does (the same definition), where no Qt header is
// included: the core's tools run without any Qt library.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Texts the core hands the windows, in the user's language where the windows
// have a translation for them. The core marks such a text with
// QT_TRANSLATE_NOOP(context, text) and asks for it here; the program's
// translation (TTranslations) sets the translator while it is installed.
// Without one (tickwell-log, the tests of the core, an English run) every
// text stays the English source.
using TTextTranslator = std::string (*)(const char* context, const char* source);

void SetTextTranslator(TTextTranslator translator);

// source in the user's language, with %1 to %9 in it replaced by the
// arguments in order, in one pass: an argument's own "%2" stays as it is.
std::string CoreText(const char* context, const char* source, std::initializer_list<std::string> arguments = {});
inline std::string CoreText(const char* context, const char* source, const std::string& argument) {
  return CoreText(context, source, {argument});
}

// source in the user's language around a file name, for a message that is cut
// to maxChars characters: the translation's "%1" is the name, shortened in its
// middle when the whole is too long (FitName), so the sentence stays whole. A
// translation longer than source has that much more room, so that the name
// keeps as much of itself as it does in English.
std::string CoreTextFitName(const char* context, const char* source, std::string_view name, int maxChars);
