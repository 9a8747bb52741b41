#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "../support/testservices.h"
#include "../support/workedexample.h"
#include "log/logreader.h"
#include "platform/datetime.h"
#include "platform/paths.h"
#include "platform/translations.h"
#include "session/journal.h"
#include "session/session.h"

// The session without any window: its commands, its questions and messages
// as results, the network's rules, on the test clock.

namespace {

const std::string HomeId = "home-uuid";

struct TFixture {
  QTemporaryDir Home;
  TTestClock Clock{EncodeDateTime(1996, 3, 2, 21, 5)};
  TTestTicks Ticks;
  TTestScreen Screen;
  TTestStarter Starter;
  std::unique_ptr<TSession> Session;

  std::string InHome(const std::string& name) const { return Home.path().toStdString() + "/" + name; }

  // Made and its current log loaded, as the program starts; the run's notes.
  TSession& Start(const std::string& logArgument = {}) {
    Session = std::make_unique<TSession>(TSessionServices{Clock, Ticks, Screen, Starter, DefaultRegional()},
                                         TSessionStart{Home.path().toStdString(), {}, logArgument});
    TRun run;
    Session->LoadLog(run);
    if (run.Ask) qFatal("a question at the start");
    return *Session;
  }

  // seconds of the running timer, the clock waking once a second.
  void Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      Ticks.Advance(1000);
      Clock.AdvanceSeconds(1.0);
      Session->Timer1Timer();
    }
  }
};

}  // namespace

class TestSession : public QObject {
  Q_OBJECT

 private slots:
  // The worked example's third session, timed and added: the golden report.
  void updateLogWritesTheGoldenReport_data() {
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<QString>("golden");
    QTest::addRow("by date") << true << "three_sessions_by_date.log";
    QTest::addRow("by name") << false << "three_sessions_by_name.log";
  }
  void updateLogWritesTheGoldenReport() {
    QFETCH(bool, byDate);
    QFETCH(QString, golden);
    TFixture f;
    const std::string log = f.InHome("june.log");
    WriteFileBytes(log, WorkedExampleWithoutNewest());
    WriteFileBytes(f.InHome("june.lgi"), WorkedExampleLgi);
    TSession& session = f.Start(log);
    session.SetByDate(byDate);
    session.SetUserName("Pat");
    QSignalSpy changed(&session, &TSession::Changed);
    session.TimerPress(0);
    f.Ticks.Advance(5400 * 1000 + 300);
    session.Timer1Timer();
    session.TimerPress(1);
    f.Ticks.Advance(1200 * 1000 + 999);
    session.Timer1Timer();
    QVERIFY(changed.count() >= 4);
    QCOMPARE(session.State().TimerSecs, (std::array<std::int32_t, 4>{5400, 1200, 0, 0}));

    TRun run;
    session.UpdateLog(run);
    QVERIFY(!run.Ask);
    QVERIFY(run.Notes.Said().empty());
    QCOMPARE(ReadFileBytes(log), ReadFileBytes(std::string(TICKWELL_TEST_DATA "/") + golden.toStdString()));
    QVERIFY(!session.Pending());
    QCOMPARE(session.State().TimerSecs, (std::array<std::int32_t, 4>{}));
    QVERIFY(!FileExists(session.JournalFile()));
  }

  // A service's preset labels come with its choice; choosing the service
  // already chosen keeps what the user typed.
  void presetsFollowTheChosenService_data() {
    QTest::addColumn<int>("service");
    QTest::addColumn<QStringList>("labels");
    QTest::addRow("Compuserve") << 1 << QStringList{"Basic", "Plus", "Extended", "Free"};
    QTest::addRow("Other") << 4 << QStringList{"Timed", "", "", ""};
    QTest::addRow("past the last: the last") << 9 << QStringList{"Timed", "", "", ""};
  }
  void presetsFollowTheChosenService() {
    QFETCH(int, service);
    QFETCH(QStringList, labels);
    TFixture f;
    TSession& session = f.Start();
    session.SelectService(service);
    QStringList shown;
    for (const std::string& label : session.State().Params.TimerLabels) shown << QString::fromStdString(label);
    QCOMPARE(shown, labels);
    session.SetTimerLabel(0, "Mine");
    session.SelectService(service);
    QCOMPARE(session.State().Params.TimerLabels[0], std::string("Mine"));
    QVERIFY(!session.State().LogDirty);
  }

