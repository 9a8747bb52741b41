#include "ui/testhooks.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "ui/about.h"
#include "ui/autorun.h"
#include "ui/connectiondlg.h"
#include "ui/helpwindow.h"
#include "ui/historydlg.h"
#include "ui/svcfees.h"
#include "ui/timerbar.h"

namespace {

void ScheduleScreenshot(TTickwellApp& app, THelpWindow& help, const QString& window, const QString& file) {
  QTimer::singleShot(700, &app.MainDlg(), [&app, &help, window, file] {
    QWidget* target = &app.MainDlg();
    int wait = 600;
    if (window == "about") {
      target = &app.AboutBox();
    } else if (window == "autorun") {
      target = &app.AutoRunDlg();
    } else if (window == "fees") {
      target = &app.SvcFeesDlg();
    } else if (window == "help") {
      help.ShowHelp(0);
      target = &help;
    } else if (window == "summary") {
      app.MainDlg().Summary1Click();
      target = app.MainDlg().findChild<QWidget*>("SummaryDlg");
      app.TimerBtnDlg().TimerBtnClick(0);
      wait = 2600;
    } else if (window == "connection-menu") {
      // Options > Connection as the menu opens it: the dialog runs its own
      // loop, in which the picture is taken.
      QTimer::singleShot(wait, &app.MainDlg(), [file] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
          if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect frame = dialog->frameGeometry();
            screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file, "PNG");
          }
        }
        QCoreApplication::exit(0);
      });
      app.MainDlg().findChild<QAction*>("Connection1")->trigger();
      return;
    } else if (window == "history") {
      app.MainDlg().History1Click();
      auto* history = app.MainDlg().findChild<THistoryDlg*>("HistoryDlg");
      history->SelectCycle(1);
      history->Pages().setCurrentIndex(qEnvironmentVariableIntValue("TICKWELL_SCREENSHOT_PAGE"));
      target = history;
    } else if (window == "connection") {
      // A list as NetworkManager could give it, one line of each kind: on
      // line, metered, plain, of a type it names itself, and a chosen one it
      // does not know.
      auto* dialog = new TConnectionDlg(help, &app.MainDlg());
      TConnectionChoice choice;
      choice.Ids = {"c0a1f9e2-home", "5d3b77c4-9e0a-4f1e-b2d6-0f6c1a2b3c4d"};
      dialog->SetUp(app.State().LogPath, app.MainDlg().Session().Labels(), choice);
      TConnectionList known;
      known.Connections = {{"c0a1f9e2-home", "Home", "802-11-wireless", false},
                           {"e7b2-phone", "Phone", "gsm", true},
                           {"91c4-office", "Office", "vpn", false},
                           {"3f6a-lab", "Lab", "infiniband", false}};
      dialog->ShowConnections(known);
      dialog->ShowOnLine({known.Connections.front()});
      target = dialog;
    } else if (window.startsWith("timerbar")) {
      app.MainDlg().hide();
      target = &app.TimerBtnDlg();
      wait = 2600;  // a couple of counted seconds on the caption strip
    }
    target->show();
    if (window.startsWith("timerbar")) app.TimerBtnDlg().TimerBtnClick(0);
    // The bar with its clock stopped ("timerbar-inactive": the caller gives
    // another program's window the focus).
    if (window == "timerbar-stopped") QTimer::singleShot(1300, target, [&app] { app.TimerBtnDlg().TimerBtnClick(0); });
    QTimer::singleShot(wait, &app.MainDlg(), [target, file, window] {
      // The screen's pixels, so that a frame drawn by the window manager shows.
      // "timerbar-screen": the whole screen, to show where the bar is placed.
      const QRect frame = window == "timerbar-screen" && target->screen() != nullptr ? target->screen()->geometry()
                                                                                     : target->frameGeometry();
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file, "PNG");
      }
      QCoreApplication::exit(0);
    });
  });
}

}  // namespace

void StartTestHooks(TTickwellApp& app, THelpWindow& help) {
  const QString shotWindow = qEnvironmentVariable("TICKWELL_SCREENSHOT_WINDOW");
  const QString shotFile = qEnvironmentVariable("TICKWELL_SCREENSHOT_FILE");
  if (!shotWindow.isEmpty() && !shotFile.isEmpty()) ScheduleScreenshot(app, help, shotWindow, shotFile);

  // Posted twice, so that they come after what the start posts.
  const QString bench = qEnvironmentVariable("TICKWELL_BENCH");
  const auto afterStart = [&app](std::function<void()> action) {
    QTimer::singleShot(0, &app.MainDlg(), [&app, action] { QTimer::singleShot(0, &app.MainDlg(), action); });
  };
  if (bench == "startup") afterStart([&app] { app.MainDlg().close(); });
  if (bench == "timing") afterStart([&app] { app.TimerBtnDlg().TimerBtnClick(0); });
  // The Summary window open, with a timer counting or without one.
  if (bench == "summary")
    afterStart([&app] {
      app.MainDlg().Summary1Click();
      app.TimerBtnDlg().TimerBtnClick(0);
    });
  if (bench == "summary-idle") afterStart([&app] { app.MainDlg().Summary1Click(); });
  // Every view open: the Summary, then Begin's bar (the tray's icon is there
  // where the desktop has a tray), with a timer counting or without one.
  const auto allViews = [&app](bool counting) {
    app.MainDlg().Summary1Click();
    app.MainDlg().BeginBtnClick();
    if (counting) app.TimerBtnDlg().TimerBtnClick(0);
  };
  if (bench == "views") afterStart([allViews] { allViews(true); });
  if (bench == "views-idle") afterStart([allViews] { allViews(false); });
  if (bench == "history-idle") afterStart([&app] { app.MainDlg().History1Click(); });
}
