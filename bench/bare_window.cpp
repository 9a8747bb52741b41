// The start-up baseline: a bare Qt Widgets program that shows one empty
// window of the main window's outer size (its client area and menu bar) and
// closes it once the window has been painted.

#include <QApplication>
#include <QWidget>

#include "closeafterpaint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TCloseAfterPaint<QWidget> window;
  window.setWindowTitle("Bare");
  window.setFixedSize(412, 345);
  window.show();
  return QApplication::exec();
}
