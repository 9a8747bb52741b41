#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>

#include "ui/programstyle.h"

namespace {

// The test's own watchdog is a thread too.
qsizetype ThreadCount() {
  return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

QImage Painted(QWidget& widget) {
  widget.ensurePolished();
  return widget.grab().toImage();
}

QImage GroupBox(QStyle* style, QSize size, const QString& title) {
  QGroupBox box(title);
  box.setStyle(style);
  box.resize(size);
  return Painted(box);
}

}  // namespace

class TTestProgramStyle : public QObject {
  Q_OBJECT

 private slots:
  // First, before anything here paints with the plain style: the point of
  // the program's style is that a start asks no image plugin about a picture.
  void StartLoadsNoImagePluginNorThread() {
    const qsizetype threadsBefore = ThreadCount();
    // The menu bar asks the application's style while it is made.
    QApplication::setStyle(new TProgramStyle(QStringLiteral("fusion")));
    QWidget window;
    auto* bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("&File"));
    auto* box = new QGroupBox(QStringLiteral(" Online Service "), &window);
    box->setGeometry(12, 40, 161, 165);
    window.resize(200, 220);
    QVERIFY(!Painted(window).isNull());

    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("imageformats/"), "an image plugin was loaded");
    // Nor does painting the group boxes start Qt's drawing threads.
    QCOMPARE(ThreadCount(), threadsBefore);
  }

  void GroupBoxFrameAsThePlainStyle_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::addRow("service group") << QSize(161, 165) << QStringLiteral(" Online Service ");
    QTest::addRow("timer group") << QSize(189, 201) << QStringLiteral(" Service Timers ");
    QTest::addRow("shorter than a band") << QSize(120, 40) << QStringLiteral("Short");
    QTest::addRow("band and one row") << QSize(90, 65) << QString();
    QTest::addRow("many bands") << QSize(60, 700) << QStringLiteral("Tall");
    QTest::addRow("untitled") << QSize(161, 165) << QString();
  }
  void GroupBoxFrameAsThePlainStyle() {
    QFETCH(QSize, size);
    QFETCH(QString, title);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    TProgramStyle program(QStringLiteral("fusion"));
    const QImage expected = GroupBox(plain.get(), size, title);
    const QImage actual = GroupBox(&program, size, title);
    QCOMPARE(actual.size(), expected.size());
    QVERIFY(actual == expected);
  }

  void ExtensionArrowsAsThePlainStyle_data() {
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
    QTest::addRow("horizontal, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
    QTest::addRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << false;
  }
  void ExtensionArrowsAsThePlainStyle() {
    QFETCH(int, pixmap);
    QFETCH(bool, rightToLeft);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    TProgramStyle program(QStringLiteral("fusion"));
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const auto which = static_cast<QStyle::StandardPixmap>(pixmap);
    const QIcon expected = plain->standardIcon(which, &option);
    const QIcon actual = program.standardIcon(which, &option);
    QVERIFY(!expected.availableSizes().isEmpty());
    QCOMPARE(actual.availableSizes(), expected.availableSizes());
    for (const QSize& size : expected.availableSizes()) {
      QVERIFY2(actual.pixmap(size).toImage() == expected.pixmap(size).toImage(),
               qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }
  }

  // A push button's text stands beside its icon whichever way the button
  // runs; right to left the plain style puts it at the button's far edge.
  void PushButtonTextBesideItsIcon_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addRow("left to right") << false;
    QTest::addRow("right to left") << true;
  }
  void PushButtonTextBesideItsIcon() {
    QFETCH(bool, rightToLeft);
    TProgramStyle program(QStringLiteral("fusion"));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // The whole program right to left (-reverse): the painter takes its
    // direction from the application.
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QPushButton button(QStringLiteral("Begin"));
    button.setStyle(&program);
    button.setIcon(QIcon(red));
    button.setIconSize(QSize(16, 16));
    button.resize(121, 33);
    const QImage image = Painted(button);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The columns of the icon's red and of the text's dark pixels, inside the frame.
    int iconLeft = image.width(), iconRight = -1, textLeft = image.width(), textRight = -1;
    for (int x = 3; x < image.width() - 3; ++x) {
      for (int y = 3; y < image.height() - 3; ++y) {
        const QColor pixel = image.pixelColor(x, y);
        if (pixel == QColor(Qt::red)) {
          iconLeft = std::min(iconLeft, x);
          iconRight = std::max(iconRight, x);
        } else if (pixel.red() < 80 && pixel.green() < 80 && pixel.blue() < 80) {
          textLeft = std::min(textLeft, x);
          textRight = std::max(textRight, x);
        }
      }
    }
    QVERIFY(iconRight >= 0 && textRight >= 0);
    const int gap = rightToLeft ? iconLeft - textRight : textLeft - iconRight;
    QVERIFY2(
        gap > 0 && gap <= 8,
        qPrintable(QStringLiteral("icon %1-%2, text %3-%4").arg(iconLeft).arg(iconRight).arg(textLeft).arg(textRight)));
  }
};

QTEST_MAIN(TTestProgramStyle)
#include "test_programstyle.moc"
