#include <QTest>
#include <string>

#include "platform/text.h"

class TestText : public QObject {
  Q_OBJECT

 private slots:
  // Each row: a text, its length in characters, and where a cut after each
  // character ends (in bytes), so cuts at every length are checked.
  void characters_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("cutEnds");
    QTest::addRow("empty") << QByteArray() << 0 << QList<int>{};
    QTest::addRow("ascii") << QByteArray("abc") << 3 << QList<int>{1, 2, 3};
    QTest::addRow("nul byte") << QByteArray("a\0b", 3) << 3 << QList<int>{1, 2, 3};
    QTest::addRow("two-byte") << QByteArray(
                                     "a\xC3\xA4"
                                     "b")
                              << 3 << QList<int>{1, 3, 4};
    QTest::addRow("three-byte") << QByteArray(
                                       "\xE2\x82\xAC"
                                       "1")
                                << 2 << QList<int>{3, 4};
    QTest::addRow("four-byte") << QByteArray(
                                      "\xF0\x9F\x98\x80"
                                      "x")
                               << 2 << QList<int>{4, 5};
    QTest::addRow("highest code point") << QByteArray("\xF4\x8F\xBF\xBF") << 1 << QList<int>{4};
    QTest::addRow("stray continuation") << QByteArray(
                                               "\x80"
                                               "a")
                                        << 2 << QList<int>{1, 2};
    QTest::addRow("overlong two-byte") << QByteArray("\xC0\x80") << 2 << QList<int>{1, 2};
    QTest::addRow("overlong C1") << QByteArray("\xC1\xBF") << 2 << QList<int>{1, 2};
    QTest::addRow("overlong three-byte") << QByteArray("\xE0\x80\xAF") << 3 << QList<int>{1, 2, 3};
    QTest::addRow("overlong four-byte") << QByteArray("\xF0\x80\x80\xAF") << 4 << QList<int>{1, 2, 3, 4};
    QTest::addRow("surrogate") << QByteArray("\xED\xA0\x80") << 3 << QList<int>{1, 2, 3};
    QTest::addRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 4 << QList<int>{1, 2, 3, 4};
    QTest::addRow("F5 lead") << QByteArray("\xF5\x80\x80\x80") << 4 << QList<int>{1, 2, 3, 4};
    QTest::addRow("truncated three-byte") << QByteArray("\xE2\x82") << 2 << QList<int>{1, 2};
    QTest::addRow("truncated before ascii") << QByteArray(
                                                   "\xE2\x82"
                                                   "a")
                                            << 3 << QList<int>{1, 2, 3};
    QTest::addRow("truncated four-byte at end") << QByteArray("a\xF0\x9F\x98") << 4 << QList<int>{1, 2, 3, 4};
    QTest::addRow("FF byte") << QByteArray("\xFF\xC3\xA9") << 2 << QList<int>{1, 3};
  }
  void characters() {
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QFETCH(QList<int>, cutEnds);
    const std::string input = text.toStdString();
    QCOMPARE(TextLength(input), length);
    QCOMPARE(CutText(input, 0), std::string());
    QCOMPARE(CutText(input, -3), std::string());
    for (int n = 1; n <= length; ++n) {
      const std::string cut = CutText(input, n);
      QCOMPARE(cut, input.substr(0, static_cast<std::size_t>(cutEnds[n - 1])));
      QCOMPARE(TextLength(cut), n);
    }
    QCOMPARE(CutText(input, length + 5), input);
  }

  void cutLongText() {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "\xC3\xA9";
    const std::string cut = CutText(text, 255);
    QCOMPARE(cut.size(), std::size_t{510});
    QCOMPARE(TextLength(cut), 255);
  }

  void padRight_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");
    QTest::addRow("ascii") << QByteArray("Pat") << 6 << QByteArray("Pat   ");
    QTest::addRow("exact") << QByteArray("Timed") << 5 << QByteArray("Timed");
    QTest::addRow("longer kept whole") << QByteArray("Timed Out") << 8 << QByteArray("Timed Out");
    QTest::addRow("by characters") << QByteArray("J\xC3\xB6rg") << 6 << QByteArray("J\xC3\xB6rg  ");
    QTest::addRow("invalid byte one char") << QByteArray("a\xFF") << 4 << QByteArray("a\xFF  ");
    QTest::addRow("empty") << QByteArray() << 3 << QByteArray("   ");
    QTest::addRow("zero width") << QByteArray("x") << 0 << QByteArray("x");
    QTest::addRow("negative width") << QByteArray("x") << -4 << QByteArray("x");
  }
  void padRight() {
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);
    QCOMPARE(PadRight(text.toStdString(), width), expected.toStdString());
  }

  void compare_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("order");
    QTest::addRow("equal") << QByteArray("Pat") << QByteArray("Pat") << 0;
    QTest::addRow("case folded") << QByteArray("pat") << QByteArray("PAT") << 0;
    QTest::addRow("mixed") << QByteArray("DATE") << QByteArray("dAtE") << 0;
    QTest::addRow("both empty") << QByteArray() << QByteArray() << 0;
    QTest::addRow("letters ignore case") << QByteArray("apple") << QByteArray("Banana") << -1;
    QTest::addRow("prefix first") << QByteArray("Pat") << QByteArray("patrick") << -1;
    QTest::addRow("empty first") << QByteArray() << QByteArray("a") << -1;
    QTest::addRow("letters folded to capitals") << QByteArray("a") << QByteArray("_") << -1;
    QTest::addRow("non-ascii not folded") << QByteArray("\xC3\xA9") << QByteArray("\xC3\x89") << 1;
    QTest::addRow("high bytes after ascii") << QByteArray("z") << QByteArray("\xC3\xA9") << -1;
    QTest::addRow("nul byte counts") << QByteArray("a\0b", 3) << QByteArray("a\0c", 3) << -1;
  }
  void compare() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, order);
    const std::string x = a.toStdString(), y = b.toStdString();
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    QCOMPARE(sign(CompareTextAscii(x, y)), order);
    QCOMPARE(sign(CompareTextAscii(y, x)), -order);
    QCOMPARE(SameTextAscii(x, y), order == 0);
    // The folded forms, compared as bytes, give the same order.
    std::string foldedX = "left over from before", foldedY;
    FoldTextAscii(x, foldedX);
    FoldTextAscii(y, foldedY);
    QCOMPARE(sign(foldedX.compare(foldedY)), order);
  }
};

QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
