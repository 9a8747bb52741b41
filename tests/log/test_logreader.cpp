/*
 * Checks that a session log reads back into the entries it was written from, and that odd,
 * damaged, oversized or random files end in a defined result. Reader cases write their bytes to a
 * temporary log, or pass the text to ReadLogText, and then look at table, count, failure and shown
 * messages. Entries that stand in the table before a read must survive it, and a damaged line must
 * leave table and count as they were. Other cases hold a shortcut against its general counterpart:
 * DetectLogForm against DetectLogFormWordByWord, and ReadWritten against Read.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <random>

#include "../support/messagelanguage.h"
#include "log/logreader.h"
#include "log/logwriter.h"
#include "logfixtures.h"

using namespace std::string_literals;

namespace {

// The first word, DATE, is what opens the session part for the reader; the cases put this line in
// front of their session lines.
const std::string Heading = "DATE     TIME  NAME       Timed    Free     (T3)     (T4)     TOTAL    \r\n";

// A session line as the report lays it out, with CR LF.
std::string SessionLine(const std::string& dateTime, const std::string& name, const std::string& timers) {
  return dateTime + " " + name + " " + timers + "\r\n";
}

// Owns one log file and all that a read works on. Table and Count go in and out: a case may put a
// pending entry into the table and set Count before Read, and the read adds to them.
class TReaderFixture {
 public:
  explicit TReaderFixture(const std::string& bytes, int currentYear = 2026)
      : Context_{Messages, Regional_, currentYear} {
    // Set in the body, not in the list above, because Path is declared before Dir_ and would be
    // built before the directory exists. Context_ comes last among the members since its
    // initialiser uses Messages and Regional_.
    Path = Dir_.filePath("JUNE.LOG").toStdString();
    WriteFileBytes(Path, bytes);
  }
  // True when the log read whole and has a session heading; Failure holds
  // what the read said.
  bool Read() {
    Failure = ReadLog(Path, Table, Count, Context_);
    // False has two causes, a failed read or no session heading. A case that has to tell them
    // apart looks at Failure.
    return Failure && Context_.Heading;
  }
  TFileResult Failure;
  // The session lines that found the table full, at the last read.
  int Beyond() const { return Context_.Beyond; }

  TTestNotes Messages;
  TEntryTable Table;
  std::int16_t Count = 0;
  std::string Path;

 private:
  QTemporaryDir Dir_;
  const TRegional Regional_ = DefaultRegional();
  TReadContext Context_;
};

int ShownCount(const TTestNotes& messages, TShownMessage::TKind kind, const std::string& text) {
  int n = 0;
  for (const TShownMessage& shown : messages.Shown()) {
    if (shown.Kind == kind && shown.Caption == "Tickwell" && shown.Text == text) ++n;
  }
  return n;
}

const std::string AlmostFull = "The Log File is almost full. Please open a new Log File.";

// Builds n sessions one minute apart, oldest first, so the last line is the newest and no two
// starts are equal. Minute 1439 gives 01/01/96 23:59 and minute 1440 gives 01/02/96 00:00. Names
// repeat after twenty lines, User0 to User19.
std::string Sessions(int n, int firstMinute = 0) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    const int minute = firstMinute + i;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "01/%02d/96 %02d:%02d", 1 + minute / 1440, minute / 60 % 24, minute % 60);
    text += SessionLine(stamp, "User" + std::to_string(i % 20), "0:01:00  0:00:00  0:00:00  0:00:00  0:01:00");
  }
  return text;
}

}  // namespace

class TestLogReader : public QObject {
  Q_OBJECT

 private slots:
  void goldenReportsReadBack_data() {
    QTest::addColumn<QString>("golden");
    QTest::addRow("by date") << "three_sessions_by_date.log";
    QTest::addRow("by name, put back into date order") << "three_sessions_by_name.log";
  }
  void goldenReportsReadBack() {
    QFETCH(QString, golden);
    // The current year is set to 1996 so that the two-digit years of the reports resolve to the
    // years of ThreeSessions. Both reports hold the same sessions in different line order and must
    // give the same table.
    TReaderFixture log(Golden(golden.toStdString()), 1996);
    QVERIFY(log.Read());
    const std::vector<TLogEntry> expected = ThreeSessions();
    QCOMPARE(log.Count, std::int16_t{3});
    for (std::size_t i = 0; i < expected.size(); ++i) QVERIFY(SameEntry(log.Table[i], expected[i]));
    QVERIFY(log.Messages.Shown().empty());
  }

  void lfOnlyLineEnds() {
    std::string bytes = Golden("three_sessions_by_date.log");
    std::erase(bytes, '\r');
    TReaderFixture log(bytes, 1996);
    QVERIFY(log.Read());
    QCOMPARE(log.Count, std::int16_t{3});
    QVERIFY(SameEntry(log.Table[2], ThreeSessions()[2]));
  }

  void appendsBehindTheNewSessionAndSorts() {
    TReaderFixture log(Golden("three_sessions_by_date.log"), 1996);
    // The new session carries the same start as a logged one and stays ahead of it.
    log.Table[0] = MakeEntry("Kim", EncodeDateTime(1996, 2, 20, 19, 30), {1, 0, 0, 0});
    log.Count = 1;
    QVERIFY(log.Read());
    QCOMPARE(log.Count, std::int16_t{4});
    QStringList names;
    for (int i = 0; i < log.Count; ++i) names << QString::fromStdString(log.Table[static_cast<std::size_t>(i)].Name);
    // Newest first. The tie is settled by position: Kim stood at index 0 before the logged lines
    // were appended, so a sort that does not keep equal entries in order could put the logged
    // session in front.
    QCOMPARE(names, (QStringList{"Pat", "Kim", "Lee", "Pat"}));
  }

  void sessionHeading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("sessions");
    const QString line = "03/02/96 21:05 Pat        1:30:00  0:20:00  0:00:00  0:00:00  1:50:00  \r\n";
    QTest::addRow("empty file") << "" << false << 0;
    QTest::addRow("no heading") << "SERVICE Prodigy\r\n\r\n" + line << false << 0;
    QTest::addRow("Date is not the heading") << "Date TIME NAME\r\n" + line << false << 0;
    QTest::addRow("DATE: is not the heading") << "DATE: TIME NAME\r\n" + line << false << 0;
    QTest::addRow("heading after blank lines") << "\r\n   \r\n  DATE\r\n" + line << true << 1;
    // A valid session behind the word DATE on the same line is ignored, so one session is read and
    // not two.
    QTest::addRow("the heading line is no session")
        << "DATE 03/02/96 21:05 Pat 1:30:00 0:20:00 0:00:00 0:00:00\r\n" + line << true << 1;
    // The search ends at the user line of DATE, ahead of the proper heading. The lines from there
    // to that heading do not start like a date, so they are skipped and the one session is still
    // found.
    QTest::addRow("a user named DATE stops the search early")
        << "NAME       Timed\r\nDATE       0:10:00    0:00:00    0:00:00    0:00:00    0:10:00    \r\n"
           "Pat        0:10:00    0:00:00    0:00:00    0:00:00    0:10:00    \r\n\r\n"
           "DATE     TIME  NAME       Timed    Free     (T3)     (T4)     TOTAL    \r\n" +
               line
        << true << 1;
    // 12/05 has two parts instead of three, and -03/02/96 starts with a sign. Neither counts as
    // date-shaped, so they are passed over and not reported as damaged; a blank or tab-only line
    // does not end the sessions either.
    QTest::addRow("lines that do not start like a date are skipped")
        << "DATE\r\n\r\nTotals 1:00:00\r\nx\r\n12/05 21:05 Pat\r\n12:00 noon\r\n3rd of May\r\n-03/02/96 21:05 "
           "Pat\r\n" +
               line + "\t\r\n"
        << true << 1;
  }
  void sessionHeading() {
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(int, sessions);
    TReaderFixture log(text.toStdString(), 1996);
    log.Table[0] = MakeEntry("Kim", 35000.0, {1, 0, 0, 0});
    log.Count = 1;
    QCOMPARE(log.Read(), found);
    QCOMPARE(log.Count, std::int16_t(1 + sessions));
    QCOMPARE(log.Table[0].Name, std::string(sessions > 0 ? "Pat" : "Kim"));
    QVERIFY(log.Messages.Shown().empty());
  }

  void sessionFields_data() {
    QTest::addColumn<QString>("rest");  // what follows the date and time
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("secs");
    // The reader takes the four timers and adds them up itself: 1:30:00 is 5400 and 0:20:00 is
    // 1200. The fifth figure is the printed total, so even 9:99:99 there does not make the line
    // damaged.
    QTest::addRow("the total is not read") << "Pat        1:30:00  0:20:00  0:00:00  0:00:00  9:99:99"
                                           << "Pat" << QList<int>{5400, 1200, 0, 0};
    QTest::addRow("no leading zeros needed") << "Pat 0:5:7 0:0:0 1:0:0 0:00:01 9:9:9"
                                             << "Pat" << QList<int>{307, 0, 3600, 1};
    QTest::addRow("name with inner blanks kept") << "Pat  van Lee 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                                 << "Pat  van Lee" << QList<int>{1, 0, 0, 0};
    QTest::addRow("empty name") << "           0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                << "" << QList<int>{1, 0, 0, 0};
    // Six words look like timers. The last five are the timers and the total, so what stands
    // before them is the name, here 1:2:3.
    QTest::addRow("name made of timers") << "1:2:3 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                         << "1:2:3" << QList<int>{1, 0, 0, 0};
    QTest::addRow("without the total") << "Pat 0:00:01 0:00:02 0:00:03 0:00:04"
                                       << "Pat" << QList<int>{1, 2, 3, 4};
    // Seconds have two digits, which shows where one timer ends and the next begins:
    // 100:00:000:10:00 splits into 100:00:00 and 0:10:00, that is 360000 and 600 seconds. The same
    // rule parts three joined timers in the next row.
    QTest::addRow("older file: 100 hours ran into the next timer")
        << "Pat        100:00:000:10:00  0:00:00  0:00:00  100:10:00"
        << "Pat" << QList<int>{360000, 600, 0, 0};
    QTest::addRow("older file: three timers run together") << "Pat        100:00:00250:00:000:00:01  0:00:00  350:00:01"
                                                           << "Pat" << QList<int>{360000, 900000, 1, 0};
    QTest::addRow("older file: 1000 hours ran into the next timer")
        << "Pat        1000:00:000:00:05  0:00:00  0:00:00  1000:00:05"
        << "Pat" << QList<int>{3600000, 5, 0, 0};
    QTest::addRow("100 hours followed by a blank") << "Pat        100:00:00 0:00:00  0:00:00  0:00:00  100:00:00"
                                                   << "Pat" << QList<int>{360000, 0, 0, 0};
    QTest::addRow("name of 31 characters") << "abcdefghijklmnopqrstuvwxyz01234 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01"
                                           << "abcdefghijklmnopqrstuvwxyz01234" << QList<int>{1, 0, 0, 0};
    QTest::addRow("longer name cut to 31")
        << "abcdefghijklmnopqrstuvwxyz0123456789 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01"
        << "abcdefghijklmnopqrstuvwxyz01234" << QList<int>{1, 0, 0, 0};
    // 596523 * 3600 + 14 * 60 + 7 = 2147483647, the largest signed 32-bit number.
    QTest::addRow("largest timer") << "Pat 596523:14:07 0:00:00 0:00:00 0:00:00 0:00:00"
                                   << "Pat" << QList<int>{2147483647, 0, 0, 0};
    // A blank parts words, a tab does not, so the name keeps its tab.
    QTest::addRow("tab belongs to the word") << "Pat\tLee 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01"
                                             << "Pat\tLee" << QList<int>{1, 0, 0, 0};
  }
  void sessionFields() {
    QFETCH(QString, rest);
    QFETCH(QString, name);
    QFETCH(QList<int>, secs);
    TReaderFixture log(Heading + "03/02/96 21:05 " + rest.toStdString() + "\r\n", 1996);
    QVERIFY(log.Read());
    QCOMPARE(log.Count, std::int16_t{1});
    const TLogEntry& entry = log.Table[0];
    QCOMPARE(QString::fromStdString(entry.Name), name);
    QCOMPARE(entry.Secs, (std::array<std::int32_t, 4>{secs[0], secs[1], secs[2], secs[3]}));
    QCOMPARE(entry.TotalSecs, SumSecs(entry.Secs));
    QCOMPARE(entry.Started, EncodeDateTime(1996, 3, 2, 21, 5));
  }

  void damagedLines_data() {
    QTest::addColumn<QString>("rest");
    QTest::addRow("no timers") << "Pat";
    QTest::addRow("nothing after the time") << "";
    QTest::addRow("three timers") << "Pat 0:00:01 0:00:00 0:00:00";
    QTest::addRow("four timers, no name") << "0:00:01 0:00:00 0:00:00 0:00:00";
    // Without a total, one word has to stand before the four timers; none or two leave open what
    // belongs to the name.
    QTest::addRow("four timers, two words before") << "Pat Lee 0:00:01 0:00:00 0:00:00 0:00:00";
    // Taken as a name, the joined word would leave four valid timers behind it, the last one being
    // the total, 1:10:00. The line would then load with 4200 seconds in the fourth timer, so it
    // has to be refused.
    QTest::addRow("older file: long name ran into the first timer")
        << "Abcdefghijk1:00:00  0:10:00  0:00:00  0:00:00  1:10:00";
    QTest::addRow("a word before the timers that is not one") << "Pat 0:0a:00 0:00:00 0:00:00 0:00:00 0:00:00";
    QTest::addRow("word after the total") << "Pat 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01 extra";
    QTest::addRow("hours beyond 32 bits") << "Pat 99999999999:00:00 0:00:00 0:00:00 0:00:00 0:00:00";
    QTest::addRow("seconds beyond 32 bits") << "Pat 596523:14:08 0:00:00 0:00:00 0:00:00 0:00:00";
    // Each timer fits into 32 bits, but 2147483647 + 1 does not, so the sum needs a check of its
    // own.
    QTest::addRow("total beyond 32 bits") << "Pat 596523:14:07 0:00:01 0:00:00 0:00:00 0:00:00";
    QTest::addRow("signed timer") << "Pat -0:00:01 0:00:00 0:00:00 0:00:00 0:00:00";
  }
  void damagedLines() {
    QFETCH(QString, rest);
    const std::string good = "03/02/96 21:05 Pat 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01\r\n";
    // The bad line is the fifth: service, blank line, heading and one good session come before it.
    // The good session is read first, so the checks below show that it is taken back when a later
    // line fails.
    TReaderFixture log(
        "SERVICE Other\r\n\r\n" + Heading + good + "03/01/96 10:00 " + rest.toStdString() + "\r\n" + good, 1996);
    const TLogEntry fresh = MakeEntry("Kim", 35000.0, {1, 2, 3, 4});
    log.Table[0] = fresh;
    log.Count = 1;
    QVERIFY(!log.Read());
    QVERIFY(log.Failure.Kind() == TFailure::Damaged);
    QCOMPARE(log.Failure.Line(), 5);
    QCOMPARE(log.Failure.Path(), log.Path);
    if (MessagesInEnglish()) QCOMPARE(log.Failure.Message(), std::string("JUNE.LOG, line 5: damaged session line"));
    // Nothing was added, and nothing left behind in the next entry either.
    QCOMPARE(log.Count, std::int16_t{1});
    QVERIFY(SameEntry(log.Table[0], fresh));
    QVERIFY(SameEntry(log.Table[1], TLogEntry{}));
  }

  // A line whose first word has the shape of a date is a session line; one
  // that does not read as a date and a time is damaged, never dropped.
  void dateShapedLinesAreDamaged_data() {
    QTest::addColumn<QString>("line");
    // The rest of the line is sound, so where these timers follow, the date or time is the cause
    // of the failure.
    const QString timers = " Pat 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01";
    QTest::addRow("month 13, day 45") << "13/45/96 21:05" + timers;
    QTest::addRow("30 February") << "02/30/96 21:05" + timers;
    QTest::addRow("a time of 25:99") << "03/01/96 25:99" + timers;
    QTest::addRow("no time") << "03/01/96" + timers;
    QTest::addRow("the date alone") << "03/01/96";
    // The reader works with the separators of its settings, slash and colon here, but the shape of
    // a date is recognised with others too. Otherwise the line would be skipped and a session lost
    // without notice.
    QTest::addRow("dots in a log of slashes") << "03.01.96 21:05" + timers;
    QTest::addRow("dashes in a log of slashes") << "03-01-96 21:05" + timers;
    QTest::addRow("a colon in the year") << "03/01/9: 21:05" + timers;
    QTest::addRow("a tab between date and time") << "03/01/96\t21:05" + timers;
    QTest::addRow("a three-digit year") << "03/01/996 21:05" + timers;
  }
  void dateShapedLinesAreDamaged() {
    QFETCH(QString, line);
    const std::string good = "03/02/96 21:05 Pat 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01\r\n";
    TReaderFixture log("SERVICE Other\r\n\r\n" + Heading + good + line.toStdString() + "\r\n" + good, 1996);
    const TLogEntry fresh = MakeEntry("Kim", 35000.0, {1, 2, 3, 4});
    log.Table[0] = fresh;
    log.Count = 1;
    QVERIFY(!log.Read());
    QVERIFY(log.Failure.Kind() == TFailure::Damaged);
    QCOMPARE(log.Failure.Line(), 5);
    QCOMPARE(log.Failure.Path(), log.Path);
    if (MessagesInEnglish()) QCOMPARE(log.Failure.Message(), std::string("JUNE.LOG, line 5: damaged session line"));
    QCOMPARE(log.Count, std::int16_t{1});
    QVERIFY(SameEntry(log.Table[0], fresh));
  }

  // The separators a log shows in its own lines; the fallback only for what
  // it does not show.
  void detectLogForm_data() {
    QTest::addColumn<QString>("text");
    // The fallback values #, h and ; are separators in no row, so their presence in the result
    // tells that the log showed none.
    QTest::addColumn<QString>("form");  // date, time and decimal separators
    const QString billing = "BILLING CYCLE         Timed\r\n";
    const QString heading = QString::fromStdString(Heading);
    QTest::addRow("the golden report") << QString::fromStdString(Golden("three_sessions_by_date.log")) << "/:.";
    QTest::addRow("German") << "USAGE FROM 02.03.96 TO 03.02.96\r\n\r\n" + billing +
                                   "01.15.96 TO 02.14.96  $0,00   $9,95   \r\n\r\n" + heading +
                                   "03.02.96 21:05 Pat 1:30:00 0:20:00 0:00:00 0:00:00 1:50:00\r\n"
                            << ".:,";
    QTest::addRow("Dutch, a negative figure")
        << "USAGE FROM 02-03-96 TO 03-02-96\r\n" + billing + "01-15-96 TO 02-14-96  $-1,50  $0,00   \r\n" + heading +
               "03-02-96 21:05 Pat 1:30:00 0:20:00 0:00:00 0:00:00 1:50:00\r\n"
        << "-:,";
    QTest::addRow("an empty report: all from the fallback")
        << QString::fromStdString(Golden("empty_prodigy.log")) << "#h;";
    // The time separator comes from 21.05 alone; the colons inside the timers do not count.
    QTest::addRow("nothing but sessions: the decimal from the fallback")
        << heading + "03-02-96 21.05 Pat 1:30:00 0:20:00 0:00:00 0:00:00 1:50:00\r\n"
        << "-.;";
    // Dates vote line by line: the two session lines with dots already outnumber the one billing
    // row with slashes. The decimal point comes from that billing row.
    QTest::addRow("one line edited by hand: the most lines win")
        << "USAGE FROM 02.03.96 TO 03.02.96\r\n"
           "01/15/96 TO 02/14/96  $0.00   $0.00   $0.00   \r\n" +
               heading + "03.02.96 21:05 Pat 1:30:00\r\n03.01.96 21:05 Pat 1:30:00\r\n"
        << ".:.";
    // One vote each, so order decides: dash and colon come first in the text.
    QTest::addRow("as often one as the other: the first") << heading + "03-02-96 21:05 Pat\r\n03/02/96 21.05 Pat\r\n"
                                                          << "-:;";
    // A separator may take several bytes in UTF-8, and it may differ for date, time and decimals.
    // It has to come back whole, not cut after its first byte.
    QTest::addRow("multi-byte separators") << "01\u5e7415\u5e7496 TO 02\u5e7414\u5e7496  $0\u066b00\r\n" + heading +
                                                  "03\u5e7402\u5e7496 21\u664205 Pat\r\n"
                                           << "\u5e74\u6642\u066b";
    // A user line of an empty name starts with its sums, which look like a
    // date and a time; a session line before the heading is none either.
    QTest::addRow("only the lines the reader reads count")
        << "03.02.96 21.05 Pat 1:30:00\r\n           0:00:01    0:00:00    0:00:00\r\n" + heading +
               "03/02/96 21:\u00ca05 Pat 1:30:00\r\n"
        << "/:\u00ca;";
    // Billing rows are looked for above the heading and sessions below it, so this row shows
    // neither date nor decimal separator.
    QTest::addRow("billing rows after the heading are no billing rows")
        << heading + "01.15.96 TO 02.14.96  $0,00   $9,95\r\n"
        << "#h;";
    // Two parts, a letter behind the year, four parts and mixed separators: none has the form of a
    // date, so the 21:05 behind them does not vote either.
    QTest::addRow("words that are no dates show nothing")
        << heading + "12/05 21:05\r\n03/02/1996x 21:05\r\n1/2/3/4 21:05\r\n03/02.96 21:05\r\n"
        << "#h;";
    // Only what can be read votes: the 801 session lines a full log is read
    // to, not the thousands after them.
    QString dashes, slashes;
    for (int i = 0; i < 801; ++i) dashes += "03-02-96 21:05 Pat 1:30:00\r\n";
    for (int i = 0; i < 900; ++i) slashes += "03/02/96 21.05 Pat 1:30:00\r\n";
    QTest::addRow("the lines after a full table have no say") << heading + dashes + slashes << "-:;";
    // 400 lines with dashes leave room for 401 with slashes within the 801, so slashes win by one
    // vote. size() / 801 is the length of one line.
    QTest::addRow("the lines up to it do") << heading + dashes.left(dashes.size() / 801 * 400) + slashes << "/.;";
    // A figure needs at least one digit before the separator and exactly two after it; $1.5,
    // $1.500 and $.50 each miss that. The date at the start of the billing row still votes.
    QTest::addRow("figures that are not of their shape show nothing")
        << "USAGE FROM x TO y\r\n01/15/96 TO x  $1.5 $1.500 $.50\r\n"
        << "/h;";
  }
  void detectLogForm() {
    QFETCH(QString, text);
    QFETCH(QString, form);
    TRegional fallback;
    fallback.DateSeparator = "#";
    fallback.TimeSeparator = "h";
    fallback.DecimalSeparator = ";";
    // Runs the shortcut and the word-by-word detection on the same rows, so the expected forms
    // bind both.
    for (const auto detect : {DetectLogForm, DetectLogFormWordByWord}) {
      const TRegional detected = detect(text.toStdString(), fallback);
      QCOMPARE(QString::fromStdString(detected.DateSeparator + detected.TimeSeparator + detected.DecimalSeparator),
               form);
    }
  }

  // Session lines near the writer's layout, each byte of their first 16 drawn
  // from digits, separators, blanks and letters, so that many are in it and
  // many miss it by one byte; and on its own each line of a log holding them.
  void theWrittenLinesVoteAsTheirWords() {
    std::mt19937 random(1996);
    // The blank stands here twice and is drawn twice as often as each other byte. The byte C3
    // starts a two-byte UTF-8 character that the byte after it does not complete here.
    const std::string bytes = "0123456789/.:-  x\xc3\t";
    std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
    std::uniform_int_distribution<int> chance(0, 3);
    const std::string layout = "03/02/96 21:05 ";
    TRegional fallback;
    fallback.DateSeparator = "#";
    fallback.TimeSeparator = "h";
    fallback.DecimalSeparator = ";";
    for (int round = 0; round < 400; ++round) {
      std::string text = Heading;
      for (int i = 0; i < 1 + round % 40; ++i) {
        std::string line = layout + "Pat 1:30:00";
        // layout has 15 characters and the loop includes its size, so byte 15, the P of Pat, can
        // change as well. Each byte is redrawn with a chance of one in four.
        for (std::size_t k = 0; k <= layout.size(); ++k) {
          if (chance(random) == 0) line[k] = bytes[pick(random)];
        }
        // One line in four, on average, is cut to 9, 11, 13 or 15 bytes, which ends it between the
        // date and the name, so a shortcut that looks at a fixed number of bytes meets lines that
        // are too short.
        line.resize(static_cast<std::size_t>(chance(random) == 0 ? 9 + chance(random) * 2 : line.size()));
        text += line + "\r\n";
        const std::string alone = Heading + line + "\r\n";
        const TRegional fast = DetectLogForm(alone, fallback);
        const TRegional words = DetectLogFormWordByWord(alone, fallback);
        // Checked line by line first, because in the sum of votes below a wrong vote could be
        // outweighed by the others and go unseen.
        QCOMPARE(fast.DateSeparator + ' ' + fast.TimeSeparator, words.DateSeparator + ' ' + words.TimeSeparator);
      }
      const TRegional fast = DetectLogForm(text, fallback);
      const TRegional words = DetectLogFormWordByWord(text, fallback);
      QCOMPARE(fast.DateSeparator + ' ' + fast.TimeSeparator, words.DateSeparator + ' ' + words.TimeSeparator);
    }
  }

  // CR LF, LF and a lone CR each end a line, also mixed in one file.
  void lineEnds_data() {
    QTest::addColumn<QString>("lineEnd");
    QTest::addRow("CR LF") << "\r\n";
    QTest::addRow("LF") << "\n";
    QTest::addRow("CR") << "\r";
  }
  void lineEnds() {
    QFETCH(QString, lineEnd);
    const std::vector<std::string> lines = ReportLines(Golden("three_sessions_by_date.log"));
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd.toStdString();
    TReaderFixture log(text, 1996);
    QVERIFY(log.Read());
    QCOMPARE(log.Count, std::int16_t{3});
    for (std::size_t i = 0; i < 3; ++i) QVERIFY(SameEntry(log.Table[i], ThreeSessions()[i]));

    // Mixed, with a damaged line after a lone CR: its number counts every line end.
    const std::string mixed = "SERVICE Other\r\n\n" + Heading + "03/02/96 21:05 Pat 0:00:01 0:00:00 0:00:00 0:00:00\r" +
                              "03/02/96 21:06 Pat 0:00:01 0:00:00 0:00:00 0:00:00\n" + "13/45/96 21:05 Pat\r\n";
    TReaderFixture damaged(mixed, 1996);
    QVERIFY(!damaged.Read());
    QCOMPARE(damaged.Failure.Line(), 6);
  }

  void lineSpans_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("pos");
    // end is the index of the first line-end byte, next the index where the following line starts;
    // they are equal at the end of a text without a line end.
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("next");
    QTest::addRow("CR LF") << QByteArray("ab\r\ncd") << 0 << 2 << 4;
    QTest::addRow("LF") << QByteArray("ab\ncd") << 0 << 2 << 3;
    QTest::addRow("lone CR") << QByteArray("ab\rcd") << 0 << 2 << 3;
    // A CR that is not followed by LF ends a line alone. The rest, CR LF from index 3, is an empty
    // line.
    QTest::addRow("CR CR LF: an empty line follows") << QByteArray("ab\r\r\n") << 0 << 2 << 3;
    QTest::addRow("LF CR: the CR starts the next line") << QByteArray("ab\n\rcd") << 0 << 2 << 3;
    QTest::addRow("no line end") << QByteArray("abc") << 0 << 3 << 3;
    QTest::addRow("CR at the end") << QByteArray("ab\r") << 0 << 2 << 3;
    QTest::addRow("from the middle") << QByteArray("ab\r\ncd\n") << 4 << 6 << 7;
    // No progress is made at the end of the text, so a loop over lines has to stop when the
    // position reaches the size.
    QTest::addRow("at the end") << QByteArray("ab") << 2 << 2 << 2;
    QTest::addRow("empty") << QByteArray() << 0 << 0 << 0;
  }
  void lineSpans() {
    QFETCH(QByteArray, text);
    QFETCH(int, pos);
    QFETCH(int, end);
    QFETCH(int, next);
    const std::string bytes = text.toStdString();
    const TLineSpan span = LogLineAt(bytes, static_cast<std::size_t>(pos));
    QCOMPARE(span.End, static_cast<std::size_t>(end));
    QCOMPARE(span.Next, static_cast<std::size_t>(next));
  }

  // Every session line of a report as the writer makes it is taken by the
  // faster reading, into the entry the general reading gives.
  void writtenReportTakesTheFasterReading_data() {
    QTest::addColumn<QString>("separators");  // date then time separator
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("secs");
    QTest::addRow("slashes and colons") << "/:"
                                        << "Pat" << 5400;
    QTest::addRow("dashes and dots") << "-."
                                     << "Pat van Lee" << 59;
    QTest::addRow("a hundred hours and more") << ".:"
                                              << "Kim" << 360000 + 3599;
    QTest::addRow("name of 31 characters") << "/h"
                                           << "abcdefghijklmnopqrstuvwxyz01234" << 1;
    QTest::addRow("empty name") << "/:"
                                << "" << 0;
  }
  void writtenReportTakesTheFasterReading() {
    QFETCH(QString, separators);
    QFETCH(QString, name);
    QFETCH(int, secs);
    TRegional regional = DefaultRegional();
    regional.DateSeparator = separators.left(1).toStdString();
    regional.TimeSeparator = separators.mid(1).toStdString();
    auto table = std::make_unique<TEntryTable>();
    // Newest first, the order in which the session lines are matched by index below. Two digits
    // have to give the same years back when read in 2026: 25 is 2025, 96 is 1996 and 70 is 1970.
    // 1996 also brings a leap day.
    const std::array<TDateTime, 3> starts{EncodeDateTime(2025, 12, 31, 23, 59), EncodeDateTime(1996, 2, 29, 8, 5),
                                          EncodeDateTime(1970, 1, 1, 0, 0)};
    for (std::size_t i = 0; i < starts.size(); ++i)
      (*table)[i] = MakeSessionEntry(name.toStdString(), starts[i], {secs, 7, secs / 2, 3599});
    const std::string report = BuildReport(*table, static_cast<int>(starts.size()), TLogSnapshot(), regional);
    TTestNotes messages;
    const TReadContext context{messages, regional, 2026};
    TSessionLineReader written(context);
    TSessionLineReader general(context);
    std::size_t sessions = 0;
    bool inSessions = false;
    for (std::size_t pos = 0; pos < report.size();) {
      const TLineSpan span = LogLineAt(report, pos);
      const std::string_view line = std::string_view(report).substr(pos, span.End - pos);
      pos = span.Next;
      if (!inSessions) {
        inSessions = line.substr(0, 4) == "DATE";
        continue;
      }
      TLogEntry entry;
      if (general.Read(line, entry) != TSessionLine::Session) continue;
      const TLogEntry& expected = (*table)[sessions++];
      QCOMPARE(entry.Name, expected.Name);
      TLogEntry fast;
      // Comparing results alone would not show a shortcut that declines lines, so its return value
      // is checked too.
      QVERIFY2(written.ReadWritten(line, fast), std::string(line).c_str());
      QCOMPARE(fast.Name, entry.Name);
      QCOMPARE(fast.Secs, entry.Secs);
      QCOMPARE(fast.TotalSecs, entry.TotalSecs);
      QCOMPARE(fast.Started, entry.Started);
    }
    // Without this count the test would pass if no line had been taken for a session.
    QCOMPARE(sessions, starts.size());
  }

  // A line in the writer's own layout is read by a shortcut; the same line
  // with a blank in front is not, and the two must always come out alike.
  void writerLayoutReadsLikeAnyLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("separators");  // date then time separator
    QTest::addColumn<QString>("expected");
    const QString ok = "03/02/96 21:05 ";
    QTest::addRow("ordinary") << ok + "Pat        1:30:00  0:20:00  0:00:00  0:00:00  1:50:00  "
                              << "/:"
                              << "Pat 5400,1200,0,0 03/02/1996 21:05";
    QTest::addRow("empty name") << ok + "           0:00:01  0:00:00  0:00:00  0:00:00  0:00:01  "
                                << "/:"
                                << " 1,0,0,0 03/02/1996 21:05";
    QTest::addRow("name of several words") << ok + "Pat van Lee 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01  "
                                           << "/:"
                                           << "Pat van Lee 1,0,0,0 03/02/1996 21:05";
    // Counting from the end, four timers and the total are taken; all before them is the name,
    // even words that look like timers or like two joined ones.
    QTest::addRow("name that looks like timers")
        << ok + "1:2:3 100:00:001:00:00 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
        << "/:"
        << "1:2:3 100:00:001:00:00 1,0,0,0 03/02/1996 21:05";
    // The first 31 characters end in the blank after 0123. The cut name loses that blank too and
    // comes out with 30.
    QTest::addRow("name beyond 31 characters")
        << ok + "abcdefghijklmnopqrstuvwxyz0123 56789 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
        << "/:"
        << "abcdefghijklmnopqrstuvwxyz0123 1,0,0,0 03/02/1996 21:05";
    QTest::addRow("largest timer") << ok + "Pat        596523:14:07 0:00:00  0:00:00  0:00:00  596523:14:07"
                                   << "/:"
                                   << "Pat 2147483647,0,0,0 03/02/1996 21:05";
    QTest::addRow("timer beyond 32 bits") << ok + "Pat        596523:14:08 0:00:00  0:00:00  0:00:00  0:00:00"
                                          << "/:"
                                          << "damaged";
    QTest::addRow("seven digits of hours") << ok + "Pat        1000000:00:00 0:00:00  0:00:00  0:00:00  0:00:00"
                                           << "/:"
                                           << "damaged";
    QTest::addRow("sum beyond 32 bits") << ok + "Pat        596523:14:07 0:00:01  0:00:00  0:00:00  0:00:00"
                                        << "/:"
                                        << "damaged";
    QTest::addRow("total not read") << ok + "Pat        0:00:01  0:00:00  0:00:00  0:00:00  99999999999:99:99"
                                    << "/:"
                                    << "Pat 1,0,0,0 03/02/1996 21:05";
    QTest::addRow("single-digit minutes") << ok + "Pat        0:5:07  0:00:00  0:00:00  0:00:00  0:05:07"
                                          << "/:"
                                          << "Pat 307,0,0,0 03/02/1996 21:05";
    // Five timers with nothing before them are four timers and a total with an empty name; the
    // 0:00:04 is dropped as the total.
    QTest::addRow("four timers after a name that is one") << ok + "1:00:00 0:00:01 0:00:02 0:00:03 0:00:04"
                                                          << "/:"
                                                          << " 3600,1,2,3 03/02/1996 21:05";
    QTest::addRow("four timers after a name") << ok + "Pat 0:00:01 0:00:02 0:00:03 0:00:04"
                                              << "/:"
                                              << "Pat 1,2,3,4 03/02/1996 21:05";
    QTest::addRow("run-together timers at the end") << ok + "Pat        100:00:000:10:00  0:00:00  0:00:00  100:10:00"
                                                    << "/:"
                                                    << "Pat 360000,600,0,0 03/02/1996 21:05";
    // 12 * 3600 + 34 * 60 + 56 = 45296.
    QTest::addRow("two-digit hours") << ok + "Pat        12:34:56 0:00:00  0:00:00  0:00:00  12:34:56 "
                                     << "/:"
                                     << "Pat 45296,0,0,0 03/02/1996 21:05";
    QTest::addRow("timer right after the time") << ok + "0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                                << "/:"
                                                << " 1,0,0,0 03/02/1996 21:05";
    QTest::addRow("name of other characters") << ok + "Zo\u00eb       0:00:01  0:00:00  0:00:00  0:00:00  0:00:01  "
                                              << "/:"
                                              << "Zo\u00eb 1,0,0,0 03/02/1996 21:05";
    // The semicolon comes right after the colon in ASCII, and the colon right after 9, which the
    // next row uses. A colon or digit test that is off by one would let them through.
    QTest::addRow("another character in a colon's place")
        << ok + "Pat        1;30:00  0:20:00  0:00:00  0:00:00  1:50:00  "
        << "/:"
        << "damaged";
    QTest::addRow("a colon in a digit's place") << ok + "Pat        1:30:00  0:2::00  0:00:00  0:00:00  1:50:00  "
                                                << "/:"
                                                << "damaged";
    QTest::addRow("a letter in front of the hours") << ok + "Pat        x1:30:00 0:20:00  0:00:00  0:00:00  1:50:00  "
                                                    << "/:"
                                                    << "damaged";
    // Outside the writer's layout, since the month has one digit, but still a valid line that the
    // general reading has to take.
    QTest::addRow("one-digit month") << "3/02/96 21:05 Pat 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                     << "/:"
                                     << "Pat 1,0,0,0 03/02/1996 21:05";
    QTest::addRow("a colon in the year") << "03/02/9: 21:05 Pat 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                         << "/:"
                                         << "damaged";
    QTest::addRow("no blank after the time") << "03/02/96 21:05xPat 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                             << "/:"
                                             << "damaged";
    QTest::addRow("30 February") << "02/30/96 21:05 Pat 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                 << "/:"
                                 << "damaged";
    QTest::addRow("hour 24") << "03/02/96 24:00 Pat 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                             << "/:"
                             << "damaged";
    QTest::addRow("month 0") << "00/02/96 21:05 Pat 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                             << "/:"
                             << "damaged";
    QTest::addRow("two-digit year of the next century")
        << "03/02/05 21:05 Pat 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
        << "/:"
        << "Pat 1,0,0,0 03/02/2005 21:05";
    QTest::addRow("other separators") << "03.02.96 21.05 Pat 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                      << ".."
                                      << "Pat 1,0,0,0 03/02/1996 21:05";
    QTest::addRow("separators of other settings") << ok + "Pat 0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                                  << "-."
                                                  << "damaged";
    // The tab joins Pat and 0:00:01 into one word, as in a name. The four timers left include the
    // total, so reading on would shift them by one.
    QTest::addRow("tab before a timer") << ok + "Pat\t0:00:01  0:00:00  0:00:00  0:00:00  0:00:01"
                                        << "/:"
                                        << "damaged";
  }
  void writerLayoutReadsLikeAnyLine() {
    QFETCH(QString, line);
    QFETCH(QString, separators);
    QFETCH(QString, expected);
    TRegional regional = DefaultRegional();
    regional.DateSeparator = separators.left(1).toStdString();
    regional.TimeSeparator = separators.mid(1, 1).toStdString();
    // Turns one reading into a text, so that both forms of a line can be compared with the same
    // expectation. Context and table are new for each call, and nothing carries over from the
    // first reading to the second.
    const auto outcome = [&](const std::string& text) -> QString {
      TTestNotes messages;
      TReadContext context{messages, regional, 2026};
      TEntryTable table;
      std::int16_t count = 0;
      const TFileResult read = ReadLogText(Heading + text + "\r\n", "JUNE.LOG", table, count, context);
      if (read.Kind() == TFailure::Damaged) return "damaged";
      if (!context.Heading) return "no heading";
      if (count == 0) return "skipped";
      const TLogEntry& entry = table[0];
      int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
      DecodeDate(entry.Started, year, month, day);
      DecodeTime(entry.Started, hour, minute, second, ms);
      if (entry.TotalSecs != SumSecs(entry.Secs)) return "total not the sum";
      return QString::asprintf("%s %d,%d,%d,%d %02d/%02d/%04d %02d:%02d", entry.Name.c_str(), entry.Secs[0],
                               entry.Secs[1], entry.Secs[2], entry.Secs[3], month, day, year, hour, minute);
    };
    QCOMPARE(outcome(line.toStdString()), expected);
    QCOMPARE(outcome(" " + line.toStdString()), expected);
  }

  void twoDigitYears_data() {
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<QString>("newest");
    QTest::addRow("in 2026, 35 is 2035") << 2026 << "Lee";
    QTest::addRow("in 1996, 35 is 1935") << 1996 << "Pat";
  }
  void twoDigitYears() {
    QFETCH(int, currentYear);
    QFETCH(QString, newest);
    // Lee has the year 35, Pat 40. For 2026, Lee is the newer one, so 40 must resolve to a year
    // before 2035; for 1996, 35 is 1935 and 40 comes after it. The order of the two shows the
    // choice of century.
    TReaderFixture log(Heading + SessionLine("06/01/35 10:00", "Lee", "0:00:01 0:00:00 0:00:00 0:00:00 0:00:01") +
                           SessionLine("06/01/40 10:00", "Pat", "0:00:01 0:00:00 0:00:00 0:00:00 0:00:01"),
                       currentYear);
    QVERIFY(log.Read());
    QCOMPARE(QString::fromStdString(log.Table[0].Name), newest);
  }

  void capacity_data() {
    QTest::addColumn<int>("pending");    // entries in the table before the read
    QTest::addColumn<int>("inFile");     // session lines in the file
    QTest::addColumn<int>("afterFull");  // further lines: one of no date, one of one word, one damaged
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("beyond");
    QTest::addColumn<bool>("almostFull");
    QTest::addRow("795 entries: no warning") << 0 << 795 << 0 << 795 << 0 << false;
    // 1 pending and 795 logged make 796, the first count that gives the warning.
    QTest::addRow("796 entries: almost full") << 1 << 795 << 0 << 796 << 0 << true;
    QTest::addRow("800 entries exactly") << 0 << 800 << 0 << 800 << 0 << true;
    QTest::addRow("new session and 800 logged: one finds no room") << 1 << 800 << 0 << 800 << 1 << false;
    // 802 sessions leave 2 over, and each of the 3 rounds of further lines adds one that starts
    // with a date, 13/45/96: 2 + 3 = 5. Once the table is full, such a line is counted and does
    // not fail the read.
    QTest::addRow("dated lines after a full table count, sound or damaged") << 0 << 802 << 3 << 800 << 5 << false;
    QTest::addRow("800 sessions and damaged ones after them: full") << 0 << 800 << 3 << 800 << 3 << false;
    // 2510 - 800 = 1710 sessions over, plus 400 damaged lines: 2110.
    QTest::addRow("thousands of lines after a full table count too") << 0 << 2510 << 400 << 800 << 2110 << false;
  }
  void capacity() {
    QFETCH(int, pending);
    QFETCH(int, inFile);
    QFETCH(int, afterFull);
    QFETCH(int, count);
    QFETCH(int, beyond);
    QFETCH(bool, almostFull);
    std::string text = Heading + Sessions(inFile);
    for (int i = 0; i < afterFull; ++i) text += "not a-date\r\nonlyoneword\r\n13/45/96 Pat\r\n";
    TReaderFixture log(text, 1996);
    if (pending > 0) {
      // Later than all sessions in the file, so Kim stays at index 0 and takes one of the 800
      // places.
      log.Table[0] = MakeEntry("Kim", EncodeDateTime(1996, 12, 31, 0, 0), {1, 0, 0, 0});
      log.Count = 1;
    }
    QVERIFY(log.Read());
    QCOMPARE(int{log.Count}, count);
    QCOMPARE(log.Beyond(), beyond);
    // A full log is its caller's to report, once: the reader shows nothing.
    if (MessagesInEnglish())
      QCOMPARE(ShownCount(log.Messages, TShownMessage::Information, AlmostFull), almostFull ? 1 : 0);
    QCOMPARE(static_cast<int>(log.Messages.Shown().size()), almostFull ? 1 : 0);
    if (pending > 0) QCOMPARE(log.Table[0].Name, std::string("Kim"));
    // The newest logged session is the last line of the file, the one left out when there is no room.
    const std::string newestLogged = "User" + std::to_string((inFile - 1) % 20);
    QCOMPARE(log.Table[static_cast<std::size_t>(pending)].Name == newestLogged, count - pending == inFile);
  }

  void unreadableFile() {
    QTemporaryDir dir;
    TTestNotes messages;
    TReadContext context{messages, DefaultRegional(), 2026};
    TEntryTable table;
    std::int16_t count = 0;
    const std::string missing = dir.filePath("missing.log").toStdString();
    // A directory exists but cannot be read as a file, a missing path cannot be opened; both have
    // to be system failures that name the path given.
    for (const std::string& path : {dir.path().toStdString(), missing}) {
      const TFileResult read = ReadLog(path, table, count, context);
      QVERIFY(read.Kind() == TFailure::System);
      QCOMPARE(read.Path(), path);
      if (MessagesInEnglish()) QCOMPARE(read.Message(), "Cannot read " + path + ": " + read.Reason());
    }
    QCOMPARE(ReadLog(missing, table, count, context).Error().value(), ENOENT);
    QCOMPARE(count, std::int16_t{0});
  }

  // Whatever a file holds, the reader ends with a result or a damaged line,
  // inside the table.
  void badInput_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sessions");  // -1: a damaged line is reported
    const QByteArray line = "03/02/96 21:05 Pat 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01\r\n";
    const QByteArray heading = QByteArray::fromStdString(Heading);
    QTest::addRow("only line ends") << QByteArray("\r\n\n\r\n\n") << 0;
    // The s suffix keeps the bytes behind the NUL; a plain literal would be cut there.
    QTest::addRow("NUL bytes in the name")
        << heading + QByteArray::fromStdString("03/02/96 21:05 P\0t 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01\r\n"s) << 1;
    QTest::addRow("NUL bytes everywhere") << heading + QByteArray(4096, '\0') + "\r\n" + line << 1;
    QTest::addRow("invalid UTF-8 name") << heading +
                                               "03/02/96 21:05 \xff\xfe\xc3 0:00:01 0:00:00 0:00:00 0:00:00 0:00:01\r\n"
                                        << 1;
    QTest::addRow("10 MB line of blanks after the heading") << heading + QByteArray(10 << 20, ' ') + "\n" + line << 1;
    // A word after the total makes a line damaged, as in damagedLines. Here the x stands 10 MB
    // further on, past the part that is read, so the line counts as a session.
    QTest::addRow("10 MB session line: only its start is read")
        << heading + line.left(line.size() - 2) + QByteArray(10 << 20, ' ') + "x\r\n"
        << 1;
    QTest::addRow("10 MB word after the time") << heading + "03/02/96 21:05 " + QByteArray(10 << 20, 'x') + "\n" << -1;
    QTest::addRow("heading without line end") << QByteArray("DATE") << 0;
    QTest::addRow("CR alone ends a line") << QByteArray("DATE\r") + line << 1;
  }
  void badInput() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, sessions);
    TReaderFixture log(bytes.toStdString(), 1996);
    if (sessions < 0) {
      QVERIFY(!log.Read());
      QVERIFY(log.Failure.Kind() == TFailure::Damaged);
      QCOMPARE(log.Count, std::int16_t{0});
      return;
    }
    // The result is ignored because it is also false for a file without a heading, which some rows
    // are. The check that follows asks just whether the read itself went through.
    static_cast<void>(log.Read());
    QVERIFY(log.Failure.Ok());
    QCOMPARE(int{log.Count}, sessions);
  }

  void randomBytesNeverCrash() {
    std::mt19937 random(31);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
      // Odd rounds start with the heading, which random bytes would rarely form; without it the
      // session lines are hardly reached.
      std::string bytes = round % 2 ? Heading : "";
      const int length = 1 + round * 37;
      for (int i = 0; i < length; ++i) {
        // Mostly characters of a session line, so lines get far into the reader.
        const int pick = byte(random);
        // The string has 20 characters, and each gets 8 of the 160 values below the limit. The
        // other 96 values, 160 to 255, go in as they are and lie outside ASCII.
        bytes += pick < 160 ? "0123456789:/ \r\nPDATE"[pick % 20] : static_cast<char>(pick);
      }
      TReaderFixture log(bytes, 1996);
      if (!log.Read() && log.Failure.Kind() == TFailure::Damaged) QCOMPARE(log.Count, std::int16_t{0});
      QVERIFY(log.Count >= 0 && log.Count <= MaxLogEntries);
      for (int i = 0; i < log.Count; ++i)
        QCOMPARE(log.Table[static_cast<std::size_t>(i)].TotalSecs,
                 SumSecs(log.Table[static_cast<std::size_t>(i)].Secs));
    }
  }
};

// The slots run in the order of their declaration, each with the rows of its _data slot if there
// is one.
QTEST_GUILESS_MAIN(TestLogReader)
#include "test_logreader.moc"
