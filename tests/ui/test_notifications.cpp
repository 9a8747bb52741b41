#include <QAction>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include "../support/shellfixture.h"
#include "platform/translations.h"

// Runs on a session bus of its own (dbus-run-session, see CMakeLists.txt),
// with python3-dbusmock's notification daemon on it.

namespace {

const char* const NotifyService = "org.freedesktop.Notifications";
const char* const NotifyPath = "/org/freedesktop/Notifications";

// One Notify call as the mock logged it: summary and body, with the rest of
// its arguments checked to be the program's.
struct TNotifyCall {
  QString Summary;
  QString Body;
};

// Waits for the bus to show the name there or gone (a process that starts or ends).
bool WaitForName(bool present) {
  QDeadlineTimer deadline(20000);
  while (!deadline.hasExpired()) {
    if (QDBusConnection::sessionBus().interface()->isServiceRegistered(NotifyService).value() == present) return true;
    QTest::qWait(20);
  }
  return false;
}

}  // namespace

class TestNotifications : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run under dbus-run-session");
    F = std::make_unique<TShellFixture>();
    QDir::setCurrent(F->Home.path());
    Mock_.start(TICKWELL_SYSTEM_PYTHON, {"-m", "dbusmock", "--template", "notification_daemon"});
    QVERIFY2(Mock_.waitForStarted(), "python3 -m dbusmock does not start (tools/setup installs python3-dbusmock)");
    QVERIFY2(WaitForName(true), qPrintable("the notification mock did not come up: " + Mock_.readAllStandardError()));
  }
  void cleanup() {
    F->Destroy();
    F.reset();
    if (Mock_.state() != QProcess::NotRunning) {
      Mock_.kill();
      Mock_.waitForFinished();
    }
  }

  // Lee's 45 minutes of the cycle leave a quarter of Timed's free hour: the
  // ten minutes' warning comes at the 300th second of the session, the used
  // up one at the 900th, each once, with the program's texts.
  void notifiedOnceAtTheSecond() {
    TTickwellApp& app = Start();
    app.TimerBtnDlg().TimerBtnClick(0);
    // The cycle in the short dates of the locale (the C locale's here), money as the report has it.
    const QString body = "Cost so far $9.95 in the billing cycle 15 Feb 1996 to 14 Mar 1996.";
    const std::vector<std::pair<int, int>> expected{{299, 0}, {300, 1}, {899, 1}, {900, 2}, {1200, 2}};
    int second = 0;
    for (const auto& [at, calls] : expected) {
      while (second < at) Wake(++second);
      QCOMPARE(Calls().size(), calls);
    }
    const QList<TNotifyCall> calls = Calls();
    QCOMPARE(calls[0].Summary, QString("Timed: 0:10:00 free time left"));
    QCOMPARE(calls[0].Body, body);
    QCOMPARE(calls[1].Summary, QString("Timed: free time used up"));
    QCOMPARE(calls[1].Body, body);
    // A notification, so the caption stays the clock's.
    QCOMPARE(app.TimerBtnDlg().Caption(), std::string("Timed - 0:20:00"));
  }

  // In the language of the program's translation, the cycle's days in the
  // short dates of the user's locale, money as the report has it.
  void notifiedInTheUsersLanguage() {
    const QLocale before;
    QLocale::setDefault(QLocale("de_DE"));
    const TTranslations translations(TICKWELL_QM_DIR, {"de"});
    QCOMPARE(translations.Language(), QString("de"));
    TTickwellApp& app = Start();
    app.TimerBtnDlg().TimerBtnClick(0);
    for (int second = 1; second <= 300; ++second) Wake(second);
    const QList<TNotifyCall> calls = Calls();
    QLocale::setDefault(before);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].Summary, QString("Timed: noch 0:10:00 Freistunden übrig"));
    QCOMPARE(calls[0].Body, QString("Bisherige Kosten: $9.95 im Abrechnungszeitraum 15.02.96 bis 14.03.96."));
    QCOMPARE(app.TimerBtnDlg().toolTip(), QString("Bisherige Kosten: $9.95\nTimed: noch 0:10:00 Freistunden"));
  }

  void warningsTurnedOff() {
    TTickwellApp& app = Start();
    QAction* warnings = app.MainDlg().findChild<QAction*>("Warnings1");
    QVERIFY(warnings != nullptr && warnings->isChecked());
    warnings->trigger();
    QVERIFY(!app.MainDlg().WarningsChecked());
    app.TimerBtnDlg().TimerBtnClick(0);
    for (int second = 1; second <= 1000; ++second) Wake(second);
    QCOMPARE(Calls().size(), 0);
  }

  // Without a notification service the warning is the bar's caption for ten
  // of the clock's wake-ups, in a short form that fits it, and whole in the
  // bar's tooltip.
  void withoutAServiceOnTheCaption() {
    Mock_.kill();
    Mock_.waitForFinished();
    QVERIFY(WaitForName(false));
    TTickwellApp& app = Start();
    app.TimerBtnDlg().TimerBtnClick(0);
    for (int second = 1; second <= 300; ++second) Wake(second);
    // The bus's answer that nobody has the name arrives through the event loop.
    QTRY_COMPARE(app.TimerBtnDlg().Caption(), std::string("Timed - 0:10:00 free"));
    QCOMPARE(app.TimerBtnDlg().ShownCaption(), QString("Timed - 0:10:00 free"));
    Wake(301);
    QVERIFY2(app.TimerBtnDlg().toolTip().startsWith("Timed: 0:10:00 free time left\nCost so far "),
             qPrintable(app.TimerBtnDlg().toolTip()));
    for (int second = 302; second <= 309; ++second) Wake(second);
    QCOMPARE(app.TimerBtnDlg().Caption(), std::string("Timed - 0:10:00 free"));
    Wake(310);
    QCOMPARE(app.TimerBtnDlg().Caption(), std::string("Timed - 0:05:10"));
    QVERIFY(app.TimerBtnDlg().toolTip().startsWith("Cost so far "));
  }

 private:
  TTickwellApp& Start() {
    WriteFileBytes(F->InHome("june.log"), WorkedExampleWithoutNewest());
    WriteFileBytes(F->InHome("june.lgi"), WorkedExampleLgi);
    TStartOptions options;
    options.LogArgument = "june.log";
    TTickwellApp& app = F->Start(options);
    app.MainDlg().findChild<QComboBox*>("UserName")->setEditText("Pat");
    return app;
  }

  // The clock's wake-up at the given second of the session.
  void Wake(int second) {
    F->Ticks.Advance(1000);
    F->Clock.AdvanceSeconds(1);
    F->App->MainDlg().Session().Timer1Timer();
    QCOMPARE(F->App->State().TimerSecs[0], second);
  }

  // The Notify calls the mock has had. Asked on the connection the program
  // sends on, so every call sent before is in.
  QList<TNotifyCall> Calls() {
    QDBusMessage ask =
        QDBusMessage::createMethodCall(NotifyService, NotifyPath, "org.freedesktop.DBus.Mock", "GetCalls");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(ask);
    QList<TNotifyCall> calls;
    if (reply.type() != QDBusMessage::ReplyMessage) {
      QTest::qFail(qPrintable("GetCalls: " + reply.errorMessage()), __FILE__, __LINE__);
      return calls;
    }
    const QDBusArgument log = reply.arguments().at(0).value<QDBusArgument>();
    log.beginArray();
    while (!log.atEnd()) {
      quint64 stamp = 0;
      QString method;
      QVariantList args;
      log.beginStructure();
      log >> stamp >> method;
      log.beginArray();
      while (!log.atEnd()) {
        QDBusVariant arg;
        log >> arg;
        args << arg.variant();
      }
      log.endArray();
      log.endStructure();
      if (method != "Notify") continue;
      if (args.size() != 8 || args[0].toString() != "Tickwell" || args[1].toUInt() != 0 ||
          args[2].toString() != "tickwell" || args[7].toInt() != -1) {
        QTest::qFail("a Notify call with other arguments than the program's", __FILE__, __LINE__);
      }
      calls.push_back({args[3].toString(), args[4].toString()});
    }
    log.endArray();
    return calls;
  }

  std::unique_ptr<TShellFixture> F;
  QProcess Mock_;
};

QTEST_MAIN(TestNotifications)
#include "test_notifications.moc"
