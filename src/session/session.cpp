#include "session/session.h"

#include <QLocale>
#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "log/billing.h"
#include "log/connectionparams.h"
#include "platform/coretexts.h"
#include "platform/format.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/savefile.h"
#include "platform/text.h"
#include "session/autorunrules.h"
#include "session/usernames.h"
#include "timing/barplace.h"

namespace {

// Wake-ups of the clock, a second each, for which a warning stays on the caption.
constexpr int CaptionNoteWakeUps = 10;

std::int16_t To16(int value) {
  return static_cast<std::int16_t>(
      std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

void TRun::Answer(bool yes) {
  if (Ask && Ask->Kind == TQuestion::YesNo) Notes.Answer(Ask->Text, yes);
  Ask.reset();
}

void TRun::ChooseFile(std::optional<std::string> path) {
  if (Ask && Ask->Kind == TQuestion::ChooseFile) Chosen = std::move(path);
  Ask.reset();
}

// The file dialog of the file commands, answered from the run under way: a
// file not yet chosen goes into the run's Ask and counts as a cancel there.
class TSession::TAnswering : public IFileDialog {
 public:
  explicit TAnswering(TSession& session) : Session_(session) {}

  TRun* Run = nullptr;

  std::optional<std::string> Execute(const TFileDialogSetup& setup) override {
    if (Run == nullptr) return std::nullopt;
    if (Run->Chosen) return *std::exchange(Run->Chosen, std::nullopt);
    if (!Run->Ask && !Session_.Notes_.Unanswered())
      Run->Ask = TRun::TQuestion{TRun::TQuestion::ChooseFile, {}, false, setup};
    return std::nullopt;
  }

  // The journal's failures go into the command's notes, or out as Told
  // between commands.
  void Say(TNote note) {
    if (Run == nullptr) {
      emit Session_.Told(note);
      return;
    }
    Session_.Notes_.Add(std::move(note));
  }

 private:
  TSession& Session_;
};

TSession::TSession(TSessionServices services, const TSessionStart& start, QObject* parent)
    : QObject(parent),
      Services_(services),
      HomeDir_(start.HomeDir),
      Timer_(999, false, [this] { Timer1Timer(); }),
      Clock_(State_, Services_.Ticks, Timer_, *this, Services_.Clock),
      Answering_(std::make_unique<TAnswering>(*this)),
      Journal_(JournalPath(start.HomeDir), State_, Services_.Clock, Services_.Ticks,
               [this](const std::string& text) {
                 Answering_->Say({TNote::Error, text});
               }),
      Log_{State_,
           Notes_,
           Services_.Clock,
           Services_.Regional,
           this,
           [this](const std::string& path, int alreadyLogged) {
             // The journal says itself when it cannot be written; the update
             // goes on.
             Journal_.OnCommit(path, alreadyLogged);
             return TFileResult();
           }},
      FileCommands_{Log_, *Answering_, start.HomeDir, [this] { Clear(); }},
      Rules_(*this, Services_.Ticks),
      Network_(*this),
      BarSize_{TimerBarWidth, TimerBarHeight} {
  Deadline_.setSingleShot(true);
  connect(&Deadline_, &QTimer::timeout, this, [this] {
    Rules_.Poll();
    ArmDeadline();
  });
  Clock_.SetTimerVal();
  // Options that name no settings folder keep the settings beside
  // default.log, as a portable installation does.
  State_.SettingsPath = (start.SettingsDir.empty() ? HomeDir_ : start.SettingsDir) + "/tickwell.ini";
  State_.LogPath = HomeDir_ + "/default.log";
  TSettings defaults;
  defaults.LogPath = State_.LogPath;
  defaults.UserName = State_.UserName;
  Loaded_ = LoadSettings(State_.SettingsPath, defaults);
  State_.ByDate = Loaded_.ByDate;
  WarningsOn_ = Loaded_.Warnings;
  Warnings_.Restore(Loaded_.Warned);
  State_.LogPath = Loaded_.LogPath;
  State_.UserName = Loaded_.UserName;
  for (const std::string& name : Loaded_.UserNames) {
    UserNames_.insert(UserNames_.begin() + static_cast<std::ptrdiff_t>(SortedInsertIndex(UserNames_, name)), name);
  }
  if (!start.LogArgument.empty()) State_.LogPath = ExpandFileName(start.LogArgument);
  State_.EntryTable = std::make_unique<TEntryTable>();
}

TSession::~TSession() = default;

template <typename F>
void TSession::Step(TRun& run, F&& step) {
  TRun* const outer = std::exchange(Answering_->Run, &run);
  Notes_ = std::move(run.Notes);
  // The core's failures come back as results and are noted where they come
  // back; what a library throws (memory running out, a conversion) ends the
  // command here, at the core's edge.
  try {
    step();
  } catch (const std::exception& error) {
    if (!Notes_.Unanswered()) Notes_.Error(error.what());
  }
  run.Notes = std::move(Notes_);
  Notes_ = {};
  if (!run.Ask && run.Notes.Unanswered())
    run.Ask = TRun::TQuestion{TRun::TQuestion::YesNo, *run.Notes.Unanswered(), run.Notes.UnansweredDefaultNo(), {}};
  Answering_->Run = outer;
}

void TSession::AfterChange() {
  Figures_.reset();
  const bool pending = Pending();
  if (pending && WarningsOn_) {
    const TCostSoFar& figures = Figures();
    // The notification's dates in the windows' locale, as the Summary shows them.
    for (const TCostWarning& warning :
         Warnings_.Due(State_.LogPath, figures, State_.ActiveTimer, Labels(), Services_.Regional, QLocale())) {
      emit WarningDue(warning.Summary, warning.Body, warning.Caption);
    }
  }
  emit Changed();
}

// --- what the views show --------------------------------------------------

std::string TSession::BarCaption() const {
  if (!BarNote_.empty()) return BarNote_;
  if (CaptionNoteTicks_ > 0) return CaptionNote_;
  return ClockCaption_;
}

const TCostSoFar& TSession::Figures() {
  if (!Figures_) Figures_ = Logged_.Figures(State_, State_.Params.Fees, Services_.Regional, Services_.Clock.Now());
  return *Figures_;
}

std::array<std::string, 4> TSession::Labels() const { return ReportLabels(State_.Params); }

std::string TSession::CostTip() {
  if (!Pending()) return {};
  const std::string tip = ::CostTip(Figures(), State_.ActiveTimer, Labels(), Services_.Regional);
  // A warning on the caption in its short form is whole in the tooltip.
  return CaptionNoteTicks_ > 0 ? CaptionNoteTip_ + "\n" + tip : tip;
}

std::string TSession::TrayTip() {
  if (!Pending()) return ProgramCaption;
  const std::string cost = CostSoFarText(Figures(), Services_.Regional);
  const int timer = State_.ActiveTimer;
  const std::array<std::string, 4> labels = Labels();
  const std::string running = TimerRunning() ? labels[static_cast<std::size_t>(timer)] + " - " +
                                                   FormatElapsed(State_.TimerSecs[static_cast<std::size_t>(timer)])
                                             //: The tray icon's tooltip while a session waits with no timer running
                                             : CoreText("Clock", QT_TRANSLATE_NOOP("Clock", "Tickwell - stopped"));
  return running + "\n" + cost;
}

// --- the clock's view and the log's host -------------------------------------

void TSession::SetTimerValue(int /*index*/, const std::string& /*text*/) {
  // The views show the seconds themselves; they redraw after the command.
}

void TSession::SetBarCaption(const std::string& text) {
  ClockCaption_ = text;
  BarNote_.clear();
}

void TSession::SetTimerButtonRed(int /*index*/, bool /*red*/) {}

TSize TSession::ScreenSize() { return Services_.Screen.ScreenSize(); }

TRect TSession::WorkArea() { return Services_.Screen.WorkArea(); }

TSize TSession::BarSize() { return BarSize_; }

bool TSession::ShowLog(TOpenLog& /*state*/) {
  Logged_.Forget();
  emit LogLoaded();
  return true;
}

// --- commands --------------------------------------------------------------

void TSession::LoadLog(TRun& run) {
  Step(run, [this] {
    // Neither read nor replaced; said once, at the start. A read-only one is
    // read, and its save fails in silence as any other.
    if (const TFileTarget settings = ResolveFile(State_.SettingsPath); settings.Refusal != TFileRefusal::None) {
      Notes_.Error(CoreText(
          "Session", QT_TRANSLATE_NOOP("Session", "%1. The settings are neither read from it nor saved into it."),
          RefusalText(settings, State_.SettingsPath)));
    }
    if (FileExists(State_.LogPath)) {
      LoadLogParams(State_.LogPath, Log_);
    } else {
      CreateLog(State_.LogPath, Log_);
    }
    RestorePendingSession();
  });
  FollowCurrentLog();
  AfterChange();
}

void TSession::RestorePendingSession() {
  const TJournalRead read = ReadJournal(Journal_.Path(), Services_.Clock.Now(), Services_.Regional);
  if (read.Kind == TJournalRead::None) return;
  if (read.Kind == TJournalRead::Logged) {
    // The run that ended had added the session already: nothing is pending.
    Journal_.OnClear();
    return;
  }
  if (read.Kind == TJournalRead::Unreadable) {
    Notes_.Information(JournalMessage(read, Services_.Regional));
    // Told once: the next start does not show it again. A journal that
    // cannot be removed is told of again at the next start, which is all
    // that can be done about it now.
    static_cast<void>(RemoveJournal(Journal_.Path()));
    return;
  }
  // The session goes to the log it was timed for, also when the run that
  // ended had switched logs since the start; when that log is not there, to
  // the current one, and the journal keeps it until then.
  if (!read.LogMissing && read.Journal.LogPath != State_.LogPath) LoadLogParams(read.Journal.LogPath, Log_);
  RestoreJournal(read.Journal, State_);
  Clock_.SetTimerVal();
  // The journal stays: the session is still pending.
  Notes_.Information(JournalMessage(read, Services_.Regional, State_.LogPath));
}

void TSession::Timer1Timer() {
  const bool pending = Pending();
  Clock_.Timer1Timer();
  // Seconds counted after a Clear began a session: journaled at once, as a
  // press begins one.
  if (!pending && Pending()) {
    Journal_.OnPress();
  } else {
    Journal_.OnTick(Services_.Ticks.GetTickCount());
    if (CaptionNoteTicks_ > 0) --CaptionNoteTicks_;
  }
  AfterChange();
}

bool TSession::Begin(TRun& run, bool startProgram, bool byHand) {
  if (byHand) BegunByHand_ = true;
  const std::string workDir = State_.Params.WorkDir;
  if (!workDir.empty()) {
    if (const TFileResult changed = SetCurrentDir(workDir); !changed) {
      run.Notes.Error(CoreText("Session",
                               QT_TRANSLATE_NOOP("Session", "The working directory %1 could not be made current: %2"),
                               {workDir, changed.Reason()}));
      if (!Pending()) BegunByHand_ = false;
      run.Result = false;
      return false;
    }
  }
  const std::string cmdLine = startProgram ? State_.Params.CmdLine : std::string();
  if (!cmdLine.empty()) {
    // Started directly, never through a shell; one that does not start is
    // reported, and the session goes on.
    const std::vector<std::string> command = SplitCommandLine(cmdLine);
    if (!command.empty()) {
      const TStartResult started = Services_.Starter.Start(command.front(), {command.begin() + 1, command.end()});
      if (!started) {
        run.Notes.Error(
            CoreText("Session",
                     QT_TRANSLATE_NOOP("Session",
                                       "The program %1 could not be started: %2\n\nIt is the log's Auto Run "
                                       "command line."),
                     {command.front(), started.Reason}));
      }
    }
  }
  run.Result = true;
  return true;
}

void TSession::TimerPress(int index) {
  Clock_.TimerBtnClick(index);
  Journal_.OnPress();
  AfterChange();
}

void TSession::Stop() {
  Clock_.StopBtnClick();
  Journal_.OnStop();
  AfterChange();
}

void TSession::Clear() {
  Clock_.ClearBtnClick();
  Journal_.OnClear();
  BegunByHand_ = false;
  AfterChange();
}

void TSession::BarClosed(int left, int top) {
  SetBarPlace(left, top);
  // A Begin that timed nothing leaves nothing of the user's.
  if (!Pending()) BegunByHand_ = false;
  AfterChange();
}

void TSession::SetBarPlace(int left, int top) {
  State_.Params.Top = To16(top);
  State_.Params.Left = To16(left);
}

void TSession::UpdateLog(TRun& run) {
  Step(run, [this] {
    if (::UpdateLog(State_.LogPath, Log_)) {
      Clock_.ClearBtnClick();
      State_.LogDirty = false;
      BegunByHand_ = false;
    }
  });
  Journal_.OnUpdated();
  AfterChange();
}

bool TSession::PendingSessionQuestion(TRun& run) {
  // Step 0 of the file commands; done once it needs no answer.
  if (run.Step > 0) return true;
  Step(run, [this] {
    const bool pending = Pending();
    FileCommands_.PendingSessionQuestion();
    if (pending && !Pending()) BegunByHand_ = false;
  });
  // The journal follows the question's update, whatever it did.
  Journal_.OnUpdated();
  if (run.Ask) return false;
  run.Step = 1;
  return true;
}

void TSession::NewLogFile(TRun& run) {
  if (PendingSessionQuestion(run)) {
    Step(run, [this, &run] {
      if (run.Step == 1) {
        const auto path = Answering_->Execute(FileCommands_.NewLogDialog());
        if (run.Ask) return;
        run.Step = 2;
        if (!path) return;
        run.Chosen = path;
      }
      if (run.Step == 2 && run.Chosen && *run.Chosen) {
        const std::string path = **run.Chosen;
        FileCommands_.NewLogFileAt(path);
        // Chosen again when the overwrite question comes back answered.
        if (!Notes_.Unanswered()) run.Chosen.reset();
      }
    });
  }
  FollowCurrentLog();
  AfterChange();
}

void TSession::OpenLog(TRun& run) {
  if (PendingSessionQuestion(run)) {
    Step(run, [this] {
      const auto path = Answering_->Execute(FileCommands_.OpenLogDialog());
      if (path) FileCommands_.LoadLog(*path);
    });
  }
  FollowCurrentLog();
  AfterChange();
}

void TSession::OpenHandedLog(TRun& run, const std::string& path) {
  if (PendingSessionQuestion(run)) {
    Step(run, [this, &path] { FileCommands_.OpenNamedLogAt(path); });
  }
  FollowCurrentLog();
  AfterChange();
}

void TSession::RemoveLog(TRun& run) {
  Step(run, [this] {
    const auto path = Answering_->Execute(FileCommands_.RemoveLogDialog());
    if (path) FileCommands_.RemoveLogAt(*path);
  });
}

void TSession::ViewLog(TRun& run) {
  if (!FileExists(State_.LogPath)) return;
  // The user's viewer when tickwell.ini names one, else the desktop's opener;
  // the log's whole path is its argument. A viewer that cannot start is
  // reported with the system's reason, also when the opener finds out later
  // (then outside the command, as Told).
  const std::string viewer = TIniFile(State_.SettingsPath).ReadString("Tickwell", "Viewer", "");
  if (viewer.empty()) {
    const auto noViewerText = [log = State_.LogPath, settings = State_.SettingsPath](const std::string& reason) {
      return CoreText("Session",
                      QT_TRANSLATE_NOOP("Session",
                                        "No program to show the log file was found:\n%1\n%2\n\nName a text viewer as "
                                        "Viewer in the [Tickwell] section of\n%3"),
                      {log, reason, settings});
    };
    const TStartResult opened =
        Services_.Starter.OpenWithDefault(State_.LogPath, [this, noViewerText](const std::string& reason) {
          emit Told(TNote{TNote::Error, noViewerText(reason)});
        });
    if (!opened) run.Notes.Error(noViewerText(opened.Reason));
    return;
  }
  std::vector<std::string> command = SplitCommandLine(viewer);
  if (command.empty()) return;
  std::vector<std::string> args(command.begin() + 1, command.end());
  args.push_back(State_.LogPath);
  const TStartResult started = Services_.Starter.Start(command.front(), args);
  if (!started) {
    run.Notes.Error(
        CoreText("Session",
                 QT_TRANSLATE_NOOP("Session", "The viewer %1 could not be started: %2\n\nIt is named as Viewer in\n%3"),
                 {command.front(), started.Reason, State_.SettingsPath}));
  }
}

TEditResult TSession::CorrectLog(const TSessionEdit& edit) {
  TEditResult result = ::EditLog(State_.LogPath, edit, Log_);
  if (result.InLog()) {
    Logged_.Forget();
    AfterChange();
  }
  return result;
}

void TSession::SelectService(int index) {
  if (::SelectService(State_.Params, index)) AfterChange();
}

void TSession::SetTimerLabel(int index, const std::string& label) {
  if (index < 0 || index > 3 || State_.Params.TimerLabels[static_cast<std::size_t>(index)] == label) return;
  State_.Params.TimerLabels[static_cast<std::size_t>(index)] = label;
  AfterChange();
}

void TSession::SetUserName(const std::string& name) {
  if (State_.UserName == name) return;
  State_.UserName = name;
  emit Changed();
}

void TSession::UserNameDeleteKey(const std::string& text) {
  if (!DeleteUserName(UserNames_, text)) return;
  State_.UserName.clear();
  emit Changed();
}

void TSession::UserNameLeft(const std::string& text) {
  if (AddUserNameOnExit(UserNames_, text)) emit Changed();
}

void TSession::SetByDate(bool byDate) {
  if (State_.ByDate == byDate) return;
  State_.ByDate = byDate;
  emit Changed();
}

void TSession::SetWarnings(bool on) {
  if (WarningsOn_ == on) return;
  WarningsOn_ = on;
  emit Changed();
}

void TSession::SetFees(const TFeeSchedule& fees) {
  State_.Params.Fees = fees;
  AfterChange();
}

void TSession::SetAutoRun(const std::string& cmdLine, const std::string& workDir, bool begChk) {
  State_.Params.CmdLine = cmdLine;
  State_.Params.WorkDir = workDir;
  State_.Params.BegChk = begChk;
  AfterChange();
}

void TSession::SetConnectionChoice(TRun& run, const TConnectionChoice& choice) {
  Step(run, [this, &choice] {
    if (const TFileResult written = WriteConnectionChoice(State_.LogPath, choice); !written)
      Notes_.Error(written.Message());
  });
  State_.Connection = choice;
  ChoiceLog_ = State_.LogPath;
  Rules_.SetChoice(choice);
  ArmDeadline();
  AfterChange();
}

void TSession::MarkDirty() { State_.LogDirty = true; }

void TSession::ShowCaptionNote(const std::string& caption, const std::string& tip) {
  CaptionNote_ = caption;
  CaptionNoteTip_ = tip;
  CaptionNoteTicks_ = CaptionNoteWakeUps;
  BarNote_.clear();
  emit Changed();
}

void TSession::SaveSettings(const TSettings& windows) {
  TSettings settings = windows;
  settings.LogPath = State_.LogPath;
  settings.UserName = State_.UserName;
  settings.ByDate = State_.ByDate;
  settings.Warnings = WarningsOn_;
  settings.Warned = Warnings_.State();
  settings.UserNames = UserNames_;
  // A save that fails is passed over in silence.
  static_cast<void>(::SaveSettings(State_.SettingsPath, settings));
}

void TSession::Close(TRun& run, bool ask, const TSettings& windows) {
  run.Result = true;
  if (Closed_) return;
  if (!ask) {
    // Ended without a question: a pending session stays in its journal and
    // comes back at the next start. The whole seconds run up to now are
    // counted before they are kept.
    Clock_.Timer1Timer();
    Journal_.OnSignal();
    SaveSettings(windows);
    // The program may be ending from inside a command's message box, whose
    // command still runs to its end: the entry table goes with the program.
    Closed_ = true;
    return;
  }
  if (Pending() || State_.LogDirty) {
    const bool update = run.Notes.Ask(CoreText(
        "Session",
        QT_TRANSLATE_NOOP("Session", "Some changes have not been saved. Would you like to Update the Log file?")));
    if (run.Notes.Unanswered()) {
      run.Ask = TRun::TQuestion{TRun::TQuestion::YesNo, *run.Notes.Unanswered(), false, {}};
      return;
    }
    if (update) {
      TUpdateFailure failure = TUpdateFailure::None;
      Step(run, [this, &failure] {
        try {
          ::UpdateLog(State_.LogPath, Log_, &failure);
        } catch (const std::exception&) {
          failure = TUpdateFailure::NothingWritten;
          throw;
        }
      });
      if (run.Ask) return;
      // A report that could not be written leaves the session in the
      // journal for the next start, and the close goes on.
      Journal_.OnUpdated();
      // The log could not be read back, was refused or is full, and nothing
      // was written: the window stays open with nothing saved and the session
      // pending, so a later close asks again (after a new log is opened).
      if (failure == TUpdateFailure::NothingWritten || failure == TUpdateFailure::LogFull) {
        run.Result = false;
        AfterChange();
        return;
      }
    } else {
      Journal_.OnCloseNo();
    }
  }
  SaveSettings(windows);
  State_.EntryTable.reset();
  Closed_ = true;
}

// --- the network -------------------------------------------------------------

void TSession::FollowCurrentLog() {
  if (ChoiceLog_ == State_.LogPath && Rules_.Choice() == State_.Connection.Bounded()) return;
  ChoiceLog_ = State_.LogPath;
  Rules_.SetChoice(State_.Connection);
  ArmDeadline();
}

void TSession::ArmDeadline() {
  const std::int32_t wait = Rules_.MillisecondsToDeadline();
  if (wait < 0) {
    Deadline_.stop();
    return;
  }
  Deadline_.start(std::max<std::int32_t>(wait, 1));
}

// A session the user began counts as pending for the rules from Begin on, so
// that the network neither times nor ends it.
bool TSession::SessionPending() { return Pending() || BegunByHand_; }

int TSession::RunningTimer() { return State_.ActiveTimer; }

void TSession::BeginSession(int timer, const TConnection& /*via*/) {
  TimerPress(timer);
  emit BarWanted(State_.Params.BegChk);
}

void TSession::PauseCounting() { Stop(); }

void TSession::ResumeCounting(int timer) { TimerPress(timer); }

void TSession::EndSession(bool leavePending) {
  Stop();
  emit BarCloseWanted();
  if (leavePending) return;
  TRun run;
  UpdateLog(run);
  // No one is asked in the middle of the network's event: a question ends
  // the update with nothing written, and the session stays pending.
  for (const TNote& note : run.Notes.Said()) emit Told(note);
}

void TSession::ShowNetworkState(const std::string& text) {
  // On the caption only: the bar's tooltip is the cost of the session.
  BarNote_ = text;
  emit Changed();
}

void TSession::TNetworkEvents::ConnectionUp(const TConnection& connection) {
  Session_.FollowCurrentLog();
  Session_.Rules_.ConnectionUp(connection);
  Session_.ArmDeadline();
}

void TSession::TNetworkEvents::ConnectionDown(const std::string& id) {
  Session_.FollowCurrentLog();
  Session_.Rules_.ConnectionDown(id);
  Session_.ArmDeadline();
}

void TSession::TNetworkEvents::Sleeping() {
  Session_.Rules_.Sleeping();
  Session_.ArmDeadline();
}

void TSession::TNetworkEvents::Resumed() {
  Session_.FollowCurrentLog();
  Session_.Rules_.Resumed();
  Session_.ArmDeadline();
}

void TSession::TNetworkEvents::ServiceLost() { Session_.Rules_.ServiceLost(); }

void TSession::TNetworkEvents::ServiceBack() { Session_.Rules_.ServiceBack(); }
