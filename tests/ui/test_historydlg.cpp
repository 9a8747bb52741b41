#include <sys/stat.h>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../log/logfixtures.h"
#include "../support/shellfixture.h"
#include "../support/testservices.h"
#include "log/logcycle.h"
#include "log/logwriter.h"
#include "log/openlog.h"
#include "platform/format.h"
#include "platform/inifile.h"
#include "platform/regional.h"
#include "ui/barchart.h"
#include "ui/historydlg.h"
#include "ui/summary.h"

// The History window on the worked example's log: billing on the 15th, 9.95
// a month, one free hour of Timed at 2.95; Pat on 02/03/96 and 03/02/96, Lee
// on 02/20/96.
struct THistoryFixture {
  QTemporaryDir Dir;
  TTestMessages Messages;
  TTestFileDialog Files;
  TTestClock Clock{EncodeDateTime(1996, 3, 2, 22, 0)};
  TTestHelp Help;
  TRegional Regional = DefaultRegional();
  TOpenLog State;
  TNotes Notes;  // what a correction's read of the log says, which it returns instead
  TLogContext Context{State, Notes, Clock, Regional};
  int Changes = 0;
  std::unique_ptr<THistoryDlg> Dlg;

  THistoryFixture() {
    const TLogSnapshot snapshot = ThreeSessionsSnapshot();
    State.Params = snapshot.Params;
    State.LogPath = InDir("WORKED.LOG");
    State.LogFileName = "WORKED.LOG";
    State.SettingsPath = InDir("tickwell.ini");
    WriteFileBytes(State.LogPath, Golden("three_sessions_by_date.log"));
    WriteFileBytes(InDir("WORKED.lgi"), WorkedExampleLgi);
    Context.LockWaitMs = 0;
  }
  ~THistoryFixture() { QVERIFY(Messages.Verify()); }

  std::string InDir(const std::string& name) const { return Dir.path().toStdString() + "/" + name; }
  std::string Log() const { return ReadFileBytes(State.LogPath); }

  THistoryDlg& Open() {
    // Corrected as the session corrects the current log, each one in the log counted.
    const auto correct = [this](const TSessionEdit& edit) {
      const TEditResult result = EditLog(State.LogPath, edit, Context);
      if (result.InLog()) ++Changes;
      return result;
    };
    Dlg = std::make_unique<THistoryDlg>(THistoryLog{State, Regional, Clock, Messages, correct},
                                        THistoryServices{Files, Help, Dir.path().toStdString()});
    Dlg->show();
    Dlg->activateWindow();
    if (!QTest::qWaitForWindowActive(Dlg.get())) qWarning("the History window is not active");
    return *Dlg;
  }

  // The correction dialog that a command opened.
  TCorrectionDlg* Correction() const {
    for (TCorrectionDlg* dialog : Dlg->findChildren<TCorrectionDlg*>())
      if (dialog->isVisible()) return dialog;
    return nullptr;
  }
};

QStringList Row(const QTableWidget& table, int row) {
  QStringList cells;
  for (int column = 0; column < table.columnCount(); ++column)
    cells << (table.item(row, column) != nullptr ? table.item(row, column)->text() : QString("<none>"));
  return cells;
}

// The dark pixels of a picture, cut to where they are: a text without the
// grid's lines and wherever the text stands.
QImage TextOf(const QImage& picture) {
  QRect text;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (qGray(picture.pixel(x, y)) < 128) text |= QRect(x, y, 1, 1);
    }
  }
  return picture.copy(text);
}

QStringList Headings(const QTableWidget& table) {
  QStringList cells;
  for (int column = 0; column < table.columnCount(); ++column) cells << table.horizontalHeaderItem(column)->text();
  return cells;
}

QString Hours(double hours) {
  return QString::fromStdString(FormatElapsed(static_cast<std::int32_t>(std::lround(hours * 3600))));
}

class TestHistoryDlg : public QObject {
  Q_OBJECT

