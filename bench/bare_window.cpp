// The start-up baseline: a bare Qt Widgets program that shows one empty
// window of the main window's client size and closes it as soon as the event
// loop has run once, as tickwell does under TICKWELL_BENCH=startup.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare");
  window.setFixedSize(412, 325);
  window.show();
  QTimer::singleShot(0, &window, [&window] { window.close(); });
  return QApplication::exec();
}
