#include "shell/app.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "dialogs/autorun.h"
#include "dialogs/dialogkit.h"
#include "dialogs/svcfees.h"
#include "platform/paths.h"
#include "platform/regional.h"
#include "platform/ticks.h"
#include "shell/about.h"
#include "shell/display.h"
#include "shell/helpwindow.h"
#include "shell/journal.h"
#include "shell/networktiming.h"
#include "shell/programstyle.h"
#include "shell/qtservices.h"
#include "shell/settings.h"
#include "timing/timerbar.h"

TTickwellApp::TTickwellApp(TShellServices services, const TStartOptions& options) {
  MainDlg_ = std::make_unique<TMainDlg>(State_, services, options);
  TMainDlg* main = MainDlg_.get();
  AboutBox_ = new TAboutBox(main);
  AutoRunDlg_ = new TAutoRunDlg(
      services.Messages, services.Help, State_.LogDirty, [main] { main->UpdateBeginGlyph(); }, main);
  // Most starts never show the fee dialog: it is made when first needed.
  auto makeSvcFeesDlg = [this, main, services] {
    return new TSvcFeesDlg(
        services.Messages, services.Help, State_.LogDirty, [main](int index) { return main->TimerLabel(index); }, main);
  };
  TimerBtnDlg_ = std::make_unique<TTimerBtnDlg>(main->Clock(), *main, services.Screen, State_.SettingsPath);
  main->AttachWindows(AboutBox_, AutoRunDlg_, makeSvcFeesDlg, TimerBtnDlg_.get());
  Network_ = new TNetworkTiming(*main, TimerBtnDlg_.get(), State_, services.Ticks, services.Messages, services.Help,
                                [] { return QDBusConnection::systemBus(); });
}

TTickwellApp::~TTickwellApp() {
  TimerBtnDlg_.reset();
  MainDlg_.reset();
}

void TTickwellApp::Start() {
  TMainDlg* main = MainDlg_.get();
  if (main->StartMinimized()) {
    // Minimised and not activated.
    main->setAttribute(Qt::WA_ShowWithoutActivating);
    main->showMinimized();
  } else {
    main->show();
  }
  main->PlaceWindow();
  QMetaObject::invokeMethod(
      main, [main] { main->UMLoadLog(); }, Qt::QueuedConnection);
  QMetaObject::invokeMethod(
      main, [main] { main->UMAfterStart(); }, Qt::QueuedConnection);
  // After the log and a session waiting in the journal are loaded: a
  // connection already up begins a session only when none is pending.
  QMetaObject::invokeMethod(
      main, [this] { Network_->Start(); }, Qt::QueuedConnection);
}

void TTickwellApp::BringToTop() {
  TMainDlg* main = MainDlg_.get();
  if (main->isVisible()) {
    main->BringToFront();
    return;
  }
  // While the user is on line the bar stands for the program.
  if (TimerBtnDlg_->isVisible()) {
    TimerBtnDlg_->raise();
    TimerBtnDlg_->activateWindow();
  }
}

void TTickwellApp::OpenHandedLog(const std::string& logPath) {
  BringToTop();
  WaitingLog_ = logPath;
  if (WaitingLogTimer_ == nullptr) {
    WaitingLogTimer_ = new QTimer(MainDlg_.get());
    WaitingLogTimer_->setInterval(250);
    QObject::connect(WaitingLogTimer_, &QTimer::timeout, MainDlg_.get(), [this] { OpenWaitingLog(); });
  }
  // After the socket's event, from the event loop, as a menu command runs.
  QTimer::singleShot(0, MainDlg_.get(), [this] { OpenWaitingLog(); });
}

void TTickwellApp::OpenWaitingLog() {
  if (WaitingLog_.empty()) return;
  // File > Open Log is out of reach while the bar is up (a session runs) or
  // a dialog or message is open: the log waits for the main window.
  if (!MainDlg_->isVisible() || QApplication::activeModalWidget() != nullptr) {
    WaitingLogTimer_->start();
    return;
  }
  WaitingLogTimer_->stop();
  const std::string logPath = std::exchange(WaitingLog_, {});
  MainDlg_->BringToFront();
  MainDlg_->OpenHandedLog(logPath);
}

bool TTickwellApp::EndWithoutQuestion() { return MainDlg_->FormClose(false); }

