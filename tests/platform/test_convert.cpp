/*
 * Feeds tables of byte strings to the text-to-number converters and checks what is accepted, the
 * exact value read and the wording of the error. Qt Test runs a slot once for each row that the
 * slot of the same name ending in _data has filled in. For integers and floating point both forms
 * are tried on the same text: the one returning an optional and the one throwing EConvertError, so
 * they cannot drift apart. Fee texts are checked through the optional form alone. Input stays raw
 * bytes until it becomes a std::string, so NUL bytes and broken UTF-8 reach the converters
 * unchanged.
 */
#include <QTest>
#include <string>

#include "platform/convert.h"
#include "platform/errors.h"

// Test tables carry values by meta-type, and long double is not one of Qt's built-in ones.
// Declaring it lets the columns hold the value at full precision instead of narrowing it to
// double.
Q_DECLARE_METATYPE(long double)

class TestConvert : public QObject {
  Q_OBJECT

 private slots:
  // The values of a row must follow the order and types of the columns, and the column names must
  // match those given to QFETCH. In refused rows expected is only a filler, never compared.
  void strToInt_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");
    QTest::addRow("zero") << QByteArray("0") << true << 0;
    QTest::addRow("digits") << QByteArray("123") << true << 123;
    QTest::addRow("minus") << QByteArray("-5") << true << -5;
    QTest::addRow("plus") << QByteArray("+5") << true << 5;
    // Length alone must not decide: this text has far more digits than INT32_MAX, yet its value is
    // 12.
    QTest::addRow("leading zeros") << QByteArray("0000000000000000000000012") << true << 12;
    QTest::addRow("largest") << QByteArray("2147483647") << true << INT32_MAX;
    QTest::addRow("smallest") << QByteArray("-2147483648") << true << INT32_MIN;
    // INT32_MAX is 2147483647, so this is the first value above the range. It has to be refused,
    // not wrapped round to a negative number or clamped.
    QTest::addRow("one too large") << QByteArray("2147483648") << false << 0;
    QTest::addRow("one too small") << QByteArray("-2147483649") << false << 0;
    QTest::addRow("far too large") << QByteArray("99999999999999999999999") << false << 0;
    QTest::addRow("two signs") << QByteArray("+-5") << false << 0;
    QTest::addRow("sign inside") << QByteArray("5-3") << false << 0;
    QTest::addRow("lone minus") << QByteArray("-") << false << 0;
    QTest::addRow("lone plus") << QByteArray("+") << false << 0;
    QTest::addRow("empty") << QByteArray("") << false << 0;
    QTest::addRow("leading blank") << QByteArray(" 5") << false << 0;
    QTest::addRow("trailing blank") << QByteArray("5 ") << false << 0;
    QTest::addRow("hexadecimal") << QByteArray("0x10") << false << 0;
    QTest::addRow("exponent") << QByteArray("1e3") << false << 0;
    QTest::addRow("decimal point") << QByteArray("1.0") << false << 0;
    // The two bytes are a decimal digit in Unicode, but only the ASCII digits 0 to 9 count here.
    QTest::addRow("arabic-indic digit") << QByteArray("\xD9\xA1") << false << 0;
    // The explicit length 2 keeps the NUL in the array. Without it the constructor would stop at
    // the NUL and the row would test plain "5", which is valid.
    QTest::addRow("nul after digits") << QByteArray("5\0", 2) << false << 0;
    QTest::addRow("invalid utf-8") << QByteArray("5\xFF") << false << 0;
    QTest::addRow("10 MB of digits") << QByteArray(10 * 1024 * 1024, '9') << false << 0;
    // Together with the row above this shows that size is no ground for refusal: 10485760 zeros in
    // front of a 7 still read as 7.
    QTest::addRow("10 MB of zeros then 7") << QByteArray(10 * 1024 * 1024, '0') + "7" << true << 7;
  }
  void strToInt() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, expected);
    const std::string input = text.toStdString();
    const auto value = TryStrToInt(input);
    // Checked before the value is touched, as dereferencing an empty optional is undefined.
    QCOMPARE(value.has_value(), valid);
    if (valid) {
      QCOMPARE(*value, expected);
      QCOMPARE(StrToInt(input), expected);
      return;
    }
    try {
      StrToInt(input);
      // Reached only if nothing was thrown. An exception of another type passes the catch and
      // fails the test as well.
      QFAIL("no error");
    } catch (const EConvertError& error) {
      // The message quotes the input whole, including blanks, NUL bytes and the 10 MB texts, so "5
      // " gives '5 ' with the blank inside the quotes.
      QCOMPARE(error.Message(), "'" + input + "' is not a valid integer value");
    }
  }

  void strToFloat_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<long double>("expected");
    QTest::addRow("integer") << QByteArray("5") << QByteArray(".") << true << 5.0L;
    QTest::addRow("decimal") << QByteArray("9.95") << QByteArray(".") << true << 9.95L;
    QTest::addRow("tenth") << QByteArray("0.1") << QByteArray(".") << true << 0.1L;
    QTest::addRow("no integer part") << QByteArray(".5") << QByteArray(".") << true << 0.5L;
    QTest::addRow("no fraction") << QByteArray("5.") << QByteArray(".") << true << 5.0L;
    QTest::addRow("signed no integer part") << QByteArray("+.5") << QByteArray(".") << true << 0.5L;
    QTest::addRow("negative") << QByteArray("-2.95") << QByteArray(".") << true << -2.95L;
    QTest::addRow("exponent") << QByteArray("12.5e2") << QByteArray(".") << true << 1250.0L;
    QTest::addRow("capital exponent with sign") << QByteArray("1E+2") << QByteArray(".") << true << 100.0L;
    QTest::addRow("negative exponent") << QByteArray("25e-2") << QByteArray(".") << true << 0.25L;
    QTest::addRow("comma") << QByteArray("1,5") << QByteArray(",") << true << 1.5L;
    QTest::addRow("comma exponent") << QByteArray("-1,25E1") << QByteArray(",") << true << -12.5L;
    // A separator may take several bytes and is matched as a whole. The literal is split because a
    // hex escape swallows all hex digits after it: unsplit, the 5 would become part of \xAB5.
    QTest::addRow("two-byte separator") << QByteArray(
                                               "1\xD9\xAB"
                                               "5")
                                        << QByteArray("\xD9\xAB") << true << 1.5L;
    // The separator passed in replaces the point rather than adding to it, so a point is refused
    // while the comma is set, and the other way round below.
    QTest::addRow("point when comma") << QByteArray("1.5") << QByteArray(",") << false << 0.0L;
    QTest::addRow("comma when point") << QByteArray("1,5") << QByteArray(".") << false << 0.0L;
    QTest::addRow("two points") << QByteArray("1.2.3") << QByteArray(".") << false << 0.0L;
    QTest::addRow("exponent without digits") << QByteArray("1e") << QByteArray(".") << false << 0.0L;
    QTest::addRow("exponent sign only") << QByteArray("1e-") << QByteArray(".") << false << 0.0L;
    QTest::addRow("exponent alone") << QByteArray("e5") << QByteArray(".") << false << 0.0L;
    // A digit is needed on at least one side of the separator: ".5" and "5." are read, "." and
    // ".e1" are not.
    QTest::addRow("point alone") << QByteArray(".") << QByteArray(".") << false << 0.0L;
    QTest::addRow("point and exponent") << QByteArray(".e1") << QByteArray(".") << false << 0.0L;
    QTest::addRow("two signs") << QByteArray("+-5") << QByteArray(".") << false << 0.0L;
    QTest::addRow("sign inside") << QByteArray("5-3") << QByteArray(".") << false << 0.0L;
    QTest::addRow("lone minus") << QByteArray("-") << QByteArray(".") << false << 0.0L;
    QTest::addRow("empty") << QByteArray("") << QByteArray(".") << false << 0.0L;
    QTest::addRow("leading blank") << QByteArray(" 1") << QByteArray(".") << false << 0.0L;
    QTest::addRow("trailing blank") << QByteArray("1 ") << QByteArray(".") << false << 0.0L;
    QTest::addRow("infinity word") << QByteArray("inf") << QByteArray(".") << false << 0.0L;
    QTest::addRow("nan word") << QByteArray("nan") << QByteArray(".") << false << 0.0L;
    QTest::addRow("hexadecimal") << QByteArray("0x1p3") << QByteArray(".") << false << 0.0L;
    // Too large and too small are treated differently: a value beyond the range of long double is
    // refused, one too close to zero to be held reads as zero.
    QTest::addRow("overflow") << QByteArray("1e99999") << QByteArray(".") << false << 0.0L;
    QTest::addRow("underflow is zero") << QByteArray("1e-5000") << QByteArray(".") << true << 0.0L;
    // The exponent has 20 digits and does not fit a 64-bit integer, yet its sign still decides for
    // zero. A result of -0.0 passes too, since it compares equal to 0.0.
    QTest::addRow("negative underflow") << QByteArray("-25.5e-99999999999999999999") << QByteArray(".") << true << 0.0L;
    // Here the smallness comes from the digits, not from an exponent: the 1 stands 10485761 places
    // after the point.
    QTest::addRow("underflow by leading zeros")
        << "0." + QByteArray(10 * 1024 * 1024, '0') + "1" << QByteArray(".") << true << 0.0L;
    // The zeros lower the exponent only from 5000 to 4997, still above the roughly 4932 that an
    // 80-bit long double reaches.
    QTest::addRow("overflow despite fraction zeros") << QByteArray("0.001e5000") << QByteArray(".") << false << 0.0L;
    QTest::addRow("huge exponent digits") << QByteArray("1e99999999999999999999") << QByteArray(".") << false << 0.0L;
    QTest::addRow("nul inside") << QByteArray("1\0.5", 4) << QByteArray(".") << false << 0.0L;
    QTest::addRow("invalid utf-8") << QByteArray("1.\xC0") << QByteArray(".") << false << 0.0L;
    QTest::addRow("10 MB of digits") << QByteArray(10 * 1024 * 1024, '9') << QByteArray(".") << false << 0.0L;
    // Endless fives after the point make 5/9. The ten million given here differ from it by far
    // less than long double can show, so the result must be the very same value.
    QTest::addRow("10 MB of fraction digits")
        << "0." + QByteArray(10 * 1024 * 1024, '5') << QByteArray(".") << true << 5.0L / 9.0L;
  }
  void strToFloat() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(bool, valid);
    QFETCH(long double, expected);
    const std::string input = text.toStdString();
    const std::string sep = separator.toStdString();
    const auto value = TryStrToFloat(input, sep);
    QCOMPARE(value.has_value(), valid);
    if (valid) {
      // Exact equality without tolerance: the reader must arrive at the same long double as the
      // compiler does for the literal, for instance 9.95L.
      QVERIFY(*value == expected);
      QVERIFY(StrToFloat(input, sep) == expected);
      return;
    }
    try {
      StrToFloat(input, sep);
      QFAIL("no error");
    } catch (const EConvertError& error) {
      QCOMPARE(error.Message(), "'" + input + "' is not a valid floating point value");
    }
  }

  // Fee texts read alike whichever decimal separator the settings name.
  void feeToFloat_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<long double>("expected");
    QTest::addRow("point") << QByteArray("9.95") << true << 9.95L;
    QTest::addRow("comma") << QByteArray("9,95") << true << 9.95L;
    QTest::addRow("whole number") << QByteArray("15") << true << 15.0L;
    QTest::addRow("comma without integer part") << QByteArray(",5") << true << 0.5L;
    QTest::addRow("signed comma with exponent") << QByteArray("-1,25E1") << true << -12.5L;
    // Point and comma are both decimal separators, so a text holding one of each has two of them
    // and is refused. Neither is taken as a mark between thousands.
    QTest::addRow("point and comma") << QByteArray("1.000,50") << false << 0.0L;
    QTest::addRow("comma and point") << QByteArray("1,000.50") << false << 0.0L;
    QTest::addRow("two commas") << QByteArray("1,2,3") << false << 0.0L;
    QTest::addRow("comma alone") << QByteArray(",") << false << 0.0L;
    // Unlike the general reader, which takes any separator it is given, fees know just the point
    // and the comma.
    QTest::addRow("another separator") << QByteArray(
                                              "1\xD9\xAB"
                                              "5")
                                       << false << 0.0L;
    QTest::addRow("empty") << QByteArray("") << false << 0.0L;
  }
  void feeToFloat() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(long double, expected);
    // No separator is passed in, which is why the table has no column for one.
    const auto value = TryFeeToFloat(text.toStdString());
    QCOMPARE(value.has_value(), valid);
    if (valid) QVERIFY(*value == expected);
  }
};

// The converters need no application object, so main is made without one. The moc output is
// included after the class because a Q_OBJECT class defined in a .cpp file needs its generated
// code in the same translation unit.
QTEST_APPLESS_MAIN(TestConvert)
#include "test_convert.moc"
