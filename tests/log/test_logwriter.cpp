/*
 * Checks the text of a session log report, and the files it is saved to, against exact expected
 * lines. Most tests build a list of entries and a snapshot of settings, turn them into a report in
 * memory through Build, and cut out one section with BillingRows, UserLines or SessionLines. The
 * tests that concern files write into a temporary directory instead, and some read the log back
 * through ReadBack to show that writer and reader agree. Entries go into the table newest first,
 * and the tests that supply data rows pair a slot with its _data slot. Failure tests look at the
 * result objects and also at what is left on disk.
 */
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>

#include "../support/messagelanguage.h"
#include "log/logparams.h"
#include "log/logreader.h"
#include "log/logwriter.h"
#include "logfixtures.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/paths.h"

namespace {

// One session as a billing test row gives it. It holds plain values so that a list of them can
// travel in a QTest data column; billingRows turns each into a log entry with MakeEntry.
struct TEntryRow {
  QString Name;
  TDateTime Started;
  // Seconds spent on timers 1 to 4, in that order.
  std::array<std::int32_t, 4> Secs;
};

}  // namespace

// The macro specializes a Qt template, so it has to stand at global scope; that is why the unnamed
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(TEntryRow)

namespace {

// Builds the report in memory under the default regional settings, so expected texts use a decimal
// point and dates with slashes. FillTable sets count along with the table, and BuildReport needs
// both.
std::string Build(const std::vector<TLogEntry>& entries, const TLogSnapshot& snapshot) {
  TEntryTable table;
  std::int16_t count = 0;
  FillTable(table, count, entries);
  return BuildReport(table, count, snapshot, DefaultRegional());
}

// The billing rows of a report: the lines between the billing heading and the
// empty line after them.
QStringList BillingRows(const std::string& report) {
  const std::vector<std::string> lines = ReportLines(report);
  QStringList rows;
  bool inRows = false;
  for (const std::string& line : lines) {
    // Only the start of the line is compared, because the rest of the heading changes with the
    // timer labels.
    if (line.rfind("BILLING CYCLE", 0) == 0) {
      inRows = true;
      continue;
    }
    if (!inRows) continue;
    if (line.empty()) break;
    rows << QString::fromStdString(line);
  }
  return rows;
}

// A row as the report writes it: the label, then the six figures.
QString Row(const QString& label, const QStringList& figures) {
  // The label column is 22 wide: a range such as "02/03/96 TO 02/03/96" has 20 characters and gets
  // two blanks. Each figure takes 8 with its dollar sign. leftJustified does not cut, so a longer
  // figure would push the rest to the right.
  QString row = label.leftJustified(22);
  for (const QString& figure : figures) row += "$" + figure.leftJustified(7);
  return row;
}

// Returns what follows the session heading, up to the end of the report. A line is collected
// before it is tested as the heading, so the heading itself stays out.
QStringList SessionLines(const std::string& report) {
  const std::vector<std::string> lines = ReportLines(report);
  QStringList result;
  bool inSessions = false;
  for (const std::string& line : lines) {
    if (inSessions) result << QString::fromStdString(line);
    if (line.rfind("DATE ", 0) == 0) inSessions = true;
  }
  return result;
}

// Returns the lines between the user heading and the next empty line. The first of them is the
// totals line, so a single user is found at index 1.
QStringList UserLines(const std::string& report) {
  const std::vector<std::string> lines = ReportLines(report);
  QStringList result;
  bool inUsers = false;
  for (const std::string& line : lines) {
    // An empty line counts as the end only once the heading has been met; earlier sections are
    // followed by empty lines too.
    if (inUsers && line.empty()) break;
    if (inUsers) result << QString::fromStdString(line);
    if (line.rfind("NAME ", 0) == 0) inUsers = true;
  }
  return result;
}

// Reads a log file and returns just the first count entries of the table, so that callers can
// compare sizes as well as contents.
std::vector<TLogEntry> ReadBack(const std::string& path) {
  TEntryTable table;
  std::int16_t count = 0;
  TTestNotes messages;
  TReadContext context{messages, DefaultRegional(), 1996};
  // qFail is called directly because the QFAIL macro contains a plain return, which does not
  // compile in a function that returns a value. It records the failure and, by default, execution
  // goes on to the return below.
  if (!ReadLog(path, table, count, context) || !context.Heading)
    QTest::qFail("no session heading read back", __FILE__, __LINE__);
  return {table.begin(), table.begin() + count};
}

}  // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the rows, and the slot with
// the same name without that ending runs once per row.
class TestLogWriter : public QObject {
  Q_OBJECT

