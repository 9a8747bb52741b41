/*
 * Checks text formatting: printf-like patterns with typed arguments, rounding to fixed decimals,
 * conversion errors, and seconds shown as hours, minutes and seconds. Table rows carry their
 * arguments as variants, which FormatRow turns into the formatter's own argument type before the
 * call. Expected texts are written out by hand, except in one test that compares with snprintf
 * over seeded pseudo-random values. The tests share no state, so their order does not matter.
 */
#include <QRandomGenerator>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/format.h"

namespace {

// Format takes its arguments as a braced list; a table row holds them as
// variants, spread into the list here.
std::string FormatRow(const std::string& format, const QVariantList& values, const TRegional& regional) {
  std::vector<std::string> texts;
  // With room for every value up front, push_back never moves the earlier strings, so an argument
  // that refers to its string stays valid until Format returns.
  texts.reserve(static_cast<std::size_t>(values.size()));
  std::vector<TFormatArg> args;
  for (const QVariant& v : values) {
    if (v.typeId() == QMetaType::Int) {
      args.emplace_back(static_cast<std::int32_t>(v.toInt()));
    } else if (v.typeId() == QMetaType::Double) {
      args.emplace_back(v.toDouble());
    } else if (v.typeId() == QMetaType::Float) {
      args.emplace_back(v.toFloat());
    } else {
      // The types are matched exactly and whatever is left becomes text, so a qint64 in a row
      // would arrive as a string, not as an integer.
      texts.push_back(v.toString().toStdString());
      args.emplace_back(texts.back());
    }
  }
  // The length of a braced list is fixed at compile time, hence one call per count. The default
  // case reads three arguments and drops any beyond them, so a row with four needs a case of its
  // own.
  switch (args.size()) {
    case 0:
      return Format(format, {}, regional);
    case 1:
      return Format(format, {args[0]}, regional);
    case 2:
      return Format(format, {args[0], args[1]}, regional);
    default:
      return Format(format, {args[0], args[1], args[2]}, regional);
  }
}

TRegional CommaRegional() {
  TRegional regional;
  regional.DecimalSeparator = ",";
  return regional;
}

}  // namespace

class TestFormat : public QObject {
  Q_OBJECT