// --- one running copy ------------------------------------------------------

namespace {

bool SocketAddress(const QByteArray& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return true;
}

// Only this user's own copies talk to each other: the socket file keeps other
// users out, and each side also checks who is at the other end, so a socket
// another user placed at the same path is never trusted.
bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t length = sizeof(peer);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof(peer) &&
         peer.uid == ::getuid();
}

// A request holds a path of at most PATH_MAX bytes in base64.
constexpr qsizetype MaxRequestBytes = 16384;

// Waits up to timeoutMs for fd to be ready for events; false on a timeout or an error.
bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd entry{fd, events, 0};
  int ready = 0;
  do {
    ready = ::poll(&entry, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && (entry.revents & (events | POLLHUP)) != 0;
}

}  // namespace

namespace {

// A directory, not a link to one, of this user's, that nobody else may enter.
bool IsPrivateFolder(const QString& path) {
  struct stat info {};
  return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// parent/name made with mode 700 unless it is there; the folder when it is
// private, whoever made it, else empty.
QString MakePrivateFolder(const QString& parent, const QString& name) {
  if (parent.isEmpty() || !QDir().mkpath(parent)) return {};
  const QString path = parent + "/" + name;
  // EEXIST is fine: the check below decides whether what is there will do.
  ::mkdir(QFile::encodeName(path).constData(), 0700);
  return IsPrivateFolder(path) ? path : QString();
}

}  // namespace

QString PrivateSocketFolder(const QString& runtimeDir, const QString& tempDir, const QString& fallbackDir) {
  if (IsPrivateFolder(runtimeDir)) return runtimeDir;
  const QString name = QString("tickwell-%1").arg(::getuid());
  // A folder that someone else made first, or opened, or linked elsewhere,
  // is not taken: the user's own folder is next.
  QString folder = MakePrivateFolder(tempDir, name);
  if (folder.isEmpty()) folder = MakePrivateFolder(fallbackDir, name);
  return folder;
}

TSingleInstance::TSingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), SocketPath_(QFile::encodeName(socketPath)) {}

TSingleInstance::~TSingleInstance() {
  if (Server_ < 0) return;
  delete ServerNotifier_;
  ::close(Server_);
  ::unlink(SocketPath_.constData());
}

QString TSingleInstance::DefaultSocketPath() {
  const QString folder = PrivateSocketFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(),
                                             QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
  if (folder.isEmpty()) return {};
  return folder + QString("/tickwell-%1").arg(::getuid());
}

bool TSingleInstance::Listening() const { return Server_ >= 0; }

QByteArray MakeRequest(const std::string& logPath) {
  if (logPath.empty()) return "raise\n";
  return "open " + QByteArray::fromStdString(logPath).toBase64() + "\n";
}

TRequest ParseRequest(const QByteArray& line) {
  if (line == "raise") return {true, {}};
  if (!line.startsWith("open ")) return {};
  const auto decoded = QByteArray::fromBase64Encoding(line.mid(5), QByteArray::AbortOnBase64DecodingErrors);
  // A full path or nothing: a name without its folder would be taken from
  // this copy's current directory, not the one the second start was given it in.
  const QByteArray& path = decoded.decoded;
  if (!decoded || path.isEmpty() || !path.startsWith('/') || path.contains('\0')) return {};
  return {true, path.toStdString()};
}

