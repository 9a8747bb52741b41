/*
 * Checks the date-time functions, which hold a moment as a double: the whole part counts days from
 * 1 January of year 1, which is day 1, and the fraction is the time of day. Encoding, decoding,
 * writing and reading are compared with Qt's calendar, with fixed values and with each other, so a
 * shared mistake in one direction does not hide in a round trip. Current years and clocks are
 * passed in where results depend on them. The calendar cache keeps state between calls, so its
 * tests reuse one object in changing orders. One test changes the time zone of the whole process
 * and restores it before comparing anything.
 */
#include <QDate>
#include <QDateTime>
#include <QTest>
#include <QTimeZone>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/services.h"

// Day number of a date by Qt's calendar, an independent reckoning of the same
// proleptic Gregorian days (1 January of year 1 is Julian day 1721426).
static double QtDayNumber(int year, int month, int day) {
  // Subtracting 1721425 turns Julian day 1721426 into day 1. For 1 January 1970 it gives 2440588 -
  // 1721425 = 719163, the fixed value in the table below.
  return static_cast<double>(QDate(year, month, day).toJulianDay() - 1721425);
}

// Slots with a partner ending in _data run once per row of its table; the others run once and loop
// by themselves.
class TestDateTime : public QObject {
  Q_OBJECT

