#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <numeric>

#include "log/logreader.h"
#include "platform/paths.h"
#include "shell/journal.h"
#include "shellfixture.h"

// A run timing a session is ended from outside, by SIGKILL or SIGTERM, and
// the program is started again in the same home: the session is waiting, and
// the first Update Log adds it to the log once.
namespace {

// T1 counts 20 seconds, T2 40 (more than the journal's half minute between
// writes), then 1.7 seconds run on T2 that no tick has counted yet.
constexpr int FirstSecs = 20;
constexpr int SecondSecs = 40;
constexpr int TailMs = 1700;

std::int64_t Total(const std::array<std::int32_t, 4>& secs) {
  return std::accumulate(secs.begin(), secs.end(), std::int64_t{0});
}

// What the run reported once its session was timed.
struct TTimed {
  TDateTime SessionStart = 0.0;
  std::array<std::int32_t, 4> TimerSecs{};
};

}  // namespace

class TestKill : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    F = std::make_unique<TShellFixture>();
    QDir::setCurrent(F->Home.path());
  }
  void cleanup() {
    if (Child.state() != QProcess::NotRunning) {
      Child.kill();
      Child.waitForFinished(10000);
    }
    F->Destroy();
    F.reset();
  }

  void killedRunLosesAtMostHalfAMinute() {
    TTimed timed;
    QVERIFY(RunUntilTimed(timed));
    QCOMPARE(::kill(static_cast<pid_t>(Child.processId()), SIGKILL), 0);
    QVERIFY(Child.waitForFinished(20000));
    QCOMPARE(Child.exitStatus(), QProcess::CrashExit);

    const TJournalRead read = ReadJournal(Journal(), F->Clock.Now());
    QCOMPARE(read.Kind, TJournalRead::Restored);
    QCOMPARE(read.Journal.SessionStart, timed.SessionStart);
    QCOMPARE(read.Journal.UserName, std::string("Pat"));
    QCOMPARE(read.Journal.LogPath, F->InHome("default.log"));
    for (std::size_t i = 0; i < 4; ++i) QVERIFY(read.Journal.TimerSecs[i] <= timed.TimerSecs[i]);
    const std::int64_t lost = Total(timed.TimerSecs) - Total(read.Journal.TimerSecs);
    QVERIFY2(lost <= 30, std::to_string(lost).c_str());

    StartAgainAndUpdateOnce(read.Journal);
  }

  void terminatedRunKeepsEverySecond() {
    TTimed timed;
    QVERIFY(RunUntilTimed(timed));
    const std::string logBefore = ReadFileBytes(F->InHome("default.log"));
    QCOMPARE(::kill(static_cast<pid_t>(Child.processId()), SIGTERM), 0);
    QVERIFY(Child.waitForFinished(20000));
    QCOMPARE(Child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Child.exitCode(), 0);
    // Ended without a question: the log is left for the next start.
    QCOMPARE(ReadFileBytes(F->InHome("default.log")), logBefore);

    const TJournalRead read = ReadJournal(Journal(), F->Clock.Now());
    QCOMPARE(read.Kind, TJournalRead::Restored);
    QCOMPARE(read.Journal.SessionStart, timed.SessionStart);
    // The whole second that ran on T2 after its last tick is kept as well.
    std::array<std::int32_t, 4> expected = timed.TimerSecs;
    expected[1] += TailMs / 1000;
    QCOMPARE(read.Journal.TimerSecs, expected);

    StartAgainAndUpdateOnce(read.Journal);
  }

 private:
  std::string Journal() const { return JournalPath(F->HomeDir()); }

  // Starts the run in the fixture's home and waits until it has timed its
  // session with the bar up.
  bool RunUntilTimed(TTimed& timed) {
    Child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Child.start(TICKWELL_KILL_CHILD,
                {F->Home.path(), QString::number(FirstSecs), QString::number(SecondSecs), QString::number(TailMs)});
    if (!Child.waitForStarted(10000)) {
      qWarning("the run did not start: %s", qPrintable(Child.errorString()));
      return false;
    }
    while (!Child.canReadLine()) {
      if (!Child.waitForReadyRead(20000)) {
        qWarning("the run reported nothing");
        return false;
      }
    }
    const QString line = QString::fromUtf8(Child.readLine()).trimmed();
    const QStringList fields = line.split(' ');
    if (fields.size() != 6 || fields[0] != "ready") {
      qWarning("the run reported: %s", qPrintable(line));
      return false;
    }
    timed.SessionStart = fields[1].toDouble();
    for (std::size_t i = 0; i < 4; ++i) timed.TimerSecs[i] = fields[static_cast<qsizetype>(i) + 2].toInt();
    // What the run was told to count, so that the checks below mean something.
    return timed.SessionStart == EncodeDateTime(1996, 3, 2, 21, 5) &&
           timed.TimerSecs == std::array<std::int32_t, 4>{FirstSecs, SecondSecs, 0, 0};
  }

  void StartAgainAndUpdateOnce(const TJournal& journaled) {
    F->Messages.AllowBoxes();
    TTickwellApp& app = F->Start();
    QCOMPARE(app.State().SessionStart, journaled.SessionStart);
    QCOMPARE(app.State().TimerSecs, journaled.TimerSecs);
    QCOMPARE(app.State().ActiveTimer, std::int16_t(-1));
    QCOMPARE(app.MainDlg().UserName(), std::string("Pat"));
    QCOMPARE(F->Messages.Shown().size(), std::size_t(1));
    QCOMPARE(F->Messages.Shown()[0].Kind, TShownMessage::Information);
    QCOMPARE(F->Messages.Shown()[0].Caption, std::string("Tickwell"));
    F->Messages.Clear();

    app.MainDlg().ULogBtnClick();
    QVERIFY(!FileExists(Journal()));
    // Nothing is pending any more: a second update adds nothing.
    app.MainDlg().ULogBtnClick();
    QVERIFY(F->Messages.Shown().empty());

    auto table = std::make_unique<TEntryTable>();
    std::int16_t count = 0;
    const TRegional regional = DefaultRegional();
    TReadContext context{F->Messages, regional, 1996};
    QVERIFY(ReadLog(app.State().LogPath, *table, count, context));
    QCOMPARE(count, std::int16_t(1));
    const TLogEntry& entry = (*table)[0];
    QCOMPARE(entry.Name, std::string("Pat"));
    QCOMPARE(entry.Secs, journaled.TimerSecs);
    // The log keeps the start to the minute.
    QVERIFY(std::fabs(entry.Started - journaled.SessionStart) < 1.0 / 1440.0);
  }

  std::unique_ptr<TShellFixture> F;
  QProcess Child;
};

QTEST_MAIN(TestKill)
#include "test_kill.moc"
