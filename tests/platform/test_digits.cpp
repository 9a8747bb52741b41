/*
 * Checks the helpers that write a number's last two decimal digits and read such a pair back.
 * Table rows run the buffer writer, the string appender and the reader on one value, and a loop
 * covers the pairs 00 to 99.
 */
#include <QTest>
#include <string>

#include "platform/digits.h"

class TestDigits : public QObject {
  Q_OBJECT

 private slots:
  void twoDigits_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << qint64{0} << "00";
    QTest::addRow("one digit") << qint64{7} << "07";
    QTest::addRow("two digits") << qint64{59} << "59";
    QTest::addRow("largest pair") << qint64{99} << "99";
    QTest::addRow("year") << qint64{2024} << "24";
    QTest::addRow("hundred") << qint64{1900} << "00";
    QTest::addRow("negative") << qint64{-7} << "07";
    QTest::addRow("negative year") << qint64{-1999} << "99";
  }
  // Written at a position and appended alike, and read back as the value's
  // last two digits.
  void twoDigits() {
    QFETCH(qint64, value);
    QFETCH(QString, text);
    // The third byte is a sentinel: it must still be 'x' after the pair is written.
    char buffer[3] = {'x', 'x', 'x'};
    QCOMPARE(PutTwoDigits(buffer, value) - buffer, 2);
    QCOMPARE(QString::fromLatin1(buffer, 2), text);
    QCOMPARE(buffer[2], 'x');
    std::string appended = "at ";
    AppendTwoDigits(appended, value);
    QCOMPARE(QString::fromStdString(appended), "at " + text);
    // Rows must stay above the smallest qint64, whose negation overflows. For -1999 the magnitude
    // is 1999, and 1999 % 100 gives 99.
    const qint64 magnitude = value < 0 ? -value : value;
    QCOMPARE(ReadDigitPair(buffer), int(magnitude % 100));
  }

  void everyPair() {
    for (int value = 0; value < 100; ++value) {
      char buffer[2];
      QCOMPARE(PutDigitPair(buffer, value) - buffer, 2);
      QCOMPARE(QString::fromLatin1(buffer, 2), QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
      QCOMPARE(ReadDigitPair(buffer), value);
    }
  }
};

QTEST_APPLESS_MAIN(TestDigits)
#include "test_digits.moc"
