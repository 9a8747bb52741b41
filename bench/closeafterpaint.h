#pragma once

#include <QTimer>

// A window of the start-up figures that closes itself once it has been
// painted, as tickwell's main window has been when TICKWELL_BENCH=startup
// closes it. Closed before its first paint, a window would never be exposed:
// no backing store, no painting, and not the same work.
template <typename TWindow>
class TCloseAfterPaint : public TWindow {
 protected:
  // Both windows paint nothing of their own.
  void paintEvent(QPaintEvent*) override {
    if (!Painted_) QTimer::singleShot(0, this, [this] { this->close(); });
    Painted_ = true;
  }

 private:
  bool Painted_ = false;
};