 private slots:
  void CyclesAreTheReportsBillingRowsNewestFirst() {
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    const QTableWidget& cycles = dlg.CyclesTable();
    QCOMPARE(Headings(cycles), QStringList({"BILLING CYCLE", "Timed", "Free", "(T3)", "(T4)", "COMB.", "TOTAL"}));
    QCOMPARE(cycles.rowCount(), 2);
    // The report's lines ("02/15/96 TO 03/14/96  $3.69   $0.00 ... $13.64"),
    // the cycle in the short dates of the locale (the C locale's here).
    QCOMPARE(Row(cycles, 0),
             QStringList({"15 Feb 1996 to 14 Mar 1996", "$3.69", "$0.00", "$0.00", "$0.00", "$0.00", "$13.64"}));
    QCOMPARE(Row(cycles, 1),
             QStringList({"15 Jan 1996 to 14 Feb 1996", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$9.95"}));
    QCOMPARE(cycles.currentRow(), 0);
    QCOMPARE(fixture.State.SessionStart, 0.0);
  }

  void SharesOfTheChosenCycle_data() {
    QTest::addColumn<int>("cycle");
    QTest::addColumn<QList<QStringList>>("rows");
    // The worked example of the help: the fee $4.975 each, the Timed charge
    // $3.69 a third to Lee; the cent left over goes to Lee, who comes first.
    QTest::addRow("two users, a cent left over")
        << 0
        << QList<QStringList>{{"Lee", "0:45:00", "0:00:00", "0:00:00", "0:00:00", "0:45:00", "1", "$6.21"},
                              {"Pat", "1:30:00", "0:20:00", "0:00:00", "0:00:00", "1:50:00", "1", "$7.43"},
                              {"Totals", "2:15:00", "0:20:00", "0:00:00", "0:00:00", "2:35:00", "2", "$13.64"}};
    QTest::addRow("one user") << 1
                              << QList<QStringList>{
                                     {"Pat", "1:00:00", "0:10:00", "0:00:00", "0:00:00", "1:10:00", "1", "$9.95"},
                                     {"Totals", "1:00:00", "0:10:00", "0:00:00", "0:00:00", "1:10:00", "1", "$9.95"}};
  }
  void SharesOfTheChosenCycle() {
    QFETCH(int, cycle);
    QFETCH(QList<QStringList>, rows);
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    dlg.SelectCycle(cycle);
    const QTableWidget& shares = dlg.SharesTable();
    QCOMPARE(Headings(shares), QStringList({"NAME", "Timed", "Free", "(T3)", "(T4)", "TOTAL", "SESSIONS", "SHARE"}));
    QCOMPARE(shares.rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) QCOMPARE(Row(shares, row), rows[row]);
  }

  // Every day of the cycle is a bar, days without a session at zero, and the
  // table beside the chart holds the same figures.
  void DayChartAndItsTable_data() {
    QTest::addColumn<bool>("byTimer");
    QTest::addColumn<QStringList>("series");
    QTest::addColumn<QList<QStringList>>("days");  // the table's rows with time in them
    QTest::addRow("by user") << false << QStringList{"Lee", "Pat"}
                             << QList<QStringList>{{"20 Feb 1996", "0:45:00", "0:00:00", "0:45:00"},
                                                   {"2 Mar 1996", "0:00:00", "1:50:00", "1:50:00"}};
    QTest::addRow("by timer") << true << QStringList{"Timed", "Free", "(T3)", "(T4)"}
                              << QList<QStringList>{
                                     {"20 Feb 1996", "0:45:00", "0:00:00", "0:00:00", "0:00:00", "0:45:00"},
                                     {"2 Mar 1996", "1:30:00", "0:20:00", "0:00:00", "0:00:00", "1:50:00"}};
  }
  void DayChartAndItsTable() {
    QFETCH(bool, byTimer);
    QFETCH(QStringList, series);
    QFETCH(QList<QStringList>, days);
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    dlg.SetStackByTimer(byTimer);
    const TChartData& chart = dlg.DayChart().Data();
    const QTableWidget& table = dlg.DaysTable();
    // 02/15/96 to 03/14/96 in a leap year: 29 days.
    QCOMPARE(chart.Categories.size(), 29);
    QCOMPARE(chart.Categories.first(), QString("15"));
    QCOMPARE(chart.Categories.last(), QString("14"));
    QCOMPARE(chart.Series, series);
    QCOMPARE(Headings(table), QStringList{"DAY"} + series + QStringList{"TOTAL"});
    QCOMPARE(table.rowCount(), 29);
    QList<QStringList> withTime;
    for (int row = 0; row < table.rowCount(); ++row) {
      const QStringList cells = Row(table, row);
      for (int s = 0; s < series.size(); ++s)
        QCOMPARE(Hours(chart.Values[static_cast<std::size_t>(s)][static_cast<std::size_t>(row)]), cells[s + 1]);
      if (cells.last() != "0:00:00") withTime << cells;
    }
    QCOMPARE(withTime, days);
    QCOMPARE(Row(table, 5).first(), QString("20 Feb 1996"));
    QVERIFY(dlg.DayChart().accessibleName().contains("15 Feb 1996 to 14 Mar 1996"));
  }

  // Without a billing day one cycle covers the log, from its oldest
  // session's day to its newest's.
  // The window opens on the newest cycle and a chosen session is chosen
  // whichever way the tables run (-reverse: right to left).
  void ChoosingWorksInEitherDirection_data() {
    QTest::addColumn<bool>("reverse");
    QTest::addRow("left to right") << false;
    QTest::addRow("right to left") << true;
  }
  void ChoosingWorksInEitherDirection() {
    QFETCH(bool, reverse);
    QApplication::setLayoutDirection(reverse ? Qt::RightToLeft : Qt::LeftToRight);
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    const bool chosen = !dlg.CyclesTable().selectedItems().isEmpty();
    const int days = dlg.DaysTable().rowCount();
    dlg.Pages().setCurrentIndex(2);
    dlg.SelectSession(0);
    const bool rename = dlg.findChild<QAbstractButton*>("RenameBtn")->isEnabled();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(chosen);
    QCOMPARE(days, 29);
    QVERIFY(rename);
  }

  // A cell's text runs the way its letters go, as a label's does: right to
  // left the report's "02/15/96 TO 03/14/96" is drawn as left to right,
  // not reordered into "TO 03/14/96 02/15/96".
  void CellsReadAsWrittenRightToLeft() {
    QImage drawn[2];
    for (int reverse = 0; reverse < 2; ++reverse) {
      QApplication::setLayoutDirection(reverse != 0 ? Qt::RightToLeft : Qt::LeftToRight);
      THistoryFixture fixture;
      THistoryDlg& dlg = fixture.Open();
      QTableWidget& cycles = dlg.CyclesTable();
      // The older cycle, which is neither chosen nor current.
      const QRect cell = cycles.visualRect(cycles.model()->index(1, 0));
      drawn[reverse] = TextOf(cycles.viewport()->grab(cell).toImage());
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!drawn[0].isNull());
    QCOMPARE(drawn[1].size(), drawn[0].size());
    QVERIFY(drawn[1] == drawn[0]);
  }

  void WithoutABillingDayTheDaysRunOverTheLog() {
    THistoryFixture fixture;
    fixture.State.Params.Fees.BCycle = "";
    THistoryDlg& dlg = fixture.Open();
    QCOMPARE(dlg.CyclesTable().rowCount(), 1);
    QCOMPARE(Row(dlg.CyclesTable(), 0).first(), QString("3 Feb 1996 to 2 Mar 1996"));
    QCOMPARE(dlg.DaysTable().rowCount(), 29);
    QCOMPARE(Row(dlg.DaysTable(), 0), QStringList({"3 Feb 1996", "0:00:00", "1:10:00", "1:10:00"}));
    QCOMPARE(Row(dlg.DaysTable(), 28), QStringList({"2 Mar 1996", "0:00:00", "1:50:00", "1:50:00"}));
  }

  void TotalsOfTheLastTwelveCycles() {
    THistoryFixture fixture;
    // A session in each of fourteen months: fourteen cycles, twelve shown.
    auto table = std::make_unique<TEntryTable>();
    std::int16_t count = 0;
    std::vector<TLogEntry> entries;
    for (int month = 14; month >= 1; --month)
      entries.push_back(MakeEntry("Pat", EncodeDateTime(1995 + (month - 1) / 12, (month - 1) % 12 + 1, 20, 10, 0),
                                  {month * 600, 0, 0, 0}));
    FillTable(*table, count, entries);
    QVERIFY(WriteLog(fixture.State.LogPath, *table, count, ThreeSessionsSnapshot(), fixture.Regional));
    THistoryDlg& dlg = fixture.Open();
    QCOMPARE(dlg.CyclesTable().rowCount(), 14);
    const TChartData& chart = dlg.TotalChart().Data();
    QCOMPARE(chart.Categories.size(), 12);
    QCOMPARE(chart.Categories.first(), QString("15 Mar 1995"));
    QCOMPARE(chart.Categories.last(), QString("15 Feb 1996"));
    QCOMPARE(chart.Series, QStringList({"Monthly fee", "Timed", "Free", "(T3)", "(T4)", "COMB."}));
    const QTableWidget& totals = dlg.TotalsTable();
    QCOMPARE(totals.rowCount(), 12);
    // The newest: 2:20:00 of Timed, 1:20:00 beyond the free hour at 2.95.
    QCOMPARE(Row(totals, 11), QStringList({"15 Feb 1996 to 14 Mar 1996", "$9.95", "$3.93", "$0.00", "$0.00", "$0.00",
                                           "$0.00", "$13.88"}));
    QCOMPARE(chart.Values[0][11], 9.95);
    QCOMPARE(chart.Values[1][11], 3.93);
    // Each bar adds up to the cycle's TOTAL of the cycles table.
    for (int c = 0; c < 12; ++c) {
      double sum = 0.0;
      for (const std::vector<double>& part : chart.Values) sum += part[static_cast<std::size_t>(c)];
      QCOMPARE(QString::fromStdString(CentsText(std::llround(sum * 100), fixture.Regional)),
               Row(dlg.CyclesTable(), 11 - c).last());
    }
  }

  void ChartsFollowThePalette() {
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    TBarChart& chart = dlg.DayChart();
    chart.resize(400, 200);
    QPalette dark = chart.palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QPalette light = chart.palette();
    light.setColor(QPalette::Base, QColor(255, 255, 255));
    light.setColor(QPalette::Text, QColor(0, 0, 0));
    for (const QPalette& palette : {light, dark}) {
      chart.setPalette(palette);
      const QImage image = QImage::fromData(chart.Png(), "PNG");
      QCOMPARE(image.size(), QSize(400, 200));
      QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), palette.color(QPalette::Base));
      // Pat's bar of 03/02/96 is there, in Pat's colour.
      bool patDrawn = false;
      const QColor pat = TBarChart::SeriesColor(1, palette);
      for (int y = 0; y < image.height() && !patDrawn; ++y)
        for (int x = 0; x < image.width() && !patDrawn; ++x) patDrawn = image.pixel(x, y) == pat.rgb();
      QVERIFY(patDrawn);
    }
    // Pat keeps Pat's colour in a cycle without Lee.
    QCOMPARE(chart.Data().Colours, (std::vector<int>{0, 1}));
    dlg.SelectCycle(1);
    QCOMPARE(chart.Data().Series, QStringList{"Pat"});
    QCOMPARE(chart.Data().Colours, std::vector<int>{1});
    // The series stand out from either base.
    QVERIFY(TBarChart::SeriesColor(0, dark).lightness() > TBarChart::SeriesColor(0, light).lightness());
  }

  void CopyGivesTheSelectedRowsAsText() {
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    dlg.SelectCycle(1);
    dlg.CyclesTable().setFocus();
    QTest::keyClick(&dlg.CyclesTable(), Qt::Key_C, Qt::ControlModifier);
    // As the report writes it, the cycle too, whatever the locale shows.
    QCOMPARE(QApplication::clipboard()->text(),
             QString("BILLING CYCLE\tTimed\tFree\t(T3)\t(T4)\tCOMB.\tTOTAL\n"
                     "01/15/96 TO 02/14/96\t$0.00\t$0.00\t$0.00\t$0.00\t$0.00\t$9.95\n"));
    // The table last used is the one copied: the shares, all of it without a selection.
    dlg.Pages().setCurrentIndex(1);
    dlg.SharesTable().setFocus();
    QCOMPARE(&dlg.TableInUse(), &dlg.SharesTable());
    dlg.CopyTable();
    QCOMPARE(QApplication::clipboard()->text().count('\n'), 3);
  }

  void ExportWritesTheTableAsCsvAndTheChartAsPng() {
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    dlg.Pages().setCurrentIndex(1);
    fixture.Files.ExpectChoice(fixture.InDir("shares.csv"));
    dlg.ExportTable();
    QCOMPARE(&dlg.TableInUse(), &dlg.SharesTable());
    QCOMPARE(fixture.Files.Setups().back().DefaultExt, std::string("csv"));
    QCOMPARE(ReadFileBytes(fixture.InDir("shares.csv")),
             std::string("NAME,Timed,Free,(T3),(T4),TOTAL,SESSIONS,SHARE\r\n"
                         "Lee,0:45:00,0:00:00,0:00:00,0:00:00,0:45:00,1,$6.21\r\n"
                         "Pat,1:30:00,0:20:00,0:00:00,0:00:00,1:50:00,1,$7.43\r\n"
                         "Totals,2:15:00,0:20:00,0:00:00,0:00:00,2:35:00,2,$13.64\r\n"));
    dlg.Pages().setCurrentIndex(0);
    fixture.Files.ExpectChoice(fixture.InDir("days.png"));
    dlg.ExportChart();
    const QImage picture(QString::fromStdString(fixture.InDir("days.png")));
    QCOMPARE(picture.size(), dlg.DayChart().size());
    // A cancelled dialog writes nothing.
    fixture.Files.ExpectChoice(std::nullopt);
    dlg.ExportTable();
    QVERIFY(fixture.Files.Verify());
  }

  void ExportInACommaLocaleQuotesTheMoney() {
    THistoryFixture fixture;
    fixture.Regional.DecimalSeparator = ",";
    THistoryDlg& dlg = fixture.Open();
    dlg.CyclesTable().setFocus();
    fixture.Files.ExpectChoice(fixture.InDir("cycles.csv"));
    dlg.ExportTable();
    QVERIFY(ReadFileBytes(fixture.InDir("cycles.csv")).find("\"$13,64\"\r\n") != std::string::npos);
  }

  // Each correction through its dialog changes exactly the report's lines it
  // should; Ctrl+Z gives back the report byte for byte.
  void CorrectionChangesTheLinesItShould_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("session");         // in the newest cycle, newest first
    QTest::addColumn<QStringList>("fields");  // name=value of the dialog's fields
    QTest::addColumn<QString>("golden");
    QTest::addColumn<int>("sessionsAfter");
    QTest::addRow("rename") << "rename" << 1 << QStringList{"Name=Kim"} << "three_sessions_lee_renamed.log" << 2;
    QTest::addRow("set a timer") << "set" << 0 << QStringList{"Timer=1", "Time=0:05:30"}
                                 << "three_sessions_pat_free_set.log" << 2;
    QTest::addRow("delete") << "delete" << 1 << QStringList{} << "three_sessions_lee_deleted.log" << 1;
    QTest::addRow("add") << "add" << -1 << QStringList{"Start=02/25/96 08:10", "Name=Kim", "Time1=0:30:00"}
                         << "three_sessions_kim_added.log" << 3;
  }
  void CorrectionChangesTheLinesItShould() {
    QFETCH(QString, command);
    QFETCH(int, session);
    QFETCH(QStringList, fields);
    QFETCH(QString, golden);
    QFETCH(int, sessionsAfter);
    THistoryFixture fixture;
    // A session being timed is neither logged nor lost by a correction.
    fixture.State.SessionStart = EncodeDateTime(1996, 3, 2, 21, 50);
    fixture.State.TimerSecs = {300, 0, 0, 0};
    const std::string before = fixture.Log();
    THistoryDlg& dlg = fixture.Open();
    dlg.Pages().setCurrentIndex(2);
    if (session >= 0) dlg.SelectSession(session);
    if (command == "rename") dlg.RenameClick();
    if (command == "set") dlg.SetTimeClick();
    if (command == "add") dlg.AddClick();
    if (command == "delete") {
      fixture.Messages.ExpectQuestion(true);
      dlg.DeleteClick();
      QCOMPARE(fixture.Messages.Shown().back().Text,
               std::string("Delete the session of Lee that started 02/20/96 19:30?"));
    } else {
      TCorrectionDlg* dialog = fixture.Correction();
      QVERIFY(dialog != nullptr);
      for (const QString& field : fields) {
        const QString name = field.section('=', 0, 0);
        const QString value = field.section('=', 1);
        if (auto* choice = dialog->findChild<QComboBox*>(name)) {
          choice->setCurrentIndex(value.toInt());
        } else {
          auto* edit = dialog->findChild<QLineEdit*>(name);
          QVERIFY2(edit != nullptr, qPrintable(name));
          edit->setText(value);
        }
      }
      dialog->OkClick();
      QVERIFY(!dialog->isVisible());
    }
    QCOMPARE(fixture.Log(), Golden(golden.toStdString()));
    QCOMPARE(fixture.Changes, 1);
    QCOMPARE(dlg.SessionsTable().rowCount(), sessionsAfter);
    QCOMPARE(dlg.CyclesTable().rowCount(), 2);
    QVERIFY(dlg.CanUndo());
    QTest::keyClick(&dlg.CyclesTable(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fixture.Log(), before);
    QCOMPARE(fixture.Changes, 2);
    QVERIFY(!dlg.CanUndo());
    QCOMPARE(dlg.SessionsTable().rowCount(), 2);
    QCOMPARE(fixture.State.SessionStart, EncodeDateTime(1996, 3, 2, 21, 50));
    QCOMPARE(fixture.State.TimerSecs, (std::array<std::int32_t, 4>{300, 0, 0, 0}));
  }

  // The core's checks refuse what was typed: the box says why, the dialog
  // stays open with it, the log is untouched.
  void RefusedInputKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addRow("minutes past 59") << "set"
                                     << "Time"
                                     << "1:60:00"
                                     << "a time is h:mm:ss, such as 1:05:00, not '1:60:00'";
    QTest::addRow("no such date") << "add"
                                  << "Start"
                                  << "02/30/96 08:10"
                                  << "'02/30/96 08:10' is not a valid date and time";
    QTest::addRow("a line break in a name") << "rename"
                                            << "Name"
                                            << "Lee\nKim"
                                            << "the user name holds a control character";
  }
  void RefusedInputKeepsTheDialogOpen() {
    QFETCH(QString, command);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    THistoryFixture fixture;
    const std::string before = fixture.Log();
    THistoryDlg& dlg = fixture.Open();
    dlg.SelectSession(0);
    if (command == "rename") dlg.RenameClick();
    if (command == "set") dlg.SetTimeClick();
    if (command == "add") dlg.AddClick();
    TCorrectionDlg* dialog = fixture.Correction();
    QVERIFY(dialog != nullptr);
    dialog->findChild<QLineEdit*>(field)->setText(value);
    dialog->OkClick();
    QVERIFY(dialog->isVisible());
    QCOMPARE(fixture.Messages.Shown().size(), std::size_t{1});
    QCOMPARE(fixture.Messages.Shown()[0].Kind, TShownMessage::Error);
    QCOMPARE(QString::fromStdString(fixture.Messages.Shown()[0].Text), message);
    QCOMPARE(fixture.Log(), before);
    QCOMPARE(fixture.Changes, 0);
    dialog->reject();
  }

