// The start-up baseline: a bare Qt Widgets program that shows one empty
// window of the main window's outer size (its client area and menu bar) and
// closes it once the window has been painted, as tickwell's main window has
// been when TICKWELL_BENCH=startup closes it. Closed before its first paint,
// the window would never be exposed: no backing store, no painting, and not
// the same work.

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class TBareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (!Painted_) QTimer::singleShot(0, this, [this] { close(); });
    Painted_ = true;
  }

 private:
  bool Painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TBareWindow window;
  window.setWindowTitle("Bare");
  window.setFixedSize(412, 345);
  window.show();
  return QApplication::exec();
}
