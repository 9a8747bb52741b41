#include <QTest>

#include "shell/qtservices.h"

// The Qt forms of the outside world that a test can check without a user:
// the file dialog's filters and the window timer's rules.
class TestQtServices : public QObject {
  Q_OBJECT

 private slots:
  void nameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("the log dialogs' filter")
        << "Log files (*.LOG)|*.LOG|All files (*.*)|*.*" << QStringList{"Log files (*.LOG *.log)", "All files (*)"};
    QTest::addRow("patterns separated by ;") << "Texts|*.TXT;*.Doc" << QStringList{"Texts (*.TXT *.txt *.Doc *.doc)"};
    QTest::addRow("a description without a pair is dropped") << "Log files (*.LOG)" << QStringList{};
  }
  void nameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(TQtFileDialog::NameFilters(filter.toStdString()), expected);
  }

  // Ticks come only while the timer is enabled with an interval other than 0.
  void windowTimerRuns_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("running");
    QTest::addRow("design state: disabled") << 999 << false << false;
    QTest::addRow("enabled") << 500 << true << true;
    QTest::addRow("enabled with interval 0") << 0 << true << false;
    QTest::addRow("disabled with interval 0") << 0 << false << false;
  }
  void windowTimerRuns() {
    QFETCH(int, interval);
    QFETCH(bool, enabled);
    QFETCH(bool, running);
    TQtWindowTimer timer(999, false, [] {});
    timer.SetInterval(static_cast<std::uint16_t>(interval));
    timer.SetEnabled(enabled);
    QCOMPARE(timer.Running(), running);
    QCOMPARE(timer.Interval(), std::uint16_t(interval));
    QCOMPARE(timer.Enabled(), enabled);
  }

  // Interval 0 stops the ticks; a new interval brings them back while enabled.
  void windowTimerIntervalZeroAndBack() {
    int ticks = 0;
    TQtWindowTimer timer(50, true, [&] { ++ticks; });
    QVERIFY(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
    timer.SetInterval(0);
    QVERIFY(!timer.Running());
    const int stopped = ticks;
    QTest::qWait(120);
    QCOMPARE(ticks, stopped);
    timer.SetInterval(50);
    QVERIFY(timer.Running());
    QVERIFY(QTest::qWaitFor([&] { return ticks > stopped; }, 5000));
  }
};

QTEST_MAIN(TestQtServices)
#include "test_qtservices.moc"
