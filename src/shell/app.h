#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "shell/maindlg.h"
#include "shell/state.h"

class QSocketNotifier;
class TAboutBox;
class TAutoRunDlg;
class TSvcFeesDlg;
class TTimerBtnDlg;

// The command line after Qt has taken its own options out: "--minimized"
// before the log's path starts the main window minimised; the first other
// argument names the log. Everything after the log's path is ignored.
struct TCommandLine {
  std::string LogArgument;
  bool Minimized = false;
};
TCommandLine ParseCommandLine(const QStringList& arguments);

// The running program: the shared state and the five windows, created in the
// order MainDlg, AboutBox, AutoRunDlg, TimerBtnDlg (SvcFeesDlg when first
// needed), alive until the program ends.
class TTickwellApp {
 public:
  TTickwellApp(TShellServices services, const TStartOptions& options);
  ~TTickwellApp();
  TTickwellApp(const TTickwellApp&) = delete;
  TTickwellApp& operator=(const TTickwellApp&) = delete;

  // Shows the main window, then queues the loading of the current log and
  // the last start-up step, in that order, behind everything already queued.
  void Start();

  // The main window comes to the top: a second start asked for it.
  void BringToTop();

  // A termination signal: the settings saved without a question, no log
  // touched. True when the program may end now.
  bool EndWithoutQuestion();

  TSharedState& State() { return State_; }
  TMainDlg& MainDlg() { return *MainDlg_; }
  TAboutBox& AboutBox() { return *AboutBox_; }
  TAutoRunDlg& AutoRunDlg() { return *AutoRunDlg_; }
  TSvcFeesDlg& SvcFeesDlg() { return MainDlg_->SvcFeesDlg(); }
  TTimerBtnDlg& TimerBtnDlg() { return *TimerBtnDlg_; }

 private:
  TSharedState State_;
  std::unique_ptr<TMainDlg> MainDlg_;
  // The dialogs belong to the main window (Qt deletes them with it; the
  // main window also makes the fee dialog, when first needed); the bar is a
  // window of its own, destroyed first since it uses the clock.
  TAboutBox* AboutBox_ = nullptr;
  TAutoRunDlg* AutoRunDlg_ = nullptr;
  std::unique_ptr<TTimerBtnDlg> TimerBtnDlg_;
};

// The folder for the one-copy socket, one that only this user can enter:
// runtimeDir (XDG_RUNTIME_DIR) when it is a directory of this user's that
// others cannot enter; otherwise "tickwell-<uid>" in tempDir, made with mode
// 700 and checked (a directory and not a link, this user's, closed to
// others), so that a folder another user made first under that name is never
// used; otherwise the same in fallbackDir (the user's cache folder). Empty
// when none of them will do.
QString PrivateSocketFolder(const QString& runtimeDir, const QString& tempDir, const QString& fallbackDir);

// One running copy per user. The running copy listens on a local socket whose
// name holds the user's id, in a folder that only the user can enter, and
// only the user may connect to it. A second start connects, asks for the
// main window and ends; when the connection succeeds but no answer comes (the
// running copy is still starting) it ends all the same. When connecting fails
// although the socket's file is there, a copy crashed and left it behind: it
// is removed and this copy starts normally, so a stale file never blocks a
// start. Without a private folder the program runs without the check. A
// plain Unix stream socket watched by the event loop: Qt Network would cost
// every start the loading of its library and of those it needs.
class TSingleInstance : public QObject {
  Q_OBJECT

 public:
  // socketPath: the socket's full path; empty for none (no check).
  explicit TSingleInstance(QString socketPath, QObject* parent = nullptr);
  ~TSingleInstance() override;

  // The socket in PrivateSocketFolder of this session's folders; empty when
  // there is no private folder.
  static QString DefaultSocketPath();

  // True when this copy is now the running one; false when another copy runs
  // (it has been asked to come to the top).
  bool Acquire();
  bool Listening() const;

 signals:
  void ActivationRequested();

 private:
  bool AskRunningCopy();
  bool Listen();
  void ServeConnection();

  QByteArray SocketPath_;
  int Server_ = -1;
  QSocketNotifier* ServerNotifier_ = nullptr;
};

// The program: called by main with the display already checked.
int RunTickwell(int argc, char* argv[]);