  // Clear with the timer running: it goes on counting, and the seconds it
  // counts after the Clear are a pending session that the close asks about.
  // A Clear of a stopped timer leaves nothing to ask about.
  void secondsCountedAfterClearArePending_data() {
    QTest::addColumn<bool>("running");
    QTest::addRow("timer running at the Clear") << true;
    QTest::addRow("timer stopped before the Clear") << false;
  }
  void secondsCountedAfterClearArePending() {
    QFETCH(bool, running);
    TFixture f;
    TSession& session = f.Start();
    const std::string log = session.State().LogPath;
    session.SetUserName("Pat");
    session.TimerPress(0);
    f.Ticks.Advance(3000);
    session.Timer1Timer();
    if (!running) session.Stop();
    session.Clear();
    QVERIFY(!FileExists(session.JournalFile()));
    f.Ticks.Advance(2000);
    f.Clock.AdvanceSeconds(5);
    session.Timer1Timer();
    QCOMPARE(session.Pending(), running);
    // Journaled at once, like any pending session.
    QCOMPARE(FileExists(session.JournalFile()), running);

    TRun run;
    session.Close(run, true, TSettings{});
    QCOMPARE(run.Ask.has_value(), running);
    if (running) {
      run.Answer(true);
      session.Close(run, true, TSettings{});
    }
    QVERIFY(!run.Ask);
    QVERIFY(session.Closed());
    const std::string report = ReadFileBytes(log);
    QCOMPARE(report.find("\r\n03/02/96 21:05 Pat ") != std::string::npos, running);
    if (running) QVERIFY2(report.find("Pat        0:00:02") != std::string::npos, report.c_str());
  }

