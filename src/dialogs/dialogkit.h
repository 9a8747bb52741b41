#pragma once

class QDialog;
class QFont;
class QLineEdit;
class QWidget;

// What the option dialogs share: their font, their frame, their place on the
// screen and the length limit of their edits.

// Arial (or its stand-in, see shell/programfont.h) bold, 13 pixels high, as
// every window of the program.
QFont DialogFont();

// A fixed dialog frame with a title and no system menu, minimise or maximise box.
void SetFixedDialogFrame(QDialog& dialog, int clientWidth, int clientHeight);

// Centres the dialog on the screen it is on (the primary screen when none).
void CentreOnScreen(QDialog& dialog);

// The user can type at most maxChars characters into edit; a longer text that
// the program puts there (from a parameter file, say) is kept whole rather
// than cut, so it reaches the files unchanged.
void LimitTyping(QLineEdit& edit, int maxChars);