  // A log that cannot be written: the message says so, nothing is left to
  // undo, and the list is the file as it is.
  void AnUnwritableLogLeavesTheListAsTheFileIs() {
    THistoryFixture fixture;
    const std::string before = fixture.Log();
    THistoryDlg& dlg = fixture.Open();
    QVERIFY(chmod(fixture.State.LogPath.c_str(), 0444) == 0);
    dlg.SelectSession(1);
    dlg.RenameClick();
    fixture.Correction()->findChild<QLineEdit*>("Name")->setText("Kim");
    fixture.Correction()->OkClick();
    QCOMPARE(fixture.Messages.Shown().size(), std::size_t{1});
    QVERIFY(fixture.Messages.Shown()[0].Text.find("WORKED.LOG") != std::string::npos);
    QCOMPARE(fixture.Log(), before);
    QCOMPARE(fixture.Changes, 0);
    QVERIFY(!dlg.CanUndo());
    QCOMPARE(Row(dlg.SessionsTable(), 1)[1], QString("Lee"));
    QVERIFY(chmod(fixture.State.LogPath.c_str(), 0644) == 0);
  }

  // Another program changed the log after the window read it: the correction
  // of a session that is no longer there is refused, and the list then shows
  // the file.
  void ALogChangedMeanwhileIsShownAsItIs() {
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    WriteFileBytes(fixture.State.LogPath, Golden("three_sessions_lee_renamed.log"));
    dlg.SelectSession(1);
    dlg.RenameClick();
    fixture.Correction()->findChild<QLineEdit*>("Name")->setText("Sam");
    fixture.Correction()->OkClick();
    QCOMPARE(fixture.Messages.Shown().size(), std::size_t{1});
    QCOMPARE(fixture.Log(), Golden("three_sessions_lee_renamed.log"));
    QCOMPARE(Row(dlg.SessionsTable(), 1)[1], QString("Kim"));
    QCOMPARE(fixture.Changes, 0);
  }

