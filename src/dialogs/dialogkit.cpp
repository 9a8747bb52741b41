#include "dialogs/dialogkit.h"

#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QValidator>

#include "platform/programfont.h"

namespace {

// QLineEdit's own maximum length would also cut what setText puts in. A
// validator is asked only when the text changes: what the user types is
// undone when it makes the text too long, a text set by the program stays.
class TTypedLimit : public QValidator {
 public:
  TTypedLimit(int maxChars, QObject* parent) : QValidator(parent), MaxChars_(maxChars) {}
  State validate(QString& input, int&) const override { return input.size() > MaxChars_ ? Invalid : Acceptable; }

 private:
  int MaxChars_;
};

}  // namespace

QFont DialogFont() {
  // The installed families do not change while the program runs.
  static const QString family = ProgramFontFamily(QFontDatabase::families());
  QFont font(family);
  font.setPixelSize(13);
  font.setBold(true);
  return font;
}

Qt::WindowFlags FixedDialogFlags() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void SetFixedDialogFrame(QDialog& dialog, int clientWidth, int clientHeight) {
  dialog.setWindowFlags(FixedDialogFlags());
  dialog.setFixedSize(clientWidth, clientHeight);
  dialog.setFont(DialogFont());
}

void CentreOnScreen(QDialog& dialog) {
  QScreen* screen = dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The frame is not known before the first show; the client area is what
  // the user sees centred.
  const QRect area = screen->geometry();
  dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

void LimitTyping(QLineEdit& edit, int maxChars) { edit.setValidator(new TTypedLimit(maxChars, &edit)); }
