/*
 * Checks the signed distance between two 32-bit tick counts, including counts on either side of
 * the wrap to zero, and that the system's own count does not run backwards.
 */
#include <QTest>
#include <cstdint>

#include "platform/ticks.h"

class TestTicks : public QObject {
  Q_OBJECT

 private slots:
  void tickDiff_data() {
    QTest::addColumn<quint32>("later");
    QTest::addColumn<quint32>("earlier");
    QTest::addColumn<qint32>("expected");
    QTest::addRow("plain") << 5000u << 2000u << 3000;
    QTest::addRow("same") << 77u << 77u << 0;
    // 0xFFFFFF00 is 256 ticks before the wrap and 500 lies after it, which makes 756.
    QTest::addRow("across the wrap") << 500u << 0xFFFFFF00u << 756;
    QTest::addRow("just after the wrap") << 0u << 0xFFFFFFFFu << 1;
    QTest::addRow("earlier is later") << 2000u << 5000u << -3000;
    QTest::addRow("backwards across the wrap") << 0xFFFFFFFFu << 0u << -1;
    QTest::addRow("largest forward") << 0x7FFFFFFFu << 0u << INT32_MAX;
    // Exactly half the range apart, the direction cannot be told: both orders give INT32_MIN.
    QTest::addRow("half the range") << 0x80000000u << 0u << INT32_MIN;
    QTest::addRow("half the range at the top") << 0u << 0x80000000u << INT32_MIN;
  }
  void tickDiff() {
    QFETCH(quint32, later);
    QFETCH(quint32, earlier);
    QFETCH(qint32, expected);
    QCOMPARE(TickDiff(later, earlier), expected);
  }

  // The machine's count never runs backwards between two reads.
  void systemTicksAreMonotonic() {
    TSystemTicks ticks;
    std::uint32_t previous = ticks.GetTickCount();
    for (int i = 0; i < 1000; ++i) {
      const std::uint32_t now = ticks.GetTickCount();
      // Comparing through TickDiff keeps this true if the count wraps during the loop.
      QVERIFY(TickDiff(now, previous) >= 0);
      previous = now;
    }
  }
};

QTEST_APPLESS_MAIN(TestTicks)
#include "test_ticks.moc"
