#pragma once

#include <QtGlobal>

// The German runs of a test program (tickwell_language_runs in
// tests/CMakeLists.txt) install the program's translation to show that the
// files stay the same in every language; the core's messages are then in
// German, so their English words are compared in the other runs only.
inline bool MessagesInEnglish() { return qEnvironmentVariableIsEmpty("TICKWELL_TEST_TRANSLATIONS"); }