 private slots:
  // In the row with an empty table byDate has no effect, since that case takes its snapshot from
  // EmptyProdigySnapshot.
  void goldenReports_data() {
    QTest::addColumn<QString>("golden");
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<bool>("empty");
    QTest::addRow("three sessions by date") << "three_sessions_by_date.log" << true << false;
    QTest::addRow("three sessions by name") << "three_sessions_by_name.log" << false << false;
    QTest::addRow("empty table") << "empty_prodigy.log" << true << true;
  }
  // Compares the report with a stored file byte for byte, first as built in memory and then as
  // written to disk, so a difference can be placed in either the building or the writing.
  void goldenReports() {
    QFETCH(QString, golden);
    QFETCH(bool, byDate);
    QFETCH(bool, empty);
    const std::vector<TLogEntry> entries = empty ? std::vector<TLogEntry>{} : ThreeSessions();
    const TLogSnapshot snapshot = empty ? EmptyProdigySnapshot() : ThreeSessionsSnapshot(byDate);
    const std::string expected = Golden(golden.toStdString());
    QCOMPARE(Build(entries, snapshot), expected);

    // The same bytes reach the disk, and read back into the same sessions.
    QTemporaryDir dir;
    const std::string path = dir.filePath("JUNE.LOG").toStdString();
    TEntryTable table;
    std::int16_t count = 0;
    FillTable(table, count, entries);
    QVERIFY(WriteLog(path, table, count, snapshot, DefaultRegional()));
    QCOMPARE(ReadFileBytes(path), expected);
    const std::vector<TLogEntry> back = ReadBack(path);
    // The sizes must match before the loop indexes both lists; QCOMPARE leaves the function when
    // they differ. The comparison goes by position, so a report sorted by name also has to read
    // back in the table's own order.
    QCOMPARE(back.size(), entries.size());
    for (std::size_t i = 0; i < back.size(); ++i) QVERIFY(SameEntry(back[i], entries[i]));
  }

  void serviceLine_data() {
    QTest::addColumn<int>("service");
    QTest::addColumn<QString>("line");
    QTest::addRow("America On Line") << 0 << "SERVICE America On Line";
    QTest::addRow("CompuServe spelt as the service does") << 1 << "SERVICE CompuServe";
    QTest::addRow("Other") << 4 << "SERVICE Other";
    // With no service selected the line is still written, and keeps the blank after the word.
    QTest::addRow("no service selected") << -1 << "SERVICE ";
  }
  void serviceLine() {
    QFETCH(int, service);
    QFETCH(QString, line);
    TLogSnapshot snapshot = EmptyProdigySnapshot();
    snapshot.Params.Service = static_cast<std::int16_t>(service);
    // No name is left over from an earlier report either.
    Build({}, EmptyProdigySnapshot());
    // The service line is the first line of the report, so front() is enough.
    QCOMPARE(QString::fromStdString(ReportLines(Build({}, snapshot)).front()), line);
  }

  // Gives the timers labels of different lengths and compares the headings of all three sections,
  // whose timer columns differ in width: 8 in the billing rows, 11 in the user lines and 9 in the
  // session lines.
  void labelsInTheHeadings() {
    TLogSnapshot snapshot = EmptyProdigySnapshot();
    // The third label is empty, and the headings are expected to show "(T3)" in its place.
    snapshot.Params.TimerLabels = {"Basic", "Plus12345", "", "Free"};
    const std::vector<std::string> lines = ReportLines(Build({}, snapshot));
    // A label longer than its column is written whole and shifts the rest.
    QCOMPARE(lines[2], std::string("BILLING CYCLE         Basic   Plus12345(T3)    Free    COMB.   TOTAL   "));
    // Here the nine characters of "Plus12345" fit the column of 11, so two blanks follow and
    // nothing shifts.
    QCOMPARE(lines[4], std::string("NAME       Basic      Plus12345  (T3)       Free       TOTAL      "));
    // Nine characters fill the session column exactly: the next label follows without a blank but
    // still starts in its usual place.
    QCOMPARE(lines[6], std::string("DATE     TIME  NAME       Basic    Plus12345(T3)     Free     TOTAL    "));
  }