bool TSingleInstance::AskRunningCopy(const QByteArray& request) {
  sockaddr_un address{};
  if (!SocketAddress(SocketPath_, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  if (!connected && errno == EAGAIN && WaitFor(fd, POLLOUT, 1000)) {
    // A full backlog: the connection completes when the copy accepts.
    int error = 0;
    socklen_t length = sizeof(error);
    connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
  connected = connected && PeerIsThisUser(fd);
  if (connected) {
    // A path is a few kilobytes at most: the socket's buffer takes it whole.
    if (WaitFor(fd, POLLOUT, 1000)) {
      [[maybe_unused]] const ssize_t sent =
          ::send(fd, request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL);
    }
    // A copy that is still starting answers later or not at all; this one
    // ends either way.
    if (WaitFor(fd, POLLIN, 2000)) {
      char answer[16];
      [[maybe_unused]] const ssize_t got = ::recv(fd, answer, sizeof(answer), 0);
    }
  }
  ::close(fd);
  return connected;
}

bool TSingleInstance::Listen() {
  sockaddr_un address{};
  if (!SocketAddress(SocketPath_, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  // Only the user may connect: the socket's file is made without access for others.
  const mode_t mask = ::umask(077);
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::umask(mask);
  if (!bound || ::listen(fd, 8) != 0) {
    ::close(fd);
    return false;
  }
  Server_ = fd;
  return true;
}

bool TSingleInstance::Acquire(const std::string& handedLog) {
  // Without a private folder there is no socket that only this user's
  // copies could reach: the program runs without the check.
  if (SocketPath_.isEmpty()) return true;
  const QByteArray request = MakeRequest(handedLog);
  if (AskRunningCopy(request)) return false;
  if (!Listen()) {
    // Another copy may have begun listening a moment ago.
    if (AskRunningCopy(request)) return false;
    ::unlink(SocketPath_.constData());
    if (!Listen()) {
      // No lock to be had: the program runs all the same rather than not at all.
      return true;
    }
  }
  ServerNotifier_ = new QSocketNotifier(Server_, QSocketNotifier::Read, this);
  connect(ServerNotifier_, &QSocketNotifier::activated, this, [this] { ServeConnection(); });
  return true;
}

void TSingleInstance::ServeConnection() {
  for (;;) {
    const int client = ::accept4(Server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) return;
    if (!PeerIsThisUser(client)) {
      ::close(client);
      continue;
    }
    auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
    auto received = std::make_shared<QByteArray>();
    const auto finish = [notifier, client] {
      notifier->setEnabled(false);
      notifier->deleteLater();
      ::close(client);
    };
    connect(notifier, &QSocketNotifier::activated, this, [this, received, finish, client] {
      char buffer[4096];
      const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
      if (got <= 0) {
        // The other side has gone.
        finish();
        return;
      }
      received->append(buffer, static_cast<qsizetype>(got));
      const qsizetype end = received->indexOf('\n');
      if (end < 0) {
        // No request is this long: the connection is dropped unanswered.
        if (received->size() > MaxRequestBytes) finish();
        return;
      }
      const TRequest request = ParseRequest(received->left(end));
      received->clear();
      if (!request.Valid) {
        finish();
        return;
      }
      static const char answer[] = "ok\n";
      [[maybe_unused]] const ssize_t sent = ::send(client, answer, sizeof(answer) - 1, MSG_NOSIGNAL);
      emit ActivationRequested(request.LogPath);
    });
  }
}

// --- the program --------------------------------------------------------------

namespace {

// For pictures of the windows: TICKWELL_SCREENSHOT_WINDOW names a window
// (main, about, autorun, fees, timerbar, help), TICKWELL_SCREENSHOT_FILE the
// PNG. After start-up that window is shown, the screen is grabbed so the
// window's frame shows too, and the program ends without saving anything.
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
    } else if (window == "timerbar") {
      app.MainDlg().hide();
      target = &app.TimerBtnDlg();
      wait = 2600;  // a couple of counted seconds on the caption strip
    }
    target->show();
    if (window == "timerbar") app.TimerBtnDlg().TimerBtnClick(0);
    QTimer::singleShot(wait, &app.MainDlg(), [target, file] {
      // The screen's pixels, so that a frame drawn by the window manager shows.
      const QRect frame = target->frameGeometry();
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file, "PNG");
      }
      QCoreApplication::exit(0);
    });
  });
}

// On native Wayland the first showing of the bar says once what the session
// does not allow it, after the bar is up.
class TWaylandNotice : public QObject {
 public:
  TWaylandNotice(IMessages& messages, QObject* parent) : QObject(parent), Messages_(messages) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { Messages_.Information(ProgramCaption, WaylandLimitsText); });
    }
    return false;
  }

 private:
  IMessages& Messages_;
};

}  // namespace

