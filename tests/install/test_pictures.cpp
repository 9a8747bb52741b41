#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTest>

namespace {

QImage Render(const QString& path, int size) {
  QSvgRenderer renderer(path);
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

}  // namespace

// The pictures the windows load by these resource paths.
class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void EachPictureIsThereAtItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::addRow("window icon") << ":/icons/tickwell.svg" << 16;
    QTest::addRow("begin, running figure") << ":/glyphs/begin-run.svg" << 16;
    QTest::addRow("begin, stopwatch") << ":/glyphs/begin-stopwatch.svg" << 16;
    QTest::addRow("update log") << ":/glyphs/updatelog.svg" << 16;
    QTest::addRow("stop") << ":/glyphs/stop.svg" << 16;
    QTest::addRow("clear") << ":/glyphs/clear.svg" << 16;
    QTest::addRow("ok") << ":/glyphs/ok.svg" << 16;
    QTest::addRow("ok, disabled") << ":/glyphs/ok-disabled.svg" << 16;
    QTest::addRow("about box") << ":/pictures/about.svg" << 64;
  }

  void EachPictureIsThereAtItsSize() {
    QFETCH(QString, path);
    QFETCH(int, size);
    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), qPrintable(path));
    QCOMPARE(renderer.defaultSize(), QSize(size, size));
    QCOMPARE(renderer.viewBox(), QRect(0, 0, size, size));
    // Through QIcon, as the windows load them: this needs the SVG icon engine.
    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    const QImage shown = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(shown.size(), QSize(size, size));
    int painted = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) painted += qAlpha(shown.pixel(x, y)) > 0;
    QVERIFY2(painted > size * size / 8, qPrintable(QString("%1 pixels painted").arg(painted)));
  }

  // Drawn on the pixel grid: at 1, 2 and 4 times its size every pixel of a
  // glyph is either fully painted or not at all, so nothing is blurred.
  void GlyphsHaveNoHalfPaintedPixels_data() {
    QTest::addColumn<QString>("path");
    for (const char* name : {"begin-run", "begin-stopwatch", "updatelog", "stop", "clear", "ok", "ok-disabled"})
      QTest::addRow("%s", name) << QString(":/glyphs/%1.svg").arg(name);
  }

  void GlyphsHaveNoHalfPaintedPixels() {
    QFETCH(QString, path);
    for (int size : {16, 32, 64}) {
      const QImage image = Render(path, size);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const int alpha = qAlpha(image.pixel(x, y));
          QVERIFY2(alpha == 0 || alpha == 255,
                   qPrintable(QString("%1 at %2: pixel %3,%4 alpha %5").arg(path).arg(size).arg(x).arg(y).arg(alpha)));
        }
    }
  }

  // The clock's hands and its marks at 12, 3, 6 and 9 sit on whole pixels.
  void ClockHandsAreSharp_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::addColumn<QRect>("hand");  // a part of the minute hand, in pixels at that size
    QTest::addRow("icon at 16") << ":/icons/tickwell.svg" << 16 << QRect(7, 5, 2, 2);
    QTest::addRow("icon at 32") << ":/icons/tickwell.svg" << 32 << QRect(14, 10, 4, 4);
    QTest::addRow("about at 64") << ":/pictures/about.svg" << 64 << QRect(30, 14, 4, 12);
  }

  void ClockHandsAreSharp() {
    QFETCH(QString, path);
    QFETCH(int, size);
    QFETCH(QRect, hand);
    const QImage image = Render(path, size);
    const QColor dark(0x1e, 0x1e, 0x1e);
    for (int y = hand.top(); y <= hand.bottom(); ++y)
      for (int x = hand.left(); x <= hand.right(); ++x) QCOMPARE(image.pixelColor(x, y), dark);
    // The pixels either side of the hand are the white face, not a blur.
    for (int y = hand.top(); y <= hand.bottom(); ++y) {
      QCOMPARE(image.pixelColor(hand.left() - 1, y), QColor(Qt::white));
      QCOMPARE(image.pixelColor(hand.right() + 1, y), QColor(Qt::white));
    }
  }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