  // The six expected figures are the charges of timers 1 to 4, the combined charge and TOTAL,
  // which adds the monthly fee to the other five. For example 2.25 on timer 1 and a monthly fee of
  // 9.95 give 12.20. A fee list may stop early; the remaining fees keep the values of the snapshot
  // the test starts from.
  void billingRows_data() {
    QTest::addColumn<QList<TEntryRow>>("entries");  // oldest first
    QTest::addColumn<QStringList>("fees");  // BCycle, MonFee, ComFree, ComCost, T1Free, T1Cost ... T4Free, T4Cost
    QTest::addColumn<QStringList>("rows");

    // The hour defaults to noon, which keeps a session away from the edge of a cycle. Rows about
    // the edge itself pass 0, 0.
    const auto at = [](int y, int m, int d, int h = 12, int min = 0) { return EncodeDateTime(y, m, d, h, min); };
    const QStringList zeros{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
    QTest::addRow("no billing day: one cycle from the oldest to the newest date")
        << QList<TEntryRow>{{"Pat", at(1996, 2, 3), {60, 0, 0, 0}}} << QStringList{"", "0.00"}
        << QStringList{Row("02/03/96 TO 02/03/96", zeros)};
    // February has no session here, yet its cycle must appear so that its monthly fee is shown. It
    // ends on the 29th because 1996 is a leap year.
    QTest::addRow("a month without sessions shows the monthly fee alone")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 31), {60, 0, 0, 0}}, {"Pat", at(1996, 3, 1), {60, 0, 0, 0}}}
        << QStringList{"1", "5.00"}
        << QStringList{Row("01/01/96 TO 01/31/96", {"0.00", "0.00", "0.00", "0.00", "0.00", "5.00"}),
                       Row("02/01/96 TO 02/29/96", {"0.00", "0.00", "0.00", "0.00", "0.00", "5.00"}),
                       Row("03/01/96 TO 03/31/96", {"0.00", "0.00", "0.00", "0.00", "0.00", "5.00"})};
    // Even at 00:00 the session belongs to the cycle that begins that day, so no row from 03/15
    // comes first.
    QTest::addRow("oldest entry on the billing day starts that month's cycle")
        << QList<TEntryRow>{{"Pat", at(1996, 4, 15, 0, 0), {60, 0, 0, 0}}} << QStringList{"15", "0.00"}
        << QStringList{Row("04/15/96 TO 05/14/96", zeros)};
    // January 3 lies before the 15th, so the cycle holding it began on December 15 of 1995.
    QTest::addRow("the first cycle may start in the year before")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 3), {60, 0, 0, 0}}} << QStringList{"15", "0.00"}
        << QStringList{Row("12/15/95 TO 01/14/96", zeros)};
    // The free hour counts anew in each cycle: two hours less one free hour at 1.00 give 1.00
    // twice. Were the midnight session put into the first cycle, that row would show four hours
    // less one, 3.00.
    QTest::addRow("an entry at 00:00 of the billing day opens the next cycle")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 20), {7200, 0, 0, 0}}, {"Lee", at(1996, 2, 15, 0, 0), {7200, 0, 0, 0}}}
        << QStringList{"15", "0.00", "", "", "1", "1.00"}
        << QStringList{Row("01/15/96 TO 02/14/96", {"1.00", "0.00", "0.00", "0.00", "0.00", "1.00"}),
                       Row("02/15/96 TO 03/14/96", {"1.00", "0.00", "0.00", "0.00", "0.00", "1.00"})};
    // Timer 1 used 3600 of its 7200 free seconds, which leaves -3600. Timer 2 has no free hours
    // set and brings 5400. Together that is 1800 seconds, half an hour at 1.00, so 0.50.
    QTest::addRow("unused free time of a timer lowers the combined usage")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 20), {3600, 5400, 0, 0}}}
        << QStringList{"", "0.00", "0", "1", "2", "1", "", ""}
        << QStringList{Row("01/20/96 TO 01/20/96", {"0.00", "0.00", "0.00", "0.00", "0.50", "0.50"})};
    // Each timer is billed alike: its own charge goes into TOTAL, and its
    // seconds into the combined charge.
    QTest::addRow("timers 3 and 4 billed on their own, into TOTAL")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 20), {0, 0, 7200, 10800}}}
        << QStringList{"", "1.00", "", "", "", "", "", "", "1", "0.50", "1", "2.00"}
        << QStringList{Row("01/20/96 TO 01/20/96", {"0.00", "0.00", "0.50", "4.00", "0.00", "5.50"})};
    // No timer has free hours of its own, so 600 + 1200 + 1800 + 3600 = 7200 seconds are charged
    // as combined time: two hours at 1.00.
    QTest::addRow("every timer's seconds count towards the combined charge")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 20), {600, 1200, 1800, 3600}}} << QStringList{"", "0.00", "0", "1"}
        << QStringList{Row("01/20/96 TO 01/20/96", {"0.00", "0.00", "0.00", "0.00", "2.00", "2.00"})};
    // Timer 4 is 1800 seconds short of its free hour, so 9000 - 1800 = 7200 remain. The combined
    // free hour takes off 3600 more, and one hour at 1.00 is left. Timer 4's rate of 5 does not
    // come into play.
    QTest::addRow("timer 4's unused free time lowers the combined usage")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 20), {9000, 0, 0, 1800}}}
        << QStringList{"", "0.00", "1", "1", "", "", "", "", "", "", "1", "5"}
        << QStringList{Row("01/20/96 TO 01/20/96", {"0.00", "0.00", "0.00", "0.00", "1.00", "1.00"})};
    // Free hours of "0" differ from an empty field: with a number there, the time beyond it is
    // billed at the timer's own rate, here 0, and is not passed on to the combined charge. With an
    // empty field the ten hours would cost 10.00 combined.
    QTest::addRow("a timer free of charge reaches neither its own nor the combined charge")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 20), {36000, 0, 0, 0}}} << QStringList{"", "0.00", "0", "1", "0", "0"}
        << QStringList{Row("01/20/96 TO 01/20/96", zeros)};
    // 0.125 is exact in binary, so this is a true tie. Rounding half to even would give 0.12.
    QTest::addRow("a half cent rounds away from zero")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 20), {3600, 0, 0, 0}}} << QStringList{"", "0.00", "", "", "0", "0.125"}
        << QStringList{Row("01/20/96 TO 01/20/96", {"0.13", "0.00", "0.00", "0.00", "0.00", "0.13"})};
    // 1/32 hour is 112.5 seconds, 3/32 hour 337.5.
    QTest::addRow("free seconds: a half goes down to the even second")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 20), {113, 0, 0, 0}}}
        << QStringList{"", "0.00", "", "", "0.03125", "3600"}
        << QStringList{Row("01/20/96 TO 01/20/96", {"1.00", "0.00", "0.00", "0.00", "0.00", "1.00"})};
    // 337.5 becomes 338, which leaves one of the 339 seconds to bill, at 3600 an hour exactly
    // 1.00. Rounding down to 337 would leave two seconds and give 2.00.
    QTest::addRow("free seconds: a half goes up to the even second")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 20), {339, 0, 0, 0}}}
        << QStringList{"", "0.00", "", "", "0.09375", "3600"}
        << QStringList{Row("01/20/96 TO 01/20/96", {"1.00", "0.00", "0.00", "0.00", "0.00", "1.00"})};

    // A billing day of 29 to 31 ends a shorter month's cycle on its last day,
    // and the next boundary comes from the billing day again.
    QTest::addRow("billing day 31 across February")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 31), {60, 0, 0, 0}},
                            {"Pat", at(1996, 2, 29), {60, 0, 0, 0}},
                            {"Pat", at(1996, 3, 31), {60, 0, 0, 0}}}
        << QStringList{"31", "0.00"}
        << QStringList{Row("01/31/96 TO 02/28/96", zeros), Row("02/29/96 TO 03/30/96", zeros),
                       Row("03/31/96 TO 04/29/96", zeros)};
    // February 1997 has 28 days, so the cycle opens on the 28th. The next boundary is March 30
    // again, which makes the 29th the last day.
    QTest::addRow("billing day 30, oldest entry on February's last day")
        << QList<TEntryRow>{{"Pat", at(1997, 2, 28), {60, 0, 0, 0}}} << QStringList{"30", "0.00"}
        << QStringList{Row("02/28/97 TO 03/29/97", zeros)};
    // The boundaries are January 29, February 28 and March 29: only the short month moves its
    // boundary, and the cycle before it ends a day earlier, on the 27th.
    QTest::addRow("billing day 29 in a year without 29 February")
        << QList<TEntryRow>{{"Pat", at(1997, 1, 30), {60, 0, 0, 0}}, {"Pat", at(1997, 3, 29), {60, 0, 0, 0}}}
        << QStringList{"29", "0.00"}
        << QStringList{Row("01/29/97 TO 02/27/97", zeros), Row("02/28/97 TO 03/28/97", zeros),
                       Row("03/29/97 TO 04/28/97", zeros)};

    // A billing day that names no day of a month gives one cycle, as none does.
    for (const char* day : {"0", "32", "-3", "15.5", "abc"}) {
      // "15.5" must not be cut to 15, which would split the period into several cycles starting at
      // 12/15/95. The row name is formatted from the text so that a failure names the billing day.
      QTest::addRow("billing day '%s'", day)
          << QList<TEntryRow>{{"Pat", at(1996, 1, 3), {60, 0, 0, 0}}, {"Pat", at(1996, 4, 3), {60, 0, 0, 0}}}
          << QStringList{day, "0.00"} << QStringList{Row("01/03/96 TO 04/03/96", zeros)};
    }
    // Fee texts from a hand-edited parameter file that are not numbers.
    QTest::addRow("monthly fee that does not convert counts as none")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 3), {60, 0, 0, 0}}} << QStringList{"", "9;95"}
        << QStringList{Row("01/03/96 TO 01/03/96", zeros)};
    // A parameter file written under a comma locale bills alike under this one.
    QTest::addRow("fees with a decimal comma under point settings")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 3), {7200, 0, 0, 0}}} << QStringList{"", "9,95", "", "", "0,5", "1,50"}
        << QStringList{Row("01/03/96 TO 01/03/96", {"2.25", "0.00", "0.00", "0.00", "0.00", "12.20"})};
    // Text that is no number acts like an empty field: the two hours go to the combined charge at
    // 1.00, and timer 1's rate of 5 is not used.
    QTest::addRow("free hours that do not convert count as none: all to the combined charge")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 3), {7200, 0, 0, 0}}} << QStringList{"", "0.00", "0", "1", "one", "5"}
        << QStringList{Row("01/03/96 TO 01/03/96", {"0.00", "0.00", "0.00", "0.00", "2.00", "2.00"})};
    // Timer 1 has valid free hours of 0, so its time stays with it and costs nothing. Timer 2's
    // time goes to the combined charge, which is nothing as well, and TOTAL is left with the
    // monthly fee.
    QTest::addRow("a cost that does not convert counts as 0 per hour")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 3), {7200, 7200, 0, 0}}}
        << QStringList{"", "1.00", "x", "$2", "0", "cheap"}
        << QStringList{Row("01/03/96 TO 01/03/96", {"0.00", "0.00", "0.00", "0.00", "0.00", "1.00"})};
    QTest::addRow("combined free hours that do not convert bill nothing combined")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 3), {7200, 0, 0, 0}}} << QStringList{"", "0.00", "lots", "1"}
        << QStringList{Row("01/03/96 TO 01/03/96", zeros)};
    // 1e39 is above the largest 32-bit floating-point value, about 3.4e38. 1e300 would still fit a
    // double, so converting to a double alone is not enough to reject it.
    QTest::addRow("a fee beyond 32-bit figures counts as none")
        << QList<TEntryRow>{{"Pat", at(1996, 1, 3), {7200, 0, 0, 0}}} << QStringList{"", "1e39", "0", "1e300"}
        << QStringList{Row("01/03/96 TO 01/03/96", zeros)};
  }
  void billingRows() {
    QFETCH(QList<TEntryRow>, entries);
    QFETCH(QStringList, fees);
    QFETCH(QStringList, rows);
    TLogSnapshot snapshot = EmptyProdigySnapshot();
    TFeeSchedule& f = snapshot.Params.Fees;
    // The order here must match the order of the fees column in billingRows_data, as the figures
    // are assigned by position. A row can give at most twelve.
    std::array<std::string*, 12> fields{&f.BCycle,   &f.MonFee,   &f.ComFree,  &f.ComCost,  &f.TFree[0], &f.TCost[0],
                                        &f.TFree[1], &f.TCost[1], &f.TFree[2], &f.TCost[2], &f.TFree[3], &f.TCost[3]};
    for (qsizetype i = 0; i < fees.size(); ++i) *fields[static_cast<std::size_t>(i)] = fees[i].toStdString();
    std::vector<TLogEntry> table;
    // The data rows list sessions oldest first for easy reading, while the table is expected
    // newest first, hence the reverse walk.
    for (auto row = entries.rbegin(); row != entries.rend(); ++row) {
      table.push_back(MakeEntry(row->Name.toStdString(), row->Started, row->Secs));
    }
    QCOMPARE(BillingRows(Build(table, snapshot)), rows);
  }

  void sessionColumnsStayApart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("secs");
    QTest::addColumn<QString>("line");
    QTest::addRow("ten characters: the usual layout")
        << "Abcdefghij" << QList<int>{60, 0, 0, 0}
        << "03/02/96 21:05 Abcdefghij 0:01:00  0:00:00  0:00:00  0:00:00  0:01:00  ";
    // The name column is 11 wide including its blank. Eleven characters use it up, so one blank is
    // added and the timers move one place to the right.
    QTest::addRow("eleven characters get a blank")
        << "Abcdefghijk" << QList<int>{60, 0, 0, 0}
        << "03/02/96 21:05 Abcdefghijk 0:01:00  0:00:00  0:00:00  0:00:00  0:01:00  ";
    QTest::addRow("31 characters") << "Abcdefghijklmnopqrstuvwxyz01234" << QList<int>{0, 0, 0, 1}
                                   << "03/02/96 21:05 Abcdefghijklmnopqrstuvwxyz01234 0:00:00  0:00:00  0:00:00  "
                                      "0:00:01  0:00:01  ";
    // 360000 seconds are 100 hours, and "100:00:00" fills the nine places of its column, so a
    // blank is added. The total, 1100:01:00, is too wide as well but ends the line and gets no
    // blank.
    QTest::addRow("100 hours on a timer") << "Pat" << QList<int>{360000, 60, 3600000, 0}
                                          << "03/02/96 21:05 Pat        100:00:00 0:01:00  1000:00:00 0:00:00  "
                                             "1100:01:00";
    // The name column is then all blanks, and reading the line back must give an empty name rather
    // than take a timer for it.
    QTest::addRow("empty name") << "" << QList<int>{60, 0, 0, 0}
                                << "03/02/96 21:05            0:01:00  0:00:00  0:00:00  0:00:00  0:01:00  ";
    QTest::addRow("name with blanks") << "Pat  Lee" << QList<int>{60, 0, 0, 0}
                                      << "03/02/96 21:05 Pat  Lee   0:01:00  0:00:00  0:00:00  0:00:00  0:01:00  ";
    // The name itself contains times run together. Reading back must leave them in the name and
    // take only the five real columns as timers.
    QTest::addRow("name that looks like timers") << "1:2:3 100:00:001:00:00" << QList<int>{60, 0, 0, 0}
                                                 << "03/02/96 21:05 1:2:3 100:00:001:00:00 0:01:00  0:00:00  "
                                                    "0:00:00  0:00:00  0:01:00  ";
  }
  // Writes one session to disk, compares its line, and reads the file back. The layout must not
  // only look right but also let the reader separate name and timers again.
  void sessionColumnsStayApart() {
    QFETCH(QString, name);
    QFETCH(QList<int>, secs);
    QFETCH(QString, line);
    const TLogEntry entry =
        MakeEntry(name.toStdString(), EncodeDateTime(1996, 3, 2, 21, 5), {secs[0], secs[1], secs[2], secs[3]});
    TLogSnapshot snapshot = EmptyProdigySnapshot();
    QTemporaryDir dir;
    const std::string path = dir.filePath("JUNE.LOG").toStdString();
    TEntryTable table;
    table[0] = entry;
    QVERIFY(WriteLog(path, table, 1, snapshot, DefaultRegional()));
    QCOMPARE(SessionLines(ReadFileBytes(path)), QStringList{line});
    const std::vector<TLogEntry> back = ReadBack(path);
    QCOMPARE(back.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(back[0].Name), name);
    QCOMPARE(back[0].Secs, entry.Secs);
    QCOMPARE(back[0].TotalSecs, entry.TotalSecs);
  }

  // A user line keeps its columns apart as a session line does: a name or a
  // sum that fills its column is followed by a blank.
  void userColumnsStayApart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("secs");
    QTest::addColumn<QString>("line");
    QTest::addRow("ten characters: the usual layout")
        << "Abcdefghij" << QList<int>{60, 0, 0, 0}
        << "Abcdefghij 0:01:00    0:00:00    0:00:00    0:00:00    0:01:00    ";
    QTest::addRow("eleven characters get a blank")
        << "Abcdefghijk" << QList<int>{60, 0, 0, 0}
        << "Abcdefghijk 0:01:00    0:00:00    0:00:00    0:00:00    0:01:00    ";
    QTest::addRow("a name with blanks and quotes") << "Lee, \"the\" boss" << QList<int>{60, 0, 0, 0}
                                                   << "Lee, \"the\" boss 0:01:00    0:00:00    0:00:00    0:00:00    "
                                                      "0:01:00    ";
    QTest::addRow("31 characters") << "Abcdefghijklmnopqrstuvwxyz01234" << QList<int>{0, 0, 0, 1}
                                   << "Abcdefghijklmnopqrstuvwxyz01234 0:00:00    0:00:00    0:00:00    0:00:01    "
                                      "0:00:01    ";
    // 360000000 seconds are 100000 hours, twelve characters in a column of 11. A blank is added
    // after the timer's sum, but not after the total at the end of the line.
    QTest::addRow("a sum that fills its column") << "Pat" << QList<int>{360000000, 0, 0, 0}
                                                 << "Pat        100000:00:00 0:00:00    0:00:00    0:00:00    "
                                                    "100000:00:00";
  }
  void userColumnsStayApart() {
    QFETCH(QString, name);
    QFETCH(QList<int>, secs);
    QFETCH(QString, line);
    const std::vector<TLogEntry> entries{
        MakeEntry(name.toStdString(), EncodeDateTime(1996, 3, 2, 21, 5), {secs[0], secs[1], secs[2], secs[3]})};
    const QStringList users = UserLines(Build(entries, EmptyProdigySnapshot()));
    QCOMPARE(users.size(), 2);  // the totals, then the user
    QCOMPARE(users[1], line);
  }

  // Users whose names differ only in case are one user in the sums, while session lines keep the
  // spelling of their own entry.
  void namesIgnoringCase() {
    // Pat is the newer spelling: the user line takes it; by name both lines
    // follow each other, each with its own name.
    const std::vector<TLogEntry> entries{MakeEntry("Pat", EncodeDateTime(1996, 3, 5, 10, 0), {60, 0, 0, 0}),
                                         MakeEntry("lee", EncodeDateTime(1996, 3, 4, 10, 0), {0, 0, 0, 0}),
                                         MakeEntry("pat", EncodeDateTime(1996, 3, 3, 10, 0), {120, 0, 0, 0}),
                                         MakeEntry("Lee", EncodeDateTime(1996, 3, 2, 10, 0), {0, 0, 0, 0}),
                                         MakeEntry("amy", EncodeDateTime(1996, 3, 1, 10, 0), {1, 0, 0, 0})};
    const std::string byName = Build(entries, ThreeSessionsSnapshot(false));
    // lee's sessions add up to nothing: no user line, but both session lines.
    QCOMPARE(UserLines(byName), (QStringList{"Totals     0:03:01    0:00:00    0:00:00    0:00:00    0:03:01    ",
                                             "amy        0:00:01    0:00:00    0:00:00    0:00:00    0:00:01    ",
                                             "Pat        0:03:00    0:00:00    0:00:00    0:00:00    0:03:00    "}));
    QStringList names;
    // The date and time with their blanks take 15 characters, and the name column the next 11.
    for (const QString& line : SessionLines(byName)) names << line.mid(15, 11).trimmed();
    // Case does not decide the order among equal names: the newer session comes first, so "lee" of
    // March 4 precedes "Lee" of March 2.
    QCOMPARE(names, (QStringList{"amy", "lee", "Lee", "Pat", "pat"}));
  }

  // The two spellings alternate, with another user in between. All four sessions must still land
  // in one sum, 60 + 120 + 1 + 2 = 183 seconds or 0:03:03, under the newest spelling.
  void spellingsMetAgainJoinTheirUser() {
    const std::vector<TLogEntry> entries{MakeEntry("Pat", EncodeDateTime(1996, 3, 5, 10, 0), {60, 0, 0, 0}),
                                         MakeEntry("pat", EncodeDateTime(1996, 3, 4, 10, 0), {120, 0, 0, 0}),
                                         MakeEntry("Amy", EncodeDateTime(1996, 3, 3, 10, 0), {0, 7, 0, 0}),
                                         MakeEntry("Pat", EncodeDateTime(1996, 3, 2, 10, 0), {1, 0, 0, 0}),
                                         MakeEntry("pat", EncodeDateTime(1996, 3, 1, 10, 0), {2, 0, 0, 0})};
    const std::string byName = Build(entries, ThreeSessionsSnapshot(false));
    QCOMPARE(UserLines(byName), (QStringList{"Totals     0:03:03    0:00:07    0:00:00    0:00:00    0:03:10    ",
                                             "Amy        0:00:00    0:00:07    0:00:00    0:00:00    0:00:07    ",
                                             "Pat        0:03:03    0:00:00    0:00:00    0:00:00    0:03:03    "}));
    QStringList names;
    for (const QString& line : SessionLines(byName)) names << line.mid(15, 11).trimmed();
    // The sessions of one user stay newest first, so the spellings alternate here too instead of
    // being grouped.
    QCOMPARE(names, (QStringList{"Amy", "Pat", "pat", "Pat", "pat"}));
  }

  void failedCreateWritesNothing() {
    QTemporaryDir dir;
    // A directory component that is a regular file: nothing can be created there.
    WriteFileBytes(dir.filePath("notadir").toStdString(), "x");
    const std::string path = dir.filePath("notadir/JUNE.LOG").toStdString();
    TEntryTable table;
    QVERIFY(!WriteLog(path, table, 0, EmptyProdigySnapshot(), DefaultRegional()));
    // The listing also shows that no log or parameter file ended up beside the blocking file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"notadir"});
  }

  // Makes the write fail after it has begun, and checks that an existing log survives it
  // unchanged.
  void writeFailingPartWayKeepsTheOldLog() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("JUNE.LOG").toStdString();
    const std::string old = Golden("three_sessions_by_date.log");
    WriteFileBytes(path, old);
    TEntryTable table;
    std::int16_t count = 0;
    std::vector<TLogEntry> entries = ThreeSessions();
    // Forty more session lines of over 70 characters each bring the report well past the 512 bytes
    // allowed below. They are dated 1995 and appended last to keep the table newest first.
    for (int i = 0; i < 40; ++i) entries.push_back(MakeEntry("Kim", EncodeDateTime(1995, 1, 1, 0, 0), {1, 2, 3, 4}));
    FillTable(table, count, entries);
    // Declared outside the block so that the result outlives the size limit, whose lifetime ends
    // before the checks begin.
    TFileResult written;
    {
      TFileSizeLimit limit(512);
      QVERIFY(limit.Ok());
      written = WriteLog(path, table, count, ThreeSessionsSnapshot(), DefaultRegional()).Report;
    }
    QVERIFY(!written);
    // The failure says what failed, on which file, and the system's reason.
    QCOMPARE(written.What(), std::string("write"));
    // The path reported is that of the log the caller asked for, not the name of a temporary file.
    QCOMPARE(written.Path(), path);
    QCOMPARE(written.Error().value(), EFBIG);
    QCOMPARE(ReadFileBytes(path), old);
    // No temporary file is left, and no parameter file was written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"JUNE.LOG"});
  }

  // Writing a log also writes a parameter file next to it, with the same base name and the
  // extension lgi. No sessions are needed for that, so the count is 0.
  void parametersFollowTheReport() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("JUNE.LOG").toStdString();
    TLogSnapshot snapshot = ThreeSessionsSnapshot();
    snapshot.Params.CmdLine = "dialer";
    TEntryTable table;
    QVERIFY(WriteLog(path, table, 0, snapshot, DefaultRegional()));
    const TIniFile ini(dir.filePath("JUNE.lgi").toStdString());
    // The default is an empty string, so a missing key or file fails the comparison.
    QCOMPARE(ini.ReadString("Parameters", "CmdLine", ""), std::string("dialer"));
    QCOMPARE(ini.ReadString("Billing", "MonFee", ""), std::string("9.95"));
  }

  // The two files have separate results. If the parameter file fails, the report must still count
  // as written and be complete on disk.
  void parameterFailureComesAfterTheReport() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("JUNE.LOG").toStdString();
    // A directory that already has the parameter file's name blocks it, while the log itself can
    // still be created.
    QVERIFY(QDir(dir.path()).mkdir("JUNE.lgi"));  // the parameter file cannot be written
    TEntryTable table;
    std::int16_t count = 0;
    FillTable(table, count, ThreeSessions());
    const TLogWrite written = WriteLog(path, table, count, ThreeSessionsSnapshot(), DefaultRegional());
    QVERIFY(written.Report);
    QVERIFY(!written.Params);
    // The message text depends on the language in use, so it is compared only in English; the
    // checks before it hold in any language.
    if (MessagesInEnglish())
      QCOMPARE(written.Params.Message(), "Unable to write to " + dir.filePath("JUNE.lgi").toStdString());
    QCOMPARE(ReadFileBytes(path), Golden("three_sessions_by_date.log"));
  }

  // The separators apply both ways: fee texts with a comma must convert to numbers, and figures
  // and dates must be written with the same settings. In the second cycle 3,69 and 9,95 add up to
  // 13,64, which shows that both fees were read with their decimals.
  void commaDecimalSeparator() {
    TRegional regional;
    regional.DecimalSeparator = ",";
    regional.DateSeparator = ".";
    TLogSnapshot snapshot = ThreeSessionsSnapshot();
    snapshot.Params.Fees.MonFee = "9,95";
    snapshot.Params.Fees.TCost[0] = "2,95";
    TEntryTable table;
    std::int16_t count = 0;
    FillTable(table, count, ThreeSessions());
    const std::string report = BuildReport(table, count, snapshot, regional);
    QCOMPARE(BillingRows(report),
             (QStringList{Row("01.15.96 TO 02.14.96", {"0,00", "0,00", "0,00", "0,00", "0,00", "9,95"}),
                          Row("02.15.96 TO 03.14.96", {"3,69", "0,00", "0,00", "0,00", "0,00", "13,64"})}));
  }
};

// Supplies main with a QCoreApplication, so the tests run without a display. The moc file has to
// be included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestLogWriter)
#include "test_logwriter.moc"