 private slots:
  void forms_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("expected");
    QTest::addRow("text") << "SERVICE %s" << QVariantList{"Prodigy"} << "SERVICE Prodigy";
    QTest::addRow("padded text") << "%-8s|" << QVariantList{"Timed"} << "Timed   |";
    QTest::addRow("text longer than width") << "%-8s|" << QVariantList{"Connected"} << "Connected|";
    // The o-umlaut is one character but two bytes in UTF-8. The name counts as 4 characters, so
    // width 6 adds two blanks; counting bytes would add only one.
    QTest::addRow("padded by characters") << "%-6s|" << QVariantList{QString("J\u00f6rg")} << QString("J\u00f6rg  |");
    QTest::addRow("right aligned text") << "%6s|" << QVariantList{"ab"} << "    ab|";
    QTest::addRow("text precision cuts") << "%.3s" << QVariantList{"abcdef"} << "abc";
    QTest::addRow("integer") << "%d" << QVariantList{42} << "42";
    QTest::addRow("negative integer") << "%d" << QVariantList{-7} << "-7";
    QTest::addRow("smallest integer") << "%d" << QVariantList{INT32_MIN} << "-2147483648";
    // The precision is a least number of digits and the sign is not counted: 5 gives 05, -5 gives
    // -05, and 123 keeps its three digits.
    QTest::addRow("two digits") << "%2.2d" << QVariantList{5} << "05";
    QTest::addRow("two digits of zero") << "%2.2d" << QVariantList{0} << "00";
    QTest::addRow("two digits, three given") << "%2.2d" << QVariantList{123} << "123";
    QTest::addRow("two digits negative") << "%2.2d" << QVariantList{-5} << "-05";
    QTest::addRow("width on integer") << "%5d|" << QVariantList{42} << "   42|";
    // 3.6875 rounds to the four characters 3.69, and three blanks fill the field of 7. The dollar
    // sign stands outside the field.
    QTest::addRow("money column") << "$%-7.2f|" << QVariantList{3.6875} << "$3.69   |";
    QTest::addRow("money wider than column") << "$%-7.2f|" << QVariantList{12345.5} << "$12345.50|";
    QTest::addRow("percent") << "100%%" << QVariantList{} << "100%";
    // Without a precision %f gives two decimals here, where C's printf gives six.
    QTest::addRow("default decimals") << "%f" << QVariantList{1.5} << "1.50";
    // 2.5 is an exact tie and goes away from zero to 3; printf, rounding half to even, would give
    // 2.
    QTest::addRow("no decimals") << "%.0f" << QVariantList{2.5} << "3";
    QTest::addRow("several") << "%s %d:%2.2d" << QVariantList{"at", 9, 5} << "at 9:05";
    // The period text has 20 characters, so %-22s adds two blanks before the first dollar sign.
    QTest::addRow("billing row") << "%-22s$%-7.2f$%-7.2f" << QVariantList{"01/15/96 TO 02/14/96", 0.0, 9.95}
                                 << "01/15/96 TO 02/14/96  $0.00   $9.95   ";
    QTest::addRow("extra arguments ignored") << "%d" << QVariantList{1, 2} << "1";
  }
  void forms() {
    QFETCH(QString, format);
    QFETCH(QVariantList, args);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatRow(format.toStdString(), args, DefaultRegional())), expected);
  }

  void rounding_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::addRow("exact half up") << 0.125 << 2 << "0.13";
    QTest::addRow("worked example") << 3.6875 << 2 << "3.69";
    QTest::addRow("worked example total") << static_cast<double>(9.95f + 3.6875f) << 2 << "13.64";
    QTest::addRow("float nearest 2.675") << static_cast<double>(2.675f) << 2 << "2.67";
    QTest::addRow("negative half") << -0.125 << 2 << "-0.13";
    // The nearest double decides, not the decimal as typed: 0.005 is stored slightly above the tie
    // and goes up to 0.01, while 0.015 is stored slightly below and goes down to 0.01.
    QTest::addRow("just above half") << 0.005 << 2 << "0.01";
    QTest::addRow("just below half") << 0.015 << 2 << "0.01";
    QTest::addRow("1.005 is below") << 1.005 << 2 << "1.00";
    QTest::addRow("carry through nines") << 99.995 << 2 << "100.00";
    QTest::addRow("9.995 is below") << 9.995 << 2 << "9.99";
    QTest::addRow("zero") << 0.0 << 2 << "0.00";
    // A result of zeros only loses its sign, so -0.001 gives 0.00 and not -0.00.
    QTest::addRow("negative rounding to zero") << -0.001 << 2 << "0.00";
    QTest::addRow("negative zero") << -0.0 << 2 << "0.00";
    QTest::addRow("half to one") << 0.5 << 0 << "1";
    QTest::addRow("minus half to minus one") << -0.5 << 0 << "-1";
    QTest::addRow("smallest double") << 4.9406564584124654e-324 << 2 << "0.00";
    // The double nearest 1e30 is this exact integer; its digits are printed in full, not filled up
    // with zeros after the 17th.
    QTest::addRow("huge") << 1e30 << 2 << "1000000000000000019884624838656.00";
    QTest::addRow("largest double")
        << DBL_MAX << 0
        << QString::fromStdString(
               std::string("1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586"
                           "3276687817154045895351438246423432132688946418276846754670353751698604991057655128207624549"
                           "0090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738"
                           "177180919299881250404026184124858368"));
    // Every digit of the exact value is there to round on, down to the last.
    QTest::addRow("last digit of the exact value")
        << 1.0 + DBL_EPSILON << 52 << "1.0000000000000002220446049250313080847263336181640625";
    // One decimal fewer than the exact value has leaves a final 5 to round on, an exact tie, so
    // the digits ending in 0625 become 063.
    QTest::addRow("rounded on the last digit")
        << 1.0 + DBL_EPSILON << 51 << "1.000000000000000222044604925031308084726333618164063";
    QTest::addRow("nan") << std::nan("") << 2 << "NAN";
    QTest::addRow("infinity") << HUGE_VAL << 2 << "INF";
    QTest::addRow("minus infinity") << -HUGE_VAL << 2 << "-INF";
  }
  void rounding() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatFixed(value, decimals, DefaultRegional())), expected);
  }

  void commaSeparator() {
    QCOMPARE(Format("$%-7.2f|", {3.6875}, CommaRegional()), std::string("$3,69   |"));
    QCOMPARE(FormatFixed(-1234.5, 1, CommaRegional()), std::string("-1234,5"));
    QCOMPARE(FormatFixed(7.0, 0, CommaRegional()), std::string("7"));
  }

  // Away from ties, rounding the exact value agrees with the C library's
  // correctly rounded printf; at a tie the half goes away from zero.
  void agreesWithPrintfAwayFromTies() {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    QRandomGenerator random(1996);
    for (int i = 0; i < 20000; ++i) {
      // Money-like values, with many on or near a tie of the third decimal.
      double value = static_cast<double>(random.bounded(2000000)) / 1000.0 - 1000.0;
      // Even rounds keep a multiple of 0.001: drawing 125 gives -999.875, an exact tie. Odd rounds
      // take arbitrary doubles between minus and plus one million.
      if (i % 2 == 1) value = (random.generateDouble() - 0.5) * 2e6;
      // A double has 53 significant bits and 100 needs 7, so the product takes at most 60. A
      // narrower long double could round a near tie into a tie.
      const long double scaled = static_cast<long double>(value) * 100.0L;  // exact in 64 bits
      const bool tie = std::fabs(scaled - std::floor(scaled)) == 0.5L;
      char buffer[400];
      // At a tie the value is first moved 0.001 away from zero, so printf cannot round half to
      // even: -999.875 becomes -999.876 and prints as -999.88.
      std::snprintf(buffer, sizeof buffer, "%.2f", tie ? value + std::copysign(1e-3, value) : value);
      std::string expected = buffer;
      // printf keeps the sign of a tiny negative value; the formatter drops it.
      if (expected == "-0.00") expected = "0.00";
      // Seventeen significant digits identify a double exactly, so the message is enough to
      // reproduce the failure.
      if (FormatFixed(value, 2, DefaultRegional()) != expected) QFAIL(qPrintable(QString::number(value, 'g', 17)));
    }
  }

  void badFormats_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("args");
    // No argument is converted to suit its pattern: the text "5" fails for %d, and the integer 5
    // fails for %.2f.
    QTest::addRow("integer given text") << "%d" << QVariantList{"5"};
    QTest::addRow("text given integer") << "%s" << QVariantList{5};
    QTest::addRow("real given integer") << "%.2f" << QVariantList{5};
    QTest::addRow("integer given real") << "%d" << QVariantList{5.0};
    QTest::addRow("missing argument") << "%s and %s" << QVariantList{"one"};
    QTest::addRow("no arguments") << "%d" << QVariantList{};
    QTest::addRow("unknown conversion") << "%q" << QVariantList{1};
    QTest::addRow("lone percent at end") << "50%" << QVariantList{1};
    QTest::addRow("width without conversion") << "%-7" << QVariantList{1};
  }
  void badFormats() {
    QFETCH(QString, format);
    QFETCH(QVariantList, args);
    try {
      FormatRow(format.toStdString(), args, DefaultRegional());
      QFAIL("no error");
    } catch (const EConvertError& error) {
      // The message quotes the whole format, not just the conversion that failed.
      QCOMPARE(error.Message(), "Format '" + format.toStdString() + "' invalid or incompatible with argument");
    }
  }

  void hugeWidthDoesNotExhaustMemory() {
    const std::string text = Format("%999999999s", {"x"});
    // The padding has to be capped, or this width would ask for nearly a gigabyte of blanks. The
    // text itself still comes last, after the blanks.
    QVERIFY(text.size() <= 100001);
    QCOMPARE(text.back(), 'x');
  }

  void formatElapsed_data() {
    QTest::addColumn<qint32>("seconds");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << 0 << "0:00:00";
    QTest::addRow("59 s") << 59 << "0:00:59";
    QTest::addRow("1:01:01") << 3661 << "1:01:01";
    QTest::addRow("last second of a day") << 86399 << "23:59:59";
    // Hours do not wrap into days, so they run on past 23.
    QTest::addRow("a day") << 86400 << "24:00:00";
    QTest::addRow("25 hours") << 90000 << "25:00:00";
    QTest::addRow("100 hours") << 360000 << "100:00:00";
    // 596523 hours are 2147482800 seconds; the 847 left over are 14 minutes and 7 seconds.
    QTest::addRow("int32 max") << std::numeric_limits<qint32>::max() << "596523:14:07";
    QTest::addRow("minus one") << -1 << "-0:00:01";
    // The magnitude 2147483648 does not fit in 32 bits, so the seconds cannot simply be negated as
    // qint32.
    QTest::addRow("int32 min") << std::numeric_limits<qint32>::min() << "-596523:14:08";
  }

  void formatElapsed() {
    QFETCH(qint32, seconds);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatElapsed(seconds)), text);
  }
};

QTEST_APPLESS_MAIN(TestFormat)
#include "test_format.moc"
