#pragma once

#include <QString>
#include <array>
#include <functional>

// The timer bar's keyboard and reading rules. The bar itself only wires them.

// Which character of each timer button's caption is its key letter (the one
// shown underlined), -1 for none. Button by button, the first letter of its
// caption that no button before it took; O is OK's and digits choose timers
// by number, so neither is ever a button's letter. Letters are told apart
// without their case.
std::array<int, 4> BarKeyLetters(const std::array<QString, 4>& captions);

// The text a timer button shows: its caption with the key letter marked for
// Qt (an "&" before it) and an "&" of the caption itself doubled.
QString BarButtonText(const QString& caption, int keyLetter);

// Which timer (0..3) a key chooses on the bar, -1 for none: the digits 1 to 4,
// or a button's key letter in either case. A button that is disabled
// (enabled[k] false) is chosen by no key.
int TimerForKey(const QString& keyText, const std::array<QString, 4>& captions, const std::array<int, 4>& keyLetters,
                const std::array<bool, 4>& enabled);

// What a screen reader says for timer button index (0..3): "Timer 1: Timed",
// with ", running" while that timer runs; a timer without a label is
// "Timer 3" alone.
QString BarButtonName(int index, const QString& label, bool running);

// The caption strip's text as it is drawn in available pixels, widthOf giving
// a text's width: the caption whole when it fits; else a running timer's
// "label - h:mm:ss" keeps its " - h:mm:ss" whole and loses the end of its
// label, which ends in an ellipsis ("Extended hou… - 1:02:05"); when not even
// one letter of the label fits, the time alone. A caption without a time
// ("Tickwell") is shortened at its end.
QString FitBarCaption(const QString& caption, const std::function<int(const QString&)>& widthOf, int available);
