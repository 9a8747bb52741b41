#pragma once

#include <QtCore/qnamespace.h>

class QDialog;
class QFont;
class QLineEdit;
class QWidget;

// What the option dialogs share: their font, their frame, their place on the
// screen and the length limit of their edits.

// Arial (or its stand-in, see platform/programfont.h) bold, 13 pixels high, as
// every window of the program.
QFont DialogFont();

// The window flags of a fixed dialog: a title, no minimise or maximise box.
// The close box is asked for too: a window with none gives an X11 window
// manager no list of what it may do with it, which it takes for leave to do
// everything, minimising a modal dialog (and every window of the program with
// it) or maximising it. The close box closes as Esc does.
Qt::WindowFlags FixedDialogFlags();

// A fixed dialog frame (FixedDialogFlags) of that client size, in the dialogs' font.
void SetFixedDialogFrame(QDialog& dialog, int clientWidth, int clientHeight);

// Centres the dialog on the screen it is on (the primary screen when none).
void CentreOnScreen(QDialog& dialog);

// The user can type at most maxChars characters into edit; a longer text that
// the program puts there (from a parameter file, say) is kept whole rather
// than cut, so it reaches the files unchanged.
void LimitTyping(QLineEdit& edit, int maxChars);