int RunTickwell(const char* program, const TCommandLine& commandLine) {
  // Qt sees its own options only: never the log's name, nor a word after "--".
  std::vector<QByteArray> qtArguments{QByteArray(program)};
  for (const QString& argument : commandLine.QtArguments) qtArguments.push_back(QFile::encodeName(argument));
  std::vector<char*> argv;
  for (QByteArray& argument : qtArguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(qtArguments.size());
  QApplication application(argc, argv.data());
  QApplication::setApplicationName("Tickwell");
  QApplication::setOrganizationName("Tickwell");
  QApplication::setWindowIcon(ProgramIcon());
  QApplication::setStyle(new TProgramStyle(QApplication::style()->name()));
  // Every window of the program, its message boxes and file dialogs among
  // them, speaks in the one font; no control ever lays out text in another
  // first, so only the one is loaded at start.
  QApplication::setFont(DialogFont());

  // The running copy has another current directory: it is handed the full path.
  const std::string logArgument =
      commandLine.LogArgument.empty() ? std::string() : ExpandFileName(commandLine.LogArgument);
  TSingleInstance instance(TSingleInstance::DefaultSocketPath());
  if (!instance.Acquire(logArgument)) return 0;

  // The main window's close ends the program, not the last window hidden:
  // the main window is hidden while the bar is up.
  QApplication::setQuitOnLastWindowClosed(false);

  TStartOptions options;
  // The desktop's folders, named after the program alone; until they were
  // used, everything lived in Qt's data folder of organisation and program,
  // from where it moves over at the first start.
  const std::string dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  const TProgramDirs dirs =
      ProgramDirs(QCoreApplication::applicationDirPath().toStdString(),
                  QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() + "/tickwell",
                  dataHome + "/tickwell");
  if (!dirs.Portable) MoveOldHomeFiles(dataHome + "/Tickwell/Tickwell", dirs);
  options.HomeDir = dirs.Data;
  options.SettingsDir = dirs.Settings;
  options.LogArgument = commandLine.LogArgument;
  options.Minimized = commandLine.Minimized;

  TQtMessages messages;
  TQtFileDialog fileDialog;
  TSystemClock clock;
  TSystemTicks ticks;
  TQtScreen screen;
  TQtProgramStarter starter;
  THelpWindow help;
  TShellServices services{messages, fileDialog, clock, ticks, screen, starter, help, RegionalFromEnvironment()};

  TTickwellApp app(services, options);
  if (NativeWayland(QGuiApplication::platformName())) {
    app.TimerBtnDlg().installEventFilter(new TWaylandNotice(messages, &app.TimerBtnDlg()));
  }
  QObject::connect(&app.MainDlg(), &TMainDlg::Finished, &application, [] { QCoreApplication::exit(0); });
  QObject::connect(&instance, &TSingleInstance::ActivationRequested, &application, [&app](const std::string& logPath) {
    if (logPath.empty()) {
      app.BringToTop();
    } else {
      app.OpenHandedLog(logPath);
    }
  });

  const TTerminationSignals terminationSignals([&app](int) {
    if (app.EndWithoutQuestion()) QCoreApplication::exit(0);
  });
  // The end of the desktop session: the close with its question when the
  // session manager lets the program ask, then the program ends.
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &application, [&app](QSessionManager& manager) {
    const bool ask = manager.allowsInteraction();
    const bool closed = app.MainDlg().FormClose(ask);
    if (ask) manager.release();
    if (closed) QCoreApplication::exit(0);
  });

  const QString shotWindow = qEnvironmentVariable("TICKWELL_SCREENSHOT_WINDOW");
  const QString shotFile = qEnvironmentVariable("TICKWELL_SCREENSHOT_FILE");
  if (!shotWindow.isEmpty() && !shotFile.isEmpty()) ScheduleScreenshot(app, help, shotWindow, shotFile);

  app.Start();

  // For tools/bench: "startup" closes the main window once the start has run
  // (the start-up figure); "timing" starts timer 1 as the timer bar's first
  // button would and leaves it counting (the cost of a running timer). Posted
  // twice, so that they come after what the start posts.
  const QString bench = qEnvironmentVariable("TICKWELL_BENCH");
  const auto afterStart = [&app](std::function<void()> action) {
    QTimer::singleShot(0, &app.MainDlg(), [&app, action] { QTimer::singleShot(0, &app.MainDlg(), action); });
  };
  if (bench == "startup") afterStart([&app] { app.MainDlg().close(); });
  if (bench == "timing") afterStart([&app] { app.TimerBtnDlg().TimerBtnClick(0); });
  return QApplication::exec();
}
