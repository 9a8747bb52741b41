#pragma once

#include <QtCore/qnamespace.h>

class QDialog;
class QWidget;

// What the option dialogs share: their frame and their place on the screen.
// Their font and the length limit of their edits are those of every window
// (widgets/programfont.h, widgets/typinglimit.h).

// The window flags of a fixed dialog: a title, no minimise or maximise box.
// The close box is asked for too: a window with none gives an X11 window
// manager no list of what it may do with it, which it takes for leave to do
// everything, minimising a modal dialog (and every window of the program with
// it) or maximising it. The close box closes as Esc does.
Qt::WindowFlags FixedDialogFlags();

// A fixed dialog frame (FixedDialogFlags) of that client size, in the program's font.
void SetFixedDialogFrame(QDialog& dialog, int clientWidth, int clientHeight);

// Centres the dialog on the screen it is on (the primary screen when none).
void CentreOnScreen(QDialog& dialog);

// Right to left (-reverse), the controls a fixed window places itself go to
// the mirrored places, as a layout would put them, so that their order
// matches the mirrored insides Qt gives each of them. Called once the
// container's controls are placed and its size is fixed; a plain container
// among them (a QWidget, a QFrame, a group box) has its own controls mirrored
// within it. Left to right it does nothing.
void MirrorPlacesRightToLeft(QWidget& container);