  // The log cannot be read back: nothing is written, and the close stops
  // with nothing saved and the session pending; the next close asks again.
  void closeStopsWhenTheLogCannotBeRead_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("error");
    QTest::addRow("a damaged session line") << "03/01/96 10:00 Pat 0:10:00\r\n"
                                            << "default.log, line 18: damaged session line";
    QTest::addRow("a session line without its times") << "03/01/96 10:00 Pat\r\n"
                                                      << "default.log, line 18: damaged session line";
    QString full;
    for (int i = 0; i < 800; ++i)
      full += QString("01/%1/96 %2:%3 Lee 0:01:00 0:00:00 0:00:00 0:00:00 0:01:00\r\n")
                  .arg(1 + i / 1440, 2, 10, QChar('0'))
                  .arg(i / 60 % 24, 2, 10, QChar('0'))
                  .arg(i % 60, 2, 10, QChar('0'));
    QTest::addRow("a full log") << full
                                << "Too many Log File entries. Nothing was written; please open a new Log File. "
                                   "default.log holds 803 sessions and this one; a Log File takes 800.";
  }
  void closeStopsWhenTheLogCannotBeRead() {
    QFETCH(QString, damage);
    QFETCH(QString, error);
    TFixture f;
    TSession& session = f.Start();
    const std::string log = session.State().LogPath;
    const std::string damaged = ReadFileBytes(TICKWELL_TEST_DATA "/three_sessions_by_date.log") + damage.toStdString();
    WriteFileBytes(log, damaged);
    session.TimerPress(0);
    f.Ticks.Advance(3000);
    session.Timer1Timer();
    const std::string ini = f.InHome("tickwell.ini");
    QVERIFY(!FileExists(ini));

    TRun run;
    session.Close(run, true, TSettings{});
    QVERIFY(run.Ask);
    QCOMPARE(run.Ask->Text, std::string("Some changes have not been saved. Would you like to Update the Log file?"));
    QVERIFY(!run.Ask->DefaultNo);
    run.Answer(true);
    session.Close(run, true, TSettings{});
    QVERIFY(!run.Ask);
    QVERIFY(!run.Result);
    QCOMPARE(run.Notes.Said(), (std::vector<TNote>{{TNote::Error, error.toStdString()}}));
    QVERIFY(!session.Closed());
    QVERIFY(session.Pending());
    QCOMPARE(session.State().TimerSecs[0], 3);
    QCOMPARE(ReadFileBytes(log), damaged);
    QVERIFY(!FileExists(ini));
    QVERIFY(session.State().EntryTable);
    QVERIFY(FileExists(session.JournalFile()));

    // Asked again; No ends the session.
    TRun again;
    session.Close(again, true, TSettings{});
    QVERIFY(again.Ask);
    again.Answer(false);
    session.Close(again, true, TSettings{});
    QVERIFY(again.Result);
    QVERIFY(session.Closed());
    QVERIFY(FileExists(ini));
    QCOMPARE(ReadFileBytes(log), damaged);
  }

  // A file that is no log: the update asks through its result, writes
  // nothing until the answer, and a No keeps the file and the session.
  void replaceQuestionIsTheCommandsResult_data() {
    QTest::addColumn<bool>("answer");
    QTest::addRow("No") << false;
    QTest::addRow("Yes") << true;
  }
  void replaceQuestionIsTheCommandsResult() {
    QFETCH(bool, answer);
    TFixture f;
    const std::string notes = f.InHome("notes.txt");
    WriteFileBytes(notes, "shopping: milk\n");
    TSession& session = f.Start(notes);
    session.TimerPress(0);
    f.Pass(3);
    TRun run;
    session.UpdateLog(run);
    QVERIFY(run.Ask);
    QCOMPARE(run.Ask->Kind, TRun::TQuestion::YesNo);
    QCOMPARE(run.Ask->Text, std::string("notes.txt does not look like a Tickwell log. Replace it with a new log?"));
    // Yes replaces the file: Enter keeps it.
    QVERIFY(run.Ask->DefaultNo);
    QCOMPARE(ReadFileBytes(notes), std::string("shopping: milk\n"));
    QVERIFY(session.Pending());

    run.Answer(answer);
    session.UpdateLog(run);
    QVERIFY(!run.Ask);
    QVERIFY(run.Notes.Said().empty());
    QCOMPARE(session.Pending(), !answer);
    if (answer) {
      QVERIFY(ReadFileBytes(notes).find("0:00:03") != std::string::npos);
    } else {
      QCOMPARE(ReadFileBytes(notes), std::string("shopping: milk\n"));
    }
  }

  // New Log File with a session pending: the pending-session question, then
  // the file, each handed back; the session goes to the old log.
  void newLogFileAsksThroughItsRun() {
    TFixture f;
    TSession& session = f.Start();
    const std::string first = session.State().LogPath;
    session.TimerPress(0);
    f.Pass(2);
    TRun run;
    session.NewLogFile(run);
    QVERIFY(run.Ask);
    QCOMPARE(run.Ask->Text,
             std::string("A timer session has not been saved. Would you like to Update the current log file?"));
    QVERIFY(!run.Ask->DefaultNo);
    run.Answer(true);
    session.NewLogFile(run);
    QVERIFY(run.Ask);
    QCOMPARE(run.Ask->Kind, TRun::TQuestion::ChooseFile);
    QCOMPARE(run.Ask->Dialog.Title, std::string("Tickwell - New Log File"));
    QVERIFY(ReadFileBytes(first).find("0:00:02") != std::string::npos);
    QVERIFY(!session.Pending());
    run.ChooseFile(f.InHome("second.log"));
    session.NewLogFile(run);
    QVERIFY(!run.Ask);
    QVERIFY(run.Notes.Said().empty());
    QCOMPARE(session.State().LogPath, f.InHome("second.log"));
    QVERIFY(FileExists(f.InHome("second.log")));
    QVERIFY(ReadFileBytes(f.InHome("second.log")).find("0:00:02") == std::string::npos);
  }

  // New Log File on a file that is there: the overwrite question comes back
  // after the file was chosen, and only a Yes replaces it.
  void newLogFileAsksBeforeItOverwrites_data() {
    QTest::addColumn<bool>("answer");
    QTest::addRow("No") << false;
    QTest::addRow("Yes") << true;
  }
  void newLogFileAsksBeforeItOverwrites() {
    QFETCH(bool, answer);
    TFixture f;
    TSession& session = f.Start();
    const std::string old = f.InHome("old.log");
    WriteFileBytes(old, WorkedExampleWithoutNewest());
    TRun run;
    session.NewLogFile(run);
    QVERIFY(run.Ask);
    QCOMPARE(run.Ask->Kind, TRun::TQuestion::ChooseFile);
    run.ChooseFile(old);
    session.NewLogFile(run);
    QVERIFY(run.Ask);
    QCOMPARE(run.Ask->Text, std::string("old.log already exists. Do you want to overwrite it?"));
    QVERIFY(run.Ask->DefaultNo);
    QCOMPARE(ReadFileBytes(old), WorkedExampleWithoutNewest());
    run.Answer(answer);
    session.NewLogFile(run);
    QVERIFY(!run.Ask);
    QVERIFY(run.Notes.Said().empty());
    QCOMPARE(ReadFileBytes(old) == WorkedExampleWithoutNewest(), !answer);
    QCOMPARE(session.State().LogPath == old, answer);
  }

  // In German, with the program's translation installed as it is at the
  // start: New Log File with a session pending asks both its questions and
  // sets up its file dialog in German, and each German answer is taken for
  // its question: the session goes to the old log, then the file is replaced.
  void newLogFileAsksInTheUsersLanguage() {
    const TTranslations german(TICKWELL_QM_DIR, {"de-DE", "de"});
    QCOMPARE(german.Language(), QString("de"));
    TFixture f;
    TSession& session = f.Start();
    const std::string first = session.State().LogPath;
    const std::string old = f.InHome("old.log");
    WriteFileBytes(old, WorkedExampleWithoutNewest());
    session.TimerPress(0);
    f.Pass(2);
    TRun run;
    session.NewLogFile(run);
    QVERIFY(run.Ask);
    QCOMPARE(QString::fromStdString(run.Ask->Text),
             QString("Eine Timer-Sitzung wurde nicht gespeichert. Möchten Sie die aktuelle Protokolldatei "
                     "aktualisieren?"));
    run.Answer(true);
    session.NewLogFile(run);
    QVERIFY(run.Ask);
    QCOMPARE(run.Ask->Kind, TRun::TQuestion::ChooseFile);
    QCOMPARE(QString::fromStdString(run.Ask->Dialog.Title), QString("Tickwell – Neue Protokolldatei"));
    QCOMPARE(QString::fromStdString(run.Ask->Dialog.AcceptLabel), QString("Anlegen"));
    QVERIFY(ReadFileBytes(first).find("0:00:02") != std::string::npos);
    run.ChooseFile(old);
    session.NewLogFile(run);
    QVERIFY(run.Ask);
    QCOMPARE(QString::fromStdString(run.Ask->Text),
             QString("old.log ist bereits vorhanden. Möchten Sie die Datei überschreiben?"));
    run.Answer(true);
    session.NewLogFile(run);
    QVERIFY(!run.Ask);
    QVERIFY(run.Notes.Said().empty());
    QCOMPARE(session.State().LogPath, old);
    QVERIFY(ReadFileBytes(old) != WorkedExampleWithoutNewest());
  }

  // A log named at length: the German sentence stays whole, and the name
  // keeps as much of itself as in the English one, shortened in its middle.
  void aLongNameLeavesTheGermanSentenceWhole() {
    const std::string name = std::string(70, 'a') + ".log";
    const auto question = [&name] {
      TFixture f;
      TSession& session = f.Start();
      WriteFileBytes(f.InHome(name), WorkedExampleWithoutNewest());
      TRun run;
      session.NewLogFile(run);
      run.ChooseFile(f.InHome(name));
      session.NewLogFile(run);
      if (!run.Ask) qFatal("no question");
      return QString::fromStdString(run.Ask->Text);
    };
    const QString english = question();
    QString inGerman;
    {
      const TTranslations german(TICKWELL_QM_DIR, {"de"});
      inGerman = question();
    }
    const QString englishSentence(" already exists. Do you want to overwrite it?");
    const QString germanSentence(" ist bereits vorhanden. Möchten Sie die Datei überschreiben?");
    QVERIFY(english.endsWith(englishSentence));
    QVERIFY(inGerman.endsWith(germanSentence));
    const QString shortened = english.chopped(englishSentence.size());
    QVERIFY(shortened.contains(QChar(0x2026)));
    QCOMPARE(inGerman.chopped(germanSentence.size()), shortened);
    QCOMPARE(question(), english);
  }

  // A second start's log that does not exist yet is made, as the first start
  // makes the log it is given; one that is there is opened.
  void handedLogIsOpenedAsAtTheFirstStart_data() {
    QTest::addColumn<bool>("exists");
    QTest::addRow("a new name") << false;
    QTest::addRow("a log") << true;
  }
  void handedLogIsOpenedAsAtTheFirstStart() {
    QFETCH(bool, exists);
    TFixture f;
    TSession& session = f.Start();
    const std::string handed = f.InHome("handed.log");
    if (exists) {
      WriteFileBytes(handed, WorkedExampleWithoutNewest());
      WriteFileBytes(f.InHome("handed.lgi"), WorkedExampleLgi);
    }
    TRun run;
    session.OpenHandedLog(run, handed);
    QVERIFY(!run.Ask);
    QVERIFY(run.Notes.Said().empty());
    QCOMPARE(session.State().LogPath, handed);
    QCOMPARE(session.State().LogFileName, std::string("handed.log"));
    if (exists) {
      QCOMPARE(ReadFileBytes(handed), WorkedExampleWithoutNewest());
      QCOMPARE(session.State().Params.Fees.MonFee, std::string("9.95"));
    } else {
      TEntryTable table;
      std::int16_t count = -1;
      TTestNotes quiet;
      TReadContext read{quiet, DefaultRegional(), 1996};
      QVERIFY(ReadLog(handed, table, count, read) && read.Heading);
      QCOMPARE(count, std::int16_t(0));
    }
  }

  // A session begun with Begin is the user's: a chosen connection neither
  // starts a timer nor ends it; once it is logged the network is followed
  // again.
  void sessionBegunByHandIsTheUsers_data() {
    QTest::addColumn<bool>("timerFirst");
    QTest::addRow("Begin alone") << false;
    QTest::addRow("Begin and a timer") << true;
  }
  void sessionBegunByHandIsTheUsers() {
    QFETCH(bool, timerFirst);
    TFixture f;
    TSession& session = f.Start();
    TConnectionChoice choice;
    choice.Ids = {HomeId};
    choice.GraceSeconds = 0;
    TRun choose;
    session.SetConnectionChoice(choose, choice);
    QVERIFY(choose.Notes.Said().empty());
    QSignalSpy barWanted(&session, &TSession::BarWanted);
    QSignalSpy barClose(&session, &TSession::BarCloseWanted);

    TRun begin;
    QVERIFY(session.Begin(begin, false, true));
    if (timerFirst) session.TimerPress(2);
    session.Network().ConnectionUp({HomeId, "Home", "802-3-ethernet", false});
    QCOMPARE(barWanted.count(), 0);
    QCOMPARE(session.State().ActiveTimer, std::int16_t(timerFirst ? 2 : -1));
    f.Pass(3);
    session.Network().ConnectionDown(HomeId);
    f.Pass(2);
    QCOMPARE(barClose.count(), 0);
    QCOMPARE(session.Pending(), timerFirst);
    QCOMPARE(session.State().TimerSecs[2], timerFirst ? 5 : 0);

    // Logged (or, with nothing timed, the bar closed): the network counts again.
    if (timerFirst) {
      TRun update;
      session.UpdateLog(update);
      QVERIFY(!session.Pending());
    }
    session.BarClosed(0, 0);
    QVERIFY(!session.BegunByHand());
    session.Network().ConnectionUp({HomeId, "Home", "802-3-ethernet", false});
    QCOMPARE(barWanted.count(), 1);
    QCOMPARE(session.State().ActiveTimer, std::int16_t(0));
  }

  // Without Begin a chosen connection begins the session, and its end logs it.
  void connectionBeginsAndEndsASessionOfItsOwn() {
    TFixture f;
    TSession& session = f.Start();
    TConnectionChoice choice;
    choice.Ids = {HomeId};
    choice.GraceSeconds = 0;
    TRun choose;
    session.SetConnectionChoice(choose, choice);
    QSignalSpy barClose(&session, &TSession::BarCloseWanted);
    session.Network().ConnectionUp({HomeId, "Home", "802-3-ethernet", false});
    QCOMPARE(session.State().ActiveTimer, std::int16_t(0));
    f.Pass(4);
    session.Network().ConnectionDown(HomeId);
    QCOMPARE(barClose.count(), 1);
    QVERIFY(!session.Pending());
    QVERIFY(ReadFileBytes(session.State().LogPath).find("0:00:04") != std::string::npos);
  }

  // The close's question is a result too; a No removes the journal and keeps
  // the log as it was.
  void closeAsksThroughItsRun() {
    TFixture f;
    TSession& session = f.Start();
    const std::string before = ReadFileBytes(session.State().LogPath);
    session.TimerPress(0);
    f.Pass(2);
    QVERIFY(FileExists(session.JournalFile()));
    TRun run;
    session.Close(run, true, TSettings{});
    QVERIFY(run.Ask);
    QCOMPARE(run.Ask->Text, std::string("Some changes have not been saved. Would you like to Update the Log file?"));
    QVERIFY(!session.Closed());
    run.Answer(false);
    session.Close(run, true, TSettings{});
    QVERIFY(!run.Ask);
    QVERIFY(run.Result);
    QVERIFY(session.Closed());
    QVERIFY(!FileExists(session.JournalFile()));
    QCOMPARE(ReadFileBytes(session.State().LogPath), before);
    QVERIFY(FileExists(session.State().SettingsPath));
  }

  // A correction from the History window goes into the current log while a
  // session is pending: the session stays as it is, and the cost figures
  // read the corrected log.
  void correctionKeepsThePendingSession() {
    TFixture f;
    const std::string log = f.InHome("june.log");
    WriteFileBytes(log, WorkedExampleWithoutNewest());
    WriteFileBytes(f.InHome("june.lgi"), WorkedExampleLgi);
    TSession& session = f.Start(log);
    session.SetUserName("Pat");
    session.TimerPress(0);
    f.Pass(2);
    const std::int64_t timedBefore = session.Figures().Secs[0];

    TEntryTable table;
    std::int16_t count = 0;
    TTestNotes quiet;
    TReadContext read{quiet, DefaultRegional(), 1996};
    QVERIFY(ReadLog(log, table, count, read) && read.Heading);
    const auto lee =
        std::find_if(table.begin(), table.begin() + count, [](const TLogEntry& entry) { return entry.Name == "Lee"; });
    QVERIFY(lee != table.begin() + count);
    QVERIFY(lee->Secs[0] > 0);
    QSignalSpy changed(&session, &TSession::Changed);
    const TEditResult result = session.CorrectLog(*SetSessionTimer(*lee, 0, 0));
    QCOMPARE(result.Status, TEditStatus::Done);
    QVERIFY(!changed.isEmpty());
    QVERIFY(session.Pending());
    QCOMPARE(session.State().TimerSecs[0], 2);
    QCOMPARE(session.Figures().Secs[0], timedBefore - lee->Secs[0]);
  }
};

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