 private slots:
  void encodeKnownDays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("expected");
    QTest::addRow("first day") << 1 << 1 << 1 << 1.0;
    QTest::addRow("end of year 1") << 1 << 12 << 31 << 365.0;
    QTest::addRow("start of year 2") << 2 << 1 << 1 << 366.0;
    // 1969 full years make 1969 * 365 = 718685 days, plus 477 leap days (492 - 19 + 4), plus 1 for
    // the day itself: 719163.
    QTest::addRow("1 Jan 1970") << 1970 << 1 << 1 << 719163.0;
    QTest::addRow("29 Feb 2000") << 2000 << 2 << 29 << QtDayNumber(2000, 2, 29);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February and 1 March is the very
    // next day.
    QTest::addRow("1 Mar 1900 follows 28 Feb") << 1900 << 3 << 1 << QtDayNumber(1900, 2, 28) + 1.0;
    QTest::addRow("2 Mar 1996") << 1996 << 3 << 2 << 728720.0;
    QTest::addRow("31 Dec 9999") << 9999 << 12 << 31 << QtDayNumber(9999, 12, 31);
  }
  void encodeKnownDays() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, expected);
    QCOMPARE(EncodeDate(year, month, day), expected);
  }

  // Every day of four centuries (leap rules of 1600, 1700, 1900, 2000, 2100)
  // plus a sparse walk over the whole range, encoded, decoded and checked
  // against Qt's calendar.
  void roundTripMatchesQtCalendar() {
    // Returns a bool because QFAIL leaves only the function it stands in. Called from the loops,
    // it ends the whole test and names the date.
    const auto check = [](const QDate& date) {
      const TDateTime value = EncodeDate(date.year(), date.month(), date.day());
      // Exact comparison is right here: a double holds whole day numbers of this size without
      // rounding.
      if (value != QtDayNumber(date.year(), date.month(), date.day())) return false;
      int year = 0, month = 0, day = 0;
      // 0.75 is 18:00. A decoder that rounded to the nearest day instead of cutting would return
      // the next date.
      DecodeDate(value + 0.75, year, month, day);
      return year == date.year() && month == date.month() && day == date.day();
    };
    // Starts before 1600 and ends after 2400, so both of these leap centuries are crossed along
    // with the common ones between them.
    for (QDate date(1599, 1, 1); date <= QDate(2401, 12, 31); date = date.addDays(1)) {
      if (!check(date)) QFAIL(qPrintable(date.toString(Qt::ISODate)));
    }
    // 997 days are about two years and nine months, so successive stops fall in different months
    // and at different distances from the leap day.
    for (QDate date(1, 1, 1); date <= QDate(9999, 12, 31); date = date.addDays(997)) {
      if (!check(date)) QFAIL(qPrintable(date.toString(Qt::ISODate)));
    }
  }

  // The calendar rules and the year of a day number against Qt's calendar,
  // over four centuries of months, each read at its last day's evening.
  void calendarRulesMatchQtCalendar() {
    for (int year = 1599; year <= 2401; ++year) {
      QCOMPARE(IsLeapYear(year), QDate::isLeapYear(year));
      for (int month = 1; month <= 12; ++month) {
        const int days = DaysInMonth(year, month);
        QCOMPARE(days, QDate(year, month, 1).daysInMonth());
        // 0.999 of a day is about 23:58:34. On 31 December the year must still be the old one,
        // even this close to midnight.
        QCOMPARE(YearOf(QtDayNumber(year, month, days) + 0.999), year);
      }
    }
  }

  void currentYearFollowsTheClock() {
    // CurrentYear takes its time from the clock it is given, so a clock with a settable value can
    // place it on either side of a year's end.
    struct TFixedClock : IClock {
      TDateTime Value = 0.0;
      TDateTime Now() override { return Value; }
    } clock;
    // The last second of 1999, followed below by the first moment of 2000: the year must change
    // exactly between the two.
    clock.Value = EncodeDateTime(1999, 12, 31, 23, 59, 59);
    QCOMPARE(CurrentYear(clock), 1999);
    clock.Value = EncodeDate(2000, 1, 1);
    QCOMPARE(CurrentYear(clock), 2000);
  }

  // In each row just one part is impossible and the rest would make a valid moment, so a refusal
  // can only come from that part.
  void invalidEncode_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addRow("29 Feb 1900") << 1900 << 2 << 29 << 0 << 0 << 0;
    QTest::addRow("29 Feb 2023") << 2023 << 2 << 29 << 0 << 0 << 0;
    // 2000 is a leap year, but its February still ends at 29.
    QTest::addRow("30 Feb 2000") << 2000 << 2 << 30 << 0 << 0 << 0;
    QTest::addRow("31 Apr") << 1996 << 4 << 31 << 0 << 0 << 0;
    QTest::addRow("month 13") << 1996 << 13 << 1 << 0 << 0 << 0;
    QTest::addRow("month 0") << 1996 << 0 << 1 << 0 << 0 << 0;
    QTest::addRow("day 0") << 1996 << 1 << 0 << 0 << 0 << 0;
    QTest::addRow("negative day") << 1996 << 1 << -15 << 0 << 0 << 0;
    QTest::addRow("year 0") << 0 << 1 << 1 << 0 << 0 << 0;
    // Years run from 1 to 9999; this row and the one above stand just outside the two ends.
    QTest::addRow("year 10000") << 10000 << 1 << 1 << 0 << 0 << 0;
    QTest::addRow("hour 24") << 1996 << 1 << 1 << 24 << 0 << 0;
    QTest::addRow("minute 60") << 1996 << 1 << 1 << 0 << 60 << 0;
    QTest::addRow("second 60") << 1996 << 1 << 1 << 0 << 0 << 60;
    QTest::addRow("negative hour") << 1996 << 1 << 1 << -1 << 0 << 0;
  }
  void invalidEncode() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    try {
      // The result is dropped, since for these rows the call must not return at all.
      EncodeDateTime(year, month, day, hour, minute, second);
      QFAIL("no error");
    } catch (const EConvertError& error) {
      // The wording is the same whichever part was wrong, whether of the date or of the time.
      QCOMPARE(error.Message(), std::string("Invalid argument to date encode"));
    }
  }

  void invalidMillisecond() {
    QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeTime(0, 0, 0, 1000));
    QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeTime(0, 0, 0, -1));
    // The latest time of a day is 86399999 of its 86400000 milliseconds, a fraction still below 1,
    // so adding it to a day number never reaches the next day.
    QCOMPARE(EncodeTime(23, 59, 59, 999), (86400000.0 - 1.0) / 86400000.0);
  }

  // Every minute of a day, written as a fraction the way a caller would
  // compute it, comes back as that exact minute, even far from day 0.
  void decodeEveryMinute() {
    const double day = EncodeDate(1996, 3, 2);
    for (int minutes = 0; minutes < 1440; ++minutes) {
      // Starting at -1 exposes an output that is not written, as no real time part is negative.
      int hour = -1, minute = -1, second = -1, ms = -1;
      // Near day 728720 neighbouring doubles lie about 0.01 ms apart, so minutes / 1440.0 is
      // seldom exact. The decoder has to round to the nearest millisecond; cutting could turn
      // 21:05 into 21:04:59.999.
      DecodeTime(day + minutes / 1440.0, hour, minute, second, ms);
      if (hour * 60 + minute != minutes || second != 0 || ms != 0) QFAIL(qPrintable(QString::number(minutes)));
      // The same minute again with the fraction made by EncodeTime, so values from both sources
      // decode alike.
      DecodeTime(day + EncodeTime(minutes / 60, minutes % 60, 0, 0), hour, minute, second, ms);
      if (hour * 60 + minute != minutes || second != 0 || ms != 0) QFAIL(qPrintable(QString::number(minutes)));
    }
  }

  void decodeCarriesIntoNextDay() {
    // Half a millisecond before midnight rounds up to midnight of the next day.
    const TDateTime value = EncodeDate(1999, 12, 31) + (86400000.0 - 0.4) / 86400000.0;
    int year = 0, month = 0, day = 0, hour = -1, minute = -1, second = -1, ms = -1;
    // Date and time are decoded by separate calls that must round alike. If only the time were
    // rounded, the pair would read 31 December 1999 00:00, a whole day too early.
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, ms);
    QCOMPARE(QList<int>({year, month, day, hour, minute, second, ms}), QList<int>({2000, 1, 1, 0, 0, 0, 0}));
  }

  void decodeTimeParts() {
    int hour = 0, minute = 0, second = 0, ms = 0;
    // 0.123 / 86400.0 adds 123 milliseconds. The sum is not exact in a double, so the 123 again
    // depends on rounding.
    DecodeTime(EncodeDateTime(2024, 2, 29, 21, 5, 7) + 0.123 / 86400.0, hour, minute, second, ms);
    QCOMPARE(QList<int>({hour, minute, second, ms}), QList<int>({21, 5, 7, 123}));
  }

  // Values no date has must still decode to something, not crash.
  void decodeOddValues_data() {
    QTest::addColumn<double>("value");
    QTest::addRow("nan") << std::nan("");
    QTest::addRow("inf") << HUGE_VAL;
    QTest::addRow("-inf") << -HUGE_VAL;
    QTest::addRow("huge") << 1e300;
    QTest::addRow("negative") << -12345.75;
    QTest::addRow("zero") << 0.0;
  }
  void decodeOddValues() {
    QFETCH(double, value);
    int year = 0, month = 0, day = 0, hour = -1, minute = -1, second = -1, ms = -1;
    // Converting NaN, infinity or 1e300 to an integer type is undefined in C++, so the decoders
    // have to deal with such values before any conversion.
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, ms);
    // No particular date is asked for, only parts that later code can use as a month, a day or a
    // time without leaving their ranges.
    QVERIFY(month >= 1 && month <= 12 && day >= 1 && day <= 31);
    QVERIFY(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && ms >= 0);
    // The field has a fixed width of 15 with one-byte separators: 8 for the date, a blank, 5 for
    // the time and a closing blank. Odd values must not break it.
    QVERIFY(FormatDateTimeField(value, DefaultRegional()).size() == 15);
  }

  // A two-digit year is placed in the hundred years from 89 before the current year to 10 after
  // it. For 2026 that is 1937 to 2036, so 36 becomes 2036 and 37 becomes 1937.
  void twoDigitYear_data() {
    QTest::addColumn<int>("twoDigits");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<int>("expected");
    QTest::addRow("37 in 2026") << 37 << 2026 << 1937;
    QTest::addRow("36 in 2026") << 36 << 2026 << 2036;
    QTest::addRow("96 in 2026") << 96 << 2026 << 1996;
    QTest::addRow("0 in 2026") << 0 << 2026 << 2000;
    QTest::addRow("26 in 2026") << 26 << 2026 << 2026;
    QTest::addRow("96 in 1996") << 96 << 1996 << 1996;
    QTest::addRow("6 in 1996") << 6 << 1996 << 2006;
    QTest::addRow("7 in 1996") << 7 << 1996 << 1907;
    // The window may reach into the next century: for 2095 it runs from 2006 to 2105, so 0 to 5
    // become 2100 to 2105 and 6 falls back to 2006.
    QTest::addRow("0 in 2095") << 0 << 2095 << 2100;
    QTest::addRow("5 in 2095") << 5 << 2095 << 2105;
    QTest::addRow("6 in 2095") << 6 << 2095 << 2006;
  }
  void twoDigitYear() {
    QFETCH(int, twoDigits);
    QFETCH(int, currentYear);
    QFETCH(int, expected);
    QCOMPARE(ExpandTwoDigitYear(twoDigits, currentYear), expected);
  }

  // The field is the short date, a blank, hour and minute, and a closing blank. The short date
  // alone has no blank at its end.
  void formatting_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("dateSeparator");
    QTest::addColumn<QString>("timeSeparator");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("field");
    QTest::addRow("usual") << EncodeDateTime(1996, 3, 2, 21, 5) << "/"
                           << ":"
                           << "03/02/96"
                           << "03/02/96 21:05 ";
    QTest::addRow("midnight") << EncodeDateTime(2000, 1, 1, 0, 0) << "/"
                              << ":"
                              << "01/01/00"
                              << "01/01/00 00:00 ";
    // Seconds are cut, not rounded: 23:59:59 stays 23:59 and the date does not move on.
    QTest::addRow("last minute") << EncodeDateTime(2005, 12, 31, 23, 59, 59) << "/"
                                 << ":"
                                 << "12/31/05"
                                 << "12/31/05 23:59 ";
    // Only the last two digits of the year are written, padded with a zero, so year 1 looks the
    // same as 2001 would.
    QTest::addRow("year 1") << EncodeDateTime(1, 1, 1, 9, 9) << "/"
                            << ":"
                            << "01/01/01"
                            << "01/01/01 09:09 ";
    QTest::addRow("dots") << EncodeDateTime(1996, 3, 2, 21, 5) << "."
                          << "."
                          << "03.02.96"
                          << "03.02.96 21.05 ";
    // Separators are text of any byte length. This one takes two bytes in UTF-8, which makes the
    // field longer in bytes than in characters.
    QTest::addRow("two-byte separator") << EncodeDateTime(1996, 3, 2, 21, 5) << "\u00b7"
                                        << "h"
                                        << "03\u00b702\u00b796"
                                        << "03\u00b702\u00b796 21h05 ";
  }
  void formatting() {
    QFETCH(double, value);
    QFETCH(QString, dateSeparator);
    QFETCH(QString, timeSeparator);
    QFETCH(QString, shortDate);
    QFETCH(QString, field);
    TRegional regional;
    regional.DateSeparator = dateSeparator.toStdString();
    regional.TimeSeparator = timeSeparator.toStdString();
    QCOMPARE(QString::fromStdString(FormatShortDate(value, regional)), shortDate);
    QCOMPARE(QString::fromStdString(FormatDateTimeField(value, regional)), field);
  }

  // The rows are read with 2026 as the current year, so two-digit years fall between 1937 and
  // 2036.
  void reader_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");
    const double none = 0.0;
    QTest::addRow("as written") << QByteArray("03/02/96 21:05") << true << EncodeDateTime(1996, 3, 2, 21, 5);
    // The last year of the window; one higher, in the next row, goes back a hundred years.
    QTest::addRow("next century") << QByteArray("01/15/36 08:00") << true << EncodeDateTime(2036, 1, 15, 8, 0);
    QTest::addRow("window start") << QByteArray("01/15/37 08:00") << true << EncodeDateTime(1937, 1, 15, 8, 0);
    QTest::addRow("four-digit year") << QByteArray("03/02/1996 21:05") << true << EncodeDateTime(1996, 3, 2, 21, 5);
    QTest::addRow("seconds") << QByteArray("03/02/96 21:05:07") << true << EncodeDateTime(1996, 3, 2, 21, 5, 7);
    QTest::addRow("single digits") << QByteArray("3/2/96 1:5") << true << EncodeDateTime(1996, 3, 2, 1, 5);
    QTest::addRow("29 Feb 2000") << QByteArray("02/29/00 12:00") << true << EncodeDateTime(2000, 2, 29, 12, 0);
    // Blanks may stand before, between and after the two parts, but at least one must separate
    // them, and a tab does not count as one.
    QTest::addRow("blanks around") << QByteArray("  03/02/96   21:05 ") << true << EncodeDateTime(1996, 3, 2, 21, 5);
    QTest::addRow("empty") << QByteArray("") << false << none;
    QTest::addRow("blank") << QByteArray(" ") << false << none;
    QTest::addRow("date only") << QByteArray("03/02/96") << false << none;
    QTest::addRow("no minute") << QByteArray("03/02/96 21") << false << none;
    QTest::addRow("trailing colon") << QByteArray("03/02/96 21:05:") << false << none;
    QTest::addRow("no blank") << QByteArray("03/02/9621:05") << false << none;
    QTest::addRow("tab") << QByteArray("03/02/96\t21:05") << false << none;
    QTest::addRow("trailing word") << QByteArray("03/02/96 21:05 Pat") << false << none;
    QTest::addRow("month 13") << QByteArray("13/02/96 21:05") << false << none;
    QTest::addRow("30 Feb") << QByteArray("02/30/96 21:05") << false << none;
    QTest::addRow("29 Feb 2023") << QByteArray("02/29/23 21:05") << false << none;
    QTest::addRow("hour 24") << QByteArray("03/02/96 24:00") << false << none;
    QTest::addRow("minute 60") << QByteArray("03/02/96 21:60") << false << none;
    // A year has two or four digits. Three or five are refused rather than padded or cut.
    QTest::addRow("three-digit year") << QByteArray("03/02/996 21:05") << false << none;
    QTest::addRow("five-digit year") << QByteArray("03/02/19960 21:05") << false << none;
    QTest::addRow("year 0000") << QByteArray("03/02/0000 21:05") << false << none;
    QTest::addRow("wrong separator") << QByteArray("03-02-96 21:05") << false << none;
    QTest::addRow("three-digit month") << QByteArray("003/02/96 21:05") << false << none;
    // Too many digits for a 64-bit integer: the reader must refuse it without overflowing on the
    // way.
    QTest::addRow("long number") << QByteArray("99999999999999999999/01/96 10:00") << false << none;
    QTest::addRow("signed") << QByteArray("+3/02/96 21:05") << false << none;
    QTest::addRow("heading") << QByteArray("DATE TIME") << false << none;
    QTest::addRow("user line") << QByteArray("Pat 2:30:00") << false << none;
    // The length 15 is given so that the NUL and what follows it stay in the text. In the next row
    // it keeps the closing NUL, without which the text would be valid.
    QTest::addRow("nul inside") << QByteArray("03/02/96\0 21:05", 15) << false << none;
    QTest::addRow("nul at end") << QByteArray("03/02/96 21:05\0", 15) << false << none;
    // C0 80 is an overlong form of NUL, which UTF-8 does not allow.
    QTest::addRow("invalid utf-8") << QByteArray("03/02/96 \xC0\x80:05") << false << none;
    QTest::addRow("10 MB of digits") << QByteArray(10 * 1024 * 1024, '1') << false << none;
    // Trailing blanks are accepted, so nothing but the very last byte makes this text invalid, and
    // the reader has to go through all 10 MB to find it.
    QTest::addRow("10 MB after a date") << QByteArray("03/02/96 21:05") + QByteArray(10 * 1024 * 1024, ' ') + "x"
                                        << false << none;
  }
  void reader() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    const std::string input = text.toStdString();
    TDateTime value = -1.0;
    // The current year is passed in rather than taken from the clock, so the expected centuries
    // stay the same whenever the test runs.
    QCOMPARE(TryStrToDateTime(input, DefaultRegional(), 2026, value), valid);
    if (valid) {
      // QCOMPARE allows doubles a relative difference of about 1e-12. At day 728720 that is
      // roughly 0.06 seconds, so a wrong second is still noticed.
      QCOMPARE(value, expected);
      QCOMPARE(StrToDateTime(input, DefaultRegional(), 2026), expected);
    } else {
      try {
        StrToDateTime(input, DefaultRegional(), 2026);
        QFAIL("no error");
      } catch (const EConvertError& error) {
        QCOMPARE(error.Message(), "'" + input + "' is not a valid date and time");
      }
    }
  }

  void readerUsesSeparators() {
    TRegional regional;
    regional.DateSeparator = ".";
    regional.TimeSeparator = "h";
    QCOMPARE(StrToDateTime("03.02.96 21h05", regional, 2026), EncodeDateTime(1996, 3, 2, 21, 5));
    TDateTime value = 0.0;
    // Changed separators replace the usual ones; a text in the default form is no longer read.
    QVERIFY(!TryStrToDateTime("03/02/96 21:05", regional, 2026, value));
  }

  // What the log writes, the reader takes back (to the minute).
  void writtenFieldReadsBack() {
    const TRegional regional = DefaultRegional();
    // The values include the first and the last year of the window for 2026. Beyond it, the two
    // digits of the field would be read back into another century.
    for (const TDateTime value : {EncodeDateTime(1996, 3, 2, 21, 5), EncodeDateTime(2036, 12, 31, 23, 59, 59),
                                  EncodeDateTime(1937, 1, 1, 0, 0)}) {
      const TDateTime back = StrToDateTime(FormatDateTimeField(value, regional), regional, 2026);
      int h1 = 0, m1 = 0, s1 = 0, ms1 = 0;
      DecodeTime(value, h1, m1, s1, ms1);
      // The field carries no seconds, so what comes back is the day plus hour and minute: 23:59:59
      // returns as 23:59:00.
      QCOMPARE(back, std::floor(value) + EncodeTime(h1, m1, 0, 0));
    }
  }

  // The calendar cache writes what the plain field does, whichever way dates
  // run through months and years, and after a jump far away; the expected
  // text comes from Qt's calendar.
  void calendarCacheWritesTheField_data() {
    QTest::addColumn<QString>("dateSeparator");
    QTest::addColumn<QString>("timeSeparator");
    QTest::addRow("slashes") << "/"
                             << ":";
    QTest::addRow("two-byte separator") << "\u00b7"
                                        << "h";
  }
  // A single cache serves all the calls below, so each one meets whatever month the call before it
  // left behind.
  void calendarCacheWritesTheField() {
    QFETCH(QString, dateSeparator);
    QFETCH(QString, timeSeparator);
    TRegional regional;
    regional.DateSeparator = dateSeparator.toStdString();
    regional.TimeSeparator = timeSeparator.toStdString();
    // The quotes make Qt take the separators literally. Unquoted, the "h" used as a time separator
    // would be replaced by the hour.
    const QString qtFormat = "MM'" + dateSeparator + "'dd'" + dateSeparator + "'yy HH'" + timeSeparator + "'mm ";
    TCalendarCache calendar;
    const auto check = [&](const QDateTime& when, TDateTime value) {
      // The caller must supply DateTimeFieldSize bytes: 15 with slashes and colon, 17 with the
      // two-byte date separator. The question marks make a byte left unwritten show up in the
      // comparison.
      std::string field(DateTimeFieldSize(regional), '?');
      // The returned pointer stands just behind the last byte written, so its distance from the
      // start must equal the size promised beforehand.
      char* const end = calendar.PutDateTimeField(field.data(), value, regional);
      QCOMPARE(static_cast<std::size_t>(end - field.data()), field.size());
      QCOMPARE(QString::fromStdString(field), when.toString(qtFormat));
      // The second opinion comes from the uncached writer, which has to agree byte for byte.
      QCOMPARE(field, FormatDateTimeField(value, regional));
    };
    const QDate last(2001, 3, 2);
    // These days cross year ends and the leap days of 1996 and 2000, moving forward one day at a
    // time.
    for (QDate date(1995, 12, 20); date <= last; date = date.addDays(1)) {
      // Taking the minute from the Julian day moves the time on by one minute per date. With 1900
      // dates, every one of the 1440 minutes of a day is written at least once.
      const int minutes = static_cast<int>(date.toJulianDay() % 1440);
      check(QDateTime(date, QTime(minutes / 60, minutes % 60)),
            QtDayNumber(date.year(), date.month(), date.day()) + minutes / 1440.0);
    }
    // Going backwards enters months from their end, so a cache that assumed rising dates would
    // fail here.
    for (QDate date = last; date >= QDate(1995, 12, 20); date = date.addDays(-3))
      check(QDateTime(date, QTime(7, 30)), QtDayNumber(date.year(), date.month(), date.day()) + 7.5 / 24.0);
    // A time that rounds to the next midnight is written on the next day, in
    // the next month and year.
    check(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), EncodeDate(1999, 12, 31) + (86400000.0 - 0.4) / 86400000.0);
    check(QDateTime(QDate(1996, 2, 29), QTime(12, 0)), EncodeDateTime(1996, 2, 29, 12, 0));
    // The last day of the range lies about eight thousand years from its neighbours in this list,
    // so the cache must find its month afresh both going there and coming back.
    check(QDateTime(QDate(9999, 12, 31), QTime(23, 59)), EncodeDateTime(9999, 12, 31, 23, 59));
    check(QDateTime(QDate(1996, 3, 1), QTime(0, 1)), EncodeDateTime(1996, 3, 1, 0, 1));
  }

  // Encoding through the cache gives the very value EncodeDateTime gives, and
  // a date that does not exist is refused whatever month is held.
  void calendarCacheEncodes() {
    TCalendarCache calendar;
    TDateTime value = 0.0;
    for (QDate date(1995, 12, 20); date <= QDate(2001, 3, 2); date = date.addDays(1)) {
      // Hour and minute are again derived from the day, so they change from date to date and stay
      // within 0 to 23 and 0 to 59.
      const int hour = static_cast<int>(date.toJulianDay() % 24);
      const int minute = static_cast<int>(date.toJulianDay() % 60);
      QVERIFY(calendar.TryEncodeDateTime(date.year(), date.month(), date.day(), hour, minute, value));
      QCOMPARE(value, EncodeDateTime(date.year(), date.month(), date.day(), hour, minute));
      // The whole part must be the day number alone; the time of day may not spill into it.
      QCOMPARE(std::floor(value), QtDayNumber(date.year(), date.month(), date.day()));
    }
    struct TCase {
      int Year, Month, Day, Hour, Minute;
    };
    const TCase refused[] = {{1999, 2, 29, 0, 0}, {1996, 2, 30, 0, 0}, {1996, 4, 31, 0, 0},  {1996, 13, 1, 0, 0},
                             {1996, 0, 1, 0, 0},  {0, 1, 1, 0, 0},     {10000, 1, 1, 0, 0},  {1996, 1, 0, 0, 0},
                             {1996, 1, 32, 0, 0}, {1996, 1, 5, 24, 0}, {1996, 1, 5, 12, 60}, {1996, 1, 5, -1, 0}};
    // Rows whose month or year is out of range have no month that could be loaded first, so for
    // them the first call just meets whatever is held.
    for (const TCase& c : refused) {
      // Once with the month already held, once coming from another month.
      if (c.Month >= 1 && c.Month <= 12 && c.Year >= 1 && c.Year <= 9999)
        QVERIFY(calendar.TryEncodeDateTime(c.Year, c.Month, 1, 0, 0, value));
      QVERIFY2(!calendar.TryEncodeDateTime(c.Year, c.Month, c.Day, c.Hour, c.Minute, value),
               qPrintable(QString("%1-%2-%3 %4:%5").arg(c.Year).arg(c.Month).arg(c.Day).arg(c.Hour).arg(c.Minute)));
      // A valid date in July 2024 moves the cache away and shows that the refusal before it did no
      // damage. The same bad date must then be refused with another month held.
      QVERIFY(calendar.TryEncodeDateTime(2024, 7, 4, 1, 2, value));
      QVERIFY(!calendar.TryEncodeDateTime(c.Year, c.Month, c.Day, c.Hour, c.Minute, value));
    }
    // Writing a field in between moves the held month; encoding stays right.
    std::string field(DateTimeFieldSize(DefaultRegional()), ' ');
    // Writing and encoding share the held month. This leaves February 1996 with its 29 days, so
    // the leap day is accepted next.
    calendar.PutDateTimeField(field.data(), EncodeDateTime(1996, 2, 10, 8, 0), DefaultRegional());
    QVERIFY(calendar.TryEncodeDateTime(1996, 2, 29, 8, 0, value));
    QCOMPARE(value, EncodeDateTime(1996, 2, 29, 8, 0));
    // The same month of a common year: 29 February must now be refused, so the year has to count
    // as well when the cache decides whether its month still fits.
    calendar.PutDateTimeField(field.data(), EncodeDateTime(1997, 2, 10, 8, 0), DefaultRegional());
    QVERIFY(!calendar.TryEncodeDateTime(1997, 2, 29, 8, 0, value));
  }

  void isoFormatting_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("date");
    QTest::addRow("usual") << EncodeDateTime(1996, 3, 2, 21, 5, 7) << "1996-03-02T21:05:07"
                           << "1996-03-02";
    // The year is padded to four digits, so ISO texts keep their width and sort in order of time.
    QTest::addRow("year 1, padded") << EncodeDateTime(1, 1, 1, 9, 9) << "0001-01-01T09:09:00"
                                    << "0001-01-01";
    QTest::addRow("last second of a year") << EncodeDateTime(2005, 12, 31, 23, 59, 59) << "2005-12-31T23:59:59"
                                           << "2005-12-31";
    // 59 seconds and 0.9996 more leave 0.4 milliseconds to midnight, which rounds to 24:00. Both
    // formats have to carry this into the day, month and year, or the date alone would disagree
    // with the date-time.
    QTest::addRow("half a millisecond before midnight carries")
        << EncodeDateTime(1999, 12, 31, 23, 59, 59) + 0.9996 / 86400.0 << "2000-01-01T00:00:00"
        << "2000-01-01";
  }
  void isoFormatting() {
    QFETCH(double, value);
    QFETCH(QString, dateTime);
    QFETCH(QString, date);
    QCOMPARE(QString::fromStdString(FormatIsoDateTime(value)), dateTime);
    QCOMPARE(QString::fromStdString(FormatIsoDate(value)), date);
  }

  // The local date-time of the command line; a null expected value: refused.
  void isoReading_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QDateTime>("expected");
    const auto at = [](int y, int mo, int d, int h, int mi, int s) {
      return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
    };
    QTest::addRow("minutes") << QByteArray("1996-03-02 21:05") << at(1996, 3, 2, 21, 5, 0);
    QTest::addRow("seconds") << QByteArray("1996-03-02 21:05:09") << at(1996, 3, 2, 21, 5, 9);
    QTest::addRow("T for the blank") << QByteArray("1996-03-02T21:05:09") << at(1996, 3, 2, 21, 5, 9);
    QTest::addRow("29 February of a leap year") << QByteArray("1996-02-29 00:00") << at(1996, 2, 29, 0, 0, 0);
    // Parts have fixed widths: "3" is no month and "0" no second. "+996" fills the four places of
    // the year but is refused for its sign. The text must also end right after the time, so a
    // closing blank is too much. The null QDateTime marks the row as refused.
    for (const char* text :
         {"1997-02-29 00:00", "1996-13-01 00:00", "1996-03-02 24:00", "1996-03-02 21:60", "1996-03-02 21:05:60",
          "0000-01-01 00:00", "1996-3-2 21:05", "1996-03-02", "03/02/96 21:05", "1996-03-02 21:05:0",
          "1996-03-02_21:05", "1996-03-02 21:05 ", "+996-03-02 21:05", ""})
      QTest::addRow("refused '%s'", text) << QByteArray(text) << QDateTime();
  }
  void isoReading() {
    QFETCH(QByteArray, text);
    QFETCH(QDateTime, expected);
    const std::optional<TDateTime> read = ParseLocalDateTime(text.toStdString());
    QCOMPARE(read.has_value(), expected.isValid());
    if (!read) return;
    const QDate day = expected.date();
    // The time is a fraction of 86400000 milliseconds: 21:05:09 is 75909000 of them, about 0.8786
    // of a day.
    QCOMPARE(*read,
             QtDayNumber(day.year(), day.month(), day.day()) + expected.time().msecsSinceStartOfDay() / 86400000.0);
  }

  // A moment with its offset from UTC; the offset east in seconds, -1 for
  // none given; a null local time: refused.
  void isoMoment_data() {
    // -1 can stand for "none given" because offsets are written in whole minutes, so no text can
    // yield an offset of one second.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("local");
    QTest::addColumn<int>("east");
    QTest::addRow("no offset") << QByteArray("1996-03-10 12:00:00") << "1996-03-10T12:00:00" << -1;
    QTest::addRow("Z") << QByteArray("1996-03-10 12:00:00Z") << "1996-03-10T12:00:00" << 0;
    QTest::addRow("east") << QByteArray("1996-10-27T02:30:00+01:00") << "1996-10-27T02:30:00" << 3600;
    // The sign covers the minutes too: -03:30 is -12600 seconds, not -3 hours plus 30 minutes.
    QTest::addRow("west, with minutes") << QByteArray("1996-03-10 12:00:00-03:30") << "1996-03-10T12:00:00"
                                        << -(3 * 3600 + 30 * 60);
    QTest::addRow("the largest") << QByteArray("1996-03-10 12:00:00+23:59") << "1996-03-10T12:00:00"
                                 << 23 * 3600 + 59 * 60;
    // Seconds are required here, unlike in the reader without offset. An offset is a capital Z or
    // a sign with two digits, a colon and two digits, following the seconds without a blank.
    for (const char* text : {"1996-03-10 12:00", "1996-03-10 12:00+01:00", "1996-03-10 12:00:00+25:00",
                             "1996-03-10 12:00:00 +01:00", "1996-03-10 12:00:00+0100", "1996-03-10 12:00:00+01:60",
                             "1996-03-10 12:00:00z", "1996-03-10 12:00:00UTC", "1996-03-10 12:00:00+01", "yesterday"})
      QTest::addRow("refused '%s'", text) << QByteArray(text) << QString() << -1;
  }
  void isoMoment() {
    QFETCH(QByteArray, text);
    QFETCH(QString, local);
    QFETCH(int, east);
    const std::optional<TIsoMoment> moment = ParseIsoMoment(text.toStdString());
    QCOMPARE(moment.has_value(), !local.isNull());
    if (!moment) return;
    // Local is the clock time just as written, not shifted by the offset; the offset is handed
    // over separately for the caller to apply.
    QCOMPARE(QString::fromStdString(FormatIsoDateTime(moment->Local)), local);
    QCOMPARE(moment->EastSeconds.value_or(-1), east);
  }

  // Seconds since the epoch of the date-time read as UTC, against Qt's.
  void wallEpochSeconds_data() {
    QTest::addColumn<double>("value");
    QTest::addRow("the epoch") << EncodeDateTime(1970, 1, 1, 0, 0);
    // One second before the epoch must give -1; times before 1970 count downwards.
    QTest::addRow("before the epoch") << EncodeDateTime(1969, 12, 31, 23, 59, 59);
    QTest::addRow("1996") << EncodeDateTime(1996, 3, 10, 12, 0, 1);
    // 2040 lies beyond 2147483647 seconds, which a signed 32-bit count reaches in January 2038.
    QTest::addRow("beyond 32 bits") << EncodeDateTime(2040, 2, 29, 6, 7, 8);
    // The added 0.4 seconds must vanish from the result, which counts whole seconds.
    QTest::addRow("a fraction of a second is cut") << EncodeDateTime(1996, 3, 10, 12, 0, 1) + 0.4 / 86400.0;
  }
  void wallEpochSeconds() {
    QFETCH(double, value);
    // The ISO text is read as local time, so just its date and time are taken over and joined with
    // UTC. That keeps the offset of the machine's zone out of the expected count.
    const QDateTime utc = QDateTime::fromString(QString::fromStdString(FormatIsoDateTime(value)), Qt::ISODate);
    QCOMPARE(WallEpochSeconds(value), QDateTime(utc.date(), utc.time(), QTimeZone::utc()).toSecsSinceEpoch());
  }

  // In a zone with summer time: the earlier of an hour that comes twice,
  // nothing for one that is skipped. expected is UTC; null: nothing.
  void localToEpochSeconds_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QByteArray>("local");
    QTest::addColumn<QString>("expected");
    QTest::addRow("UTC") << "UTC" << QByteArray("1996-03-10 12:00:00") << "1996-03-10T12:00:00Z";
    QTest::addRow("winter") << "Europe/Berlin" << QByteArray("1996-03-10 12:00:00") << "1996-03-10T11:00:00Z";
    QTest::addRow("summer") << "Europe/Berlin" << QByteArray("1996-07-10 12:00:00") << "1996-07-10T10:00:00Z";
    // On this night 02:30 came first in summer time, two hours ahead of UTC, and an hour later in
    // winter time, one hour ahead. The earlier is 00:30 UTC, the later would be 01:30 UTC.
    QTest::addRow("the hour that comes twice")
        << "Europe/Berlin" << QByteArray("1996-10-27 02:30:00") << "1996-10-27T00:30:00Z";
    // The clocks went from 02:00 straight to 03:00, so 02:30 never happened and there is no moment
    // to return.
    QTest::addRow("the hour that is skipped") << "Europe/Berlin" << QByteArray("1996-03-31 02:30:00") << QString();
    QTest::addRow("New York") << "America/New_York" << QByteArray("1996-03-10 06:00:00") << "1996-03-10T11:00:00Z";
  }
  void localToEpochSeconds() {
    QFETCH(QString, zone);
    QFETCH(QByteArray, local);
    QFETCH(QString, expected);
    // Asked separately because qgetenv returns an empty array both for an unset variable and for
    // an empty one, and the two have to be restored differently.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", zone.toUtf8());
    // The C library may keep the zone it read earlier; tzset makes it take up the new value of TZ.
    // The same is needed after restoring it.
    tzset();
    // The optional is dereferenced unchecked, so every local time in the table must be one that
    // ParseLocalDateTime accepts.
    const std::optional<std::int64_t> epoch = LocalToEpochSeconds(*ParseLocalDateTime(local.toStdString()));
    if (hadZone) {
      qputenv("TZ", before);
    } else {
      qunsetenv("TZ");
    }
    tzset();
    // Compared only after TZ is restored: a failing QCOMPARE leaves the function at once and would
    // otherwise hand the foreign zone on to the tests that follow.
    QCOMPARE(epoch.has_value(), !expected.isNull());
    if (epoch) QCOMPARE(*epoch, QDateTime::fromString(expected, Qt::ISODate).toSecsSinceEpoch());
  }

  // The system clock's day numbering is the same as the calendar's.
  void systemClockIsLocalTime() {
    TSystemClock clock;
    // Readings taken before and after enclose the value under test, so no guess is needed about
    // how long the call takes.
    const QDateTime before = QDateTime::currentDateTime();
    const TDateTime now = clock.Now();
    const QDateTime after = QDateTime::currentDateTime();
    // Builds the day number from Qt's local date and time. A clock giving UTC would fall outside
    // the two bounds wherever the zone has an offset.
    const auto serial = [](const QDateTime& t) {
      return QtDayNumber(t.date().year(), t.date().month(), t.date().day()) +
             t.time().msecsSinceStartOfDay() / 86400000.0;
    };
    // 1e-9 of a day is about 0.09 milliseconds, enough to absorb the rounding of a double at
    // present day numbers, which is near 0.01 milliseconds.
    QVERIFY(now >= serial(before) - 1e-9 && now <= serial(after) + 1e-9);
  }
};

// No application object is created; the calendar, zone and environment functions used here work
// without one.
QTEST_APPLESS_MAIN(TestDateTime)
#include "test_datetime.moc"