  // Back in the window after another program wrote the log: it is read again.
  void ComingBackShowsTheLogAsWritten() {
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    WriteFileBytes(fixture.State.LogPath, Golden("three_sessions_kim_added.log"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&dlg, &activate);
    QCOMPARE(dlg.SessionsTable().rowCount(), 3);
    QCOMPARE(Row(dlg.SessionsTable(), 1)[1], QString("Kim"));
  }

  // Another log became the current one while the window was open (handed
  // over by a second start): a correction is not made in either log, the
  // window shows the new one, and the old log's changes cannot be undone in it.
  void AnotherCurrentLogIsShownAndNotCorrected() {
    THistoryFixture fixture;
    const std::string before = fixture.Log();
    THistoryDlg& dlg = fixture.Open();
    dlg.SelectSession(1);
    dlg.RenameClick();
    fixture.Correction()->findChild<QLineEdit*>("Name")->setText("Kim");
    fixture.Correction()->OkClick();
    QVERIFY(dlg.CanUndo());
    const std::string other = fixture.InDir("OTHER.LOG");
    WriteFileBytes(other, Golden("three_sessions_lee_deleted.log"));
    fixture.State.LogPath = other;
    fixture.State.LogFileName = "OTHER.LOG";
    dlg.SelectSession(0);
    dlg.RenameClick();
    fixture.Correction()->findChild<QLineEdit*>("Name")->setText("Sam");
    fixture.Correction()->OkClick();
    QCOMPARE(fixture.Messages.Shown().back().Kind, TShownMessage::Information);
    QCOMPARE(ReadFileBytes(other), Golden("three_sessions_lee_deleted.log"));
    QCOMPARE(ReadFileBytes(fixture.InDir("WORKED.LOG")), Golden("three_sessions_lee_renamed.log"));
    QCOMPARE(dlg.windowTitle(), QString("History - OTHER.LOG"));
    QCOMPARE(dlg.SessionsTable().rowCount(), 1);
    QVERIFY(!dlg.CanUndo());
    QCOMPARE(fixture.Changes, 1);
  }

  // Undo takes back the changes one by one, newest first.
  void UndoGoesBackStepByStep() {
    THistoryFixture fixture;
    const std::string before = fixture.Log();
    THistoryDlg& dlg = fixture.Open();
    dlg.SelectSession(1);
    dlg.RenameClick();
    fixture.Correction()->findChild<QLineEdit*>("Name")->setText("Kim");
    fixture.Correction()->OkClick();
    const std::string renamed = fixture.Log();
    QCOMPARE(renamed, Golden("three_sessions_lee_renamed.log"));
    dlg.SelectSession(1);
    fixture.Messages.ExpectQuestion(true);
    dlg.DeleteClick();
    QCOMPARE(dlg.SessionsTable().rowCount(), 1);
    dlg.UndoClick();
    QCOMPARE(fixture.Log(), renamed);
    dlg.UndoClick();
    QCOMPARE(fixture.Log(), before);
    QVERIFY(!dlg.CanUndo());
    dlg.UndoClick();  // nothing left: nothing happens
    QCOMPARE(fixture.Log(), before);
    QCOMPARE(fixture.Changes, 4);
  }

  void TheWindowKeepsItsSize() {
    THistoryFixture fixture;
    {
      THistoryDlg& dlg = fixture.Open();
      dlg.resize(900, 640);
      dlg.reject();
    }
    const TIniFile ini(fixture.State.SettingsPath);
    QCOMPARE(ini.ReadInteger("History", "Width", 0), 900);
    QCOMPARE(ini.ReadInteger("History", "Height", 0), 640);
    THistoryDlg& again = fixture.Open();
    QCOMPARE(again.size(), QSize(900, 640));
  }

  void AMissingLogShowsNoCycles() {
    THistoryFixture fixture;
    QVERIFY(QFile::remove(QString::fromStdString(fixture.State.LogPath)));
    THistoryDlg& dlg = fixture.Open();
    QCOMPARE(dlg.CyclesTable().rowCount(), 0);
    QCOMPARE(dlg.SessionsTable().rowCount(), 0);
    QCOMPARE(dlg.DayChart().Data().Categories.size(), 0);
    dlg.RenameClick();  // no session chosen: no dialog
    QVERIFY(fixture.Correction() == nullptr);
  }

  // Every Alt+letter of the window leads to one control.
  void MnemonicsAreUnique() {
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    QStringList texts;
    for (const QAbstractButton* button : dlg.findChildren<QAbstractButton*>()) texts << button->text();
    for (const QLabel* label : dlg.findChildren<QLabel*>()) texts << label->text();
    for (int page = 0; page < dlg.Pages().count(); ++page) texts << dlg.Pages().tabText(page);
    QSet<QChar> seen;
    for (const QString& text : texts) {
      const qsizetype at = text.indexOf('&');
      if (at < 0 || at + 1 >= text.size()) continue;
      const QChar key = text[at + 1].toLower();
      QVERIFY2(!seen.contains(key), qPrintable(text));
      seen.insert(key);
    }
    QVERIFY(seen.size() >= 12);
  }

  // The help's worked example is what the window shows for it.
  void TheHelpsWorkedExampleIsTheWindows() {
    QFile page(TICKWELL_HELP_DIR "/history.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const qsizetype from = html.indexOf("<pre>\nNAME");
    QVERIFY(from >= 0);
    const QStringList lines =
        html.mid(from + 6, html.indexOf("</pre>", from) - from - 6).split('\n', Qt::SkipEmptyParts);
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    const QTableWidget& shares = dlg.SharesTable();
    QCOMPARE(lines.size(), shares.rowCount() + 1);
    // NAME, Timed, Free, TOTAL, SHARE of the table.
    const auto pick = [](const QStringList& cells) {
      return QStringList{cells[0], cells[1], cells[2], cells[5], cells[7]};
    };
    QCOMPARE(lines[0].split(' ', Qt::SkipEmptyParts), pick(Headings(shares)));
    for (int row = 0; row < shares.rowCount(); ++row)
      QCOMPARE(lines[row + 1].split(' ', Qt::SkipEmptyParts), pick(Row(shares, row)));
  }

  void HelpOpensTheHistoryPage() {
    THistoryFixture fixture;
    THistoryDlg& dlg = fixture.Open();
    QTest::keyClick(&dlg, Qt::Key_F1);
    QCOMPARE(fixture.Help.Contexts, std::vector<int>{9});
  }

  // File > History from the main window: a correction there is at once in
  // the cost so far that the Summary window shows.
  void TheMainWindowsHistoryFeedsTheCostSoFar() {
    TShellFixture shell;
    const std::string log = shell.InHome("WORKED.LOG");
    WriteFileBytes(log, Golden("three_sessions_by_date.log"));
    WriteFileBytes(shell.InHome("WORKED.lgi"), WorkedExampleLgi);
    TStartOptions options;
    options.LogArgument = log;
    shell.Start(options);
    shell.Main().Summary1Click();
    auto* summary = shell.Main().findChild<TSummaryDlg*>("SummaryDlg");
    QVERIFY(summary != nullptr);
    const QString freeBefore = summary->TimerText(1, 1);
    QCOMPARE(freeBefore, QString("0:20:00"));
    shell.Main().findChild<QAction*>("History1")->trigger();
    auto* history = shell.Main().findChild<THistoryDlg*>("HistoryDlg");
    QVERIFY(history != nullptr && history->isVisible());
    history->SelectSession(0);
    history->SetTimeClick();
    auto* dialog = history->findChild<TCorrectionDlg*>();
    dialog->findChild<QComboBox*>("Timer")->setCurrentIndex(1);
    dialog->findChild<QLineEdit*>("Time")->setText("0:25:00");
    dialog->OkClick();
    QCOMPARE(summary->TimerText(1, 1), QString("0:25:00"));
    history->reject();
    shell.Destroy();
  }
};

QTEST_MAIN(TestHistoryDlg)
#include "test_historydlg.moc"
