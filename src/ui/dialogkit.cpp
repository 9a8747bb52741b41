#include "ui/dialogkit.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include "ui/programfont.h"

Qt::WindowFlags FixedDialogFlags() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void SetFixedDialogFrame(QDialog& dialog, int clientWidth, int clientHeight) {
  dialog.setWindowFlags(FixedDialogFlags());
  dialog.setFixedSize(clientWidth, clientHeight);
  dialog.setFont(ProgramFont());
}

void CentreOnScreen(QDialog& dialog) {
  QScreen* screen = dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The frame is not known before the first show; the client area is what
  // the user sees centred.
  const QRect area = screen->geometry();
  dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

void MirrorPlacesRightToLeft(QWidget& container) {
  if (!container.isRightToLeft()) return;
  for (QObject* object : container.children()) {
    auto* control = qobject_cast<QWidget*>(object);
    if (control == nullptr || control->isWindow()) continue;
    if (container.layout() != nullptr && container.layout()->indexOf(control) >= 0) continue;
    control->move(container.width() - control->x() - control->width(), control->y());
    // A composite control (a combo box, a spin box) places its own parts.
    const QMetaObject* kind = control->metaObject();
    if (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
        qobject_cast<QGroupBox*>(control) != nullptr)
      MirrorPlacesRightToLeft(*control);
  }
}
