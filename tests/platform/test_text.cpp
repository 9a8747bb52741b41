/*
 * Checks the text functions that count, cut, shorten, pad and compare UTF-8 strings. Lengths and
 * limits are in characters, and a byte that is not part of a valid sequence counts as one
 * character, so broken text still has a definite length. The rows hold QByteArray rather than
 * QString, because a QString could not carry invalid bytes through to the functions unchanged. The
 * comparison tests also hold three functions to one another: ordering, equality and folding have
 * to agree on each pair.
 */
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
    // The explicit size is needed, since without it the array would end at the NUL byte.
    QTest::addRow("nul byte") << QByteArray("a\0b", 3) << 3 << QList<int>{1, 2, 3};
    // The literal is split because a hex escape takes in all the hex digits that follow, and "b"
    // is one. The cuts end at 1, 3 and 4: the middle character takes two bytes.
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
    // These bytes encode U+10FFFF, the last code point that UTF-8 may hold.
    QTest::addRow("highest code point") << QByteArray("\xF4\x8F\xBF\xBF") << 1 << QList<int>{4};
    QTest::addRow("stray continuation") << QByteArray(
                                               "\x80"
                                               "a")
                                        << 2 << QList<int>{1, 2};
    // Decoded loosely this would be U+0000 in two bytes. Overlong forms are invalid, so each byte
    // counts by itself.
    QTest::addRow("overlong two-byte") << QByteArray("\xC0\x80") << 2 << QList<int>{1, 2};
    QTest::addRow("overlong C1") << QByteArray("\xC1\xBF") << 2 << QList<int>{1, 2};
    QTest::addRow("overlong three-byte") << QByteArray("\xE0\x80\xAF") << 3 << QList<int>{1, 2, 3};
    QTest::addRow("overlong four-byte") << QByteArray("\xF0\x80\x80\xAF") << 4 << QList<int>{1, 2, 3, 4};
    // These bytes would give U+D800, a surrogate, which UTF-8 does not allow.
    QTest::addRow("surrogate") << QByteArray("\xED\xA0\x80") << 3 << QList<int>{1, 2, 3};
    // One step beyond the highest code point: the bytes would give U+110000.
    QTest::addRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 4 << QList<int>{1, 2, 3, 4};
    QTest::addRow("F5 lead") << QByteArray("\xF5\x80\x80\x80") << 4 << QList<int>{1, 2, 3, 4};
    QTest::addRow("truncated three-byte") << QByteArray("\xE2\x82") << 2 << QList<int>{1, 2};
    // The unfinished sequence must not swallow the letter after it: E2, 82 and "a" count as three.
    QTest::addRow("truncated before ascii") << QByteArray(
                                                   "\xE2\x82"
                                                   "a")
                                            << 3 << QList<int>{1, 2, 3};
    QTest::addRow("truncated four-byte at end") << QByteArray("a\xF0\x9F\x98") << 4 << QList<int>{1, 2, 3, 4};
    // After an invalid byte, reading resumes at the very next one, so C3 A9 is still found as one
    // character.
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
      // cutEnds counts from zero, so n characters end at entry n - 1. In the four-byte row, n = 1
      // gives 4 bytes and n = 2 gives 5.
      QCOMPARE(cut, input.substr(0, static_cast<std::size_t>(cutEnds[n - 1])));
      QCOMPARE(TextLength(cut), n);
    }
    // A limit beyond the length returns the text whole, invalid bytes included.
    QCOMPARE(CutText(input, length + 5), input);
  }

  void cutLongText() {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "\xC3\xA9";
    const std::string cut = CutText(text, 255);
    // 255 characters of two bytes each make 510 bytes; a limit applied to bytes would give 255.
    QCOMPARE(cut.size(), std::size_t{510});
    QCOMPARE(TextLength(cut), 255);
  }

  // Each row: the parts, the limit, and the text that comes out.
  void fitName_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray ask = " already exists. Do you want to overwrite it?";  // 45 characters
    const QByteArray e = "\xE2\x80\xA6";                                     // the ellipsis
    QTest::addRow("fits") << QByteArray() << QByteArray("JUNE.LOG") << ask << 79 << "JUNE.LOG" + ask;
    // The name's 34 characters and the 45 of the question make exactly 79, so nothing is
    // shortened.
    QTest::addRow("exactly the limit") << QByteArray() << QByteArray(34, 'a') << ask << 79 << QByteArray(34, 'a') + ask;
    // The name has 35 characters and room for 34. One goes to the ellipsis and 33 are left: 16
    // from the front and 17 from the end, which gets the odd one.
    QTest::addRow("one over: the middle goes")
        << QByteArray() << QByteArray("abcdefghij") + QByteArray(25, 'x') << ask << 79
        << QByteArray("abcdefghij") + QByteArray(6, 'x') + e + QByteArray(17, 'x') + ask;
    QTest::addRow("a long log name") << QByteArray()
                                     << QByteArray("tickwell-usage-of-the-whole-family-for-december-2026.log") << ask
                                     << 79 << "tickwell-usage-o" + e + "december-2026.log" + ask;
    // The text before takes 27 of the 60 characters, leaving 33: 16 from the front, the ellipsis
    // and 16 from the end, so the file name survives.
    QTest::addRow("a path after the text")
        << QByteArray("An error occurred creating ")
        << QByteArray("/home/pat/logs/") + QByteArray(40, 'd') + "/june.log" << QByteArray() << 60
        << "An error occurred creating /home/pat/logs/d" + e + "ddddddd/june.log";
    // The name is 10 characters but 16 bytes. With 7 characters of room, 3 are kept on each side
    // of the ellipsis.
    QTest::addRow("characters, not bytes")
        << QByteArray() << QByteArray("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC.log") << QByteArray(" x") << 9
        << QByteArray("\xC3\xA4\xC3\xB6\xC3\xBC") + e + "log x";
    // The room is two characters. After the ellipsis one is left, and it goes to the end of the
    // name.
    QTest::addRow("room for one character and the ellipsis")
        << QByteArray("ab") << QByteArray("cdef") << QByteArray("gh") << 6 << "ab" + e + "fgh";
    // Only one character of room remains, which would show nothing but the ellipsis. The three
    // parts are joined and cut at the limit instead.
    QTest::addRow("no room for the name: cut")
        << QByteArray("abcd") << QByteArray("efgh") << QByteArray("ijkl") << 9 << QByteArray("abcdefghi");
    QTest::addRow("the text alone is too long: cut")
        << QByteArray("abcdefghij") << QByteArray("klm") << QByteArray() << 5 << QByteArray("abcde");
  }
  void fitName() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, after);
    QFETCH(int, limit);
    QFETCH(QByteArray, expected);
    const std::string fitted = FitName(before.toStdString(), name.toStdString(), after.toStdString(), limit);
    QCOMPARE(QByteArray::fromStdString(fitted), expected);
    QVERIFY(TextLength(fitted) <= limit);
  }

  void shortenMiddle_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("expected");
    QTest::addRow("short enough") << QByteArray("june.log") << 8 << QByteArray("june.log");
    // Five characters remain beside the ellipsis, split into two in front and three behind.
    QTest::addRow("even limit: the end keeps more") << QByteArray("abcdefghij") << 6 << QByteArray("ab\xE2\x80\xA6hij");
    QTest::addRow("odd limit") << QByteArray("abcdefghij") << 5 << QByteArray("ab\xE2\x80\xA6ij");
    // The ellipsis counts towards the limit, so at 1 it is all that fits.
    QTest::addRow("the ellipsis alone") << QByteArray("abc") << 1 << QByteArray("\xE2\x80\xA6");
    QTest::addRow("nothing") << QByteArray("abc") << 0 << QByteArray();
    QTest::addRow("a character is never split") << QByteArray("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC") << 3
                                                << QByteArray("\xE2\x82\xAC\xE2\x80\xA6\xE2\x82\xAC");
  }
  void shortenMiddle() {
    QFETCH(QByteArray, text);
    QFETCH(int, limit);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(ShortenMiddle(text.toStdString(), limit)), expected);
  }

  void padRight_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");
    QTest::addRow("ascii") << QByteArray("Pat") << 6 << QByteArray("Pat   ");
    QTest::addRow("exact") << QByteArray("Timed") << 5 << QByteArray("Timed");
    // The width is a minimum: longer text is never cut.
    QTest::addRow("longer kept whole") << QByteArray("Timed Out") << 8 << QByteArray("Timed Out");
    // The name is 4 characters in 5 bytes, so it gets two blanks. Counting bytes would add only
    // one.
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
    // Folding to capitals puts "A" (0x41) before "_" (0x5F). Folding to small letters would turn
    // this round, since "a" is 0x61.
    QTest::addRow("letters folded to capitals") << QByteArray("a") << QByteArray("_") << -1;
    // Only ASCII letters are folded. These two differ in their second byte, A9 against 89, so the
    // small letter comes after the capital.
    QTest::addRow("non-ascii not folded") << QByteArray("\xC3\xA9") << QByteArray("\xC3\x89") << 1;
    // Bytes compare as unsigned values. As signed ones, C3 would be negative and sort before "z".
    QTest::addRow("high bytes after ascii") << QByteArray("z") << QByteArray("\xC3\xA9") << -1;
    QTest::addRow("nul byte counts") << QByteArray("a\0b", 3) << QByteArray("a\0c", 3) << -1;
  }
  void compare() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, order);
    const std::string x = a.toStdString(), y = b.toStdString();
    // Only the sign of the result is compared, so its size is left open.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    QCOMPARE(sign(CompareTextAscii(x, y)), order);
    // Swapping the arguments must reverse the order, as sorting relies on.
    QCOMPARE(sign(CompareTextAscii(y, x)), -order);
    QCOMPARE(SameTextAscii(x, y), order == 0);
    // The folded forms, compared as bytes, give the same order.
    std::string foldedX = "left over from before", foldedY;
    // foldedX already holds text, so this also checks that folding replaces the output rather than
    // appending to it.
    FoldTextAscii(x, foldedX);
    FoldTextAscii(y, foldedY);
    QCOMPARE(sign(foldedX.compare(foldedY)), order);
  }
};

QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
