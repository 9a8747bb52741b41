#include "log/logcycle.h"

#include <cmath>
#include <memory>
#include <utility>

#include "log/logreader.h"
#include "platform/coretexts.h"
#include "platform/datetime.h"
#include "platform/loglock.h"
#include "platform/paths.h"
#include "platform/savefile.h"
#include "platform/text.h"
#include "timing/barplace.h"

namespace {

// Texts of these boxes that are built from a file name are cut to this.
constexpr int MaxMessageChars = 79;

std::string Said(const char* source, std::initializer_list<std::string> arguments = {}) {
  return CoreText("LogCycle", source, arguments);
}

// A message around the file name of path, cut to MaxMessageChars.
std::string AboutFile(const char* source, const std::string& path) {
  return CoreTextFitName("LogCycle", source, ExtractFileName(path), MaxMessageChars);
}

TEntryTable& Table(TOpenLog& state) {
  if (!state.EntryTable) state.EntryTable = std::make_unique<TEntryTable>();
  return *state.EntryTable;
}

// What the report and its parameter file are written from.
TLogSnapshot ReportSnapshot(const TOpenLog& state) { return {state.Params, state.ByDate}; }

// Nothing but blanks and line ends: a file with nothing in it to lose.
bool IsBlankFile(const TFileTarget& file) {
  const std::optional<std::string> bytes = ReadFileWhole(file);
  return bytes && bytes->find_first_not_of(" \t\r\n") == std::string::npos;
}

// How an update or a creation ended: its result (true also for a No to the
// question whether to overwrite), why the log was not written, and the error
// the user is told (none when the message is empty).
struct TCycleOutcome {
  bool Done = true;
  TUpdateFailure Failure = TUpdateFailure::None;
  std::string Message;
};

TCycleOutcome Stopped(TUpdateFailure why, std::string message = {}) { return {false, why, std::move(message)}; }

// The report could not replace the log; the old report stays.
TCycleOutcome ReportNotWritten(const std::string& path) {
  return Stopped(TUpdateFailure::ReportNotWritten,
                 AboutFile(QT_TRANSLATE_NOOP("LogCycle", "An error occurred writing %1"), path));
}

// The one place where the failures of the log cycle are noted for the user,
// once the log's lock is let go.
bool Finish(const TCycleOutcome& outcome, TNotes& notes, TUpdateFailure* failure) {
  if (failure != nullptr) *failure = outcome.Failure;
  if (!outcome.Message.empty()) notes.Error(outcome.Message);
  return outcome.Done;
}

TCycleOutcome RewriteLog(const TLogFiles& files, TLogContext& context) {
  const std::string& path = files.Path;
  TOpenLog& state = context.State;
  TEntryTable& table = Table(state);
  state.EntryCount = 0;
  // Counting stops here; the part of a second not yet completed is not counted.
  state.ActiveTimer = -1;
  TLogEntry session;
  if (state.SessionStart > 0.0) {
    session = MakeSessionEntry(state.UserName, state.SessionStart, state.TimerSecs);
    table[0] = session;
    state.EntryCount = 1;
  }

  const TLogLock lock(files.Log, context.LockWaitMs);
  // Where no lock file can be made, no report can be either.
  if (lock.FolderNotWritable()) return ReportNotWritten(path);
  if (std::string why = LockRefusal(path, lock); !why.empty())
    return Stopped(TUpdateFailure::NothingWritten, std::move(why));
  // As the files stand under the lock: the holder before may have made the log.
  const TLogFiles current = files.Now();
  if (std::string why = current.Refusal(); !why.empty()) return Stopped(TUpdateFailure::NothingWritten, std::move(why));
  const TFileTarget& target = current.Log;

  const int year = CurrentYear(context.Clock);
  // The log is rewritten in the separators it was written in; only a new
  // log takes those of the settings.
  TRegional form = context.Regional;
  if (target.Exists) {
    TReadContext read{context.Notes, context.Regional, year};
    if (const TFileResult readBack = ReadLog(target, table, state.EntryCount, read); !readBack)
      return Stopped(TUpdateFailure::NothingWritten, readBack.Message());
    if (!read.Heading && !IsBlankFile(target) &&
        !context.Notes.AskDefaultNo(AboutFile(
            QT_TRANSLATE_NOOP("LogCycle", "%1 does not look like a Tickwell log. Replace it with a new log?"), path))) {
      return Stopped(TUpdateFailure::NothingWritten);
    }
    form = read.Form;
    if (read.Beyond > 0) {
      const bool withSession = state.SessionStart > 0.0;
      const int sessions = state.EntryCount - (withSession ? 1 : 0) + read.Beyond;
      return Stopped(TUpdateFailure::LogFull, LogFullText(path, sessions, withSession));
    }
  }

  if (state.SessionStart > 0.0) {
    // The session is in the table itself, once, whether or not it reads as
    // one of the log's.
    const TLogEntry logged = LoggedEntry(session, form, year);
    const int already =
        CountLoggedSessions(table, state.EntryCount, logged) - (SameLoggedSession(session, logged) ? 1 : 0);
    if (context.SessionCommitting) {
      if (const TFileResult marked = context.SessionCommitting(path, already); !marked)
        return Stopped(TUpdateFailure::NothingWritten, marked.Message());
    }
  }

  const TLogWrite written = WriteLog(target, table, state.EntryCount, ReportSnapshot(state), form);
  if (!written.Report) return ReportNotWritten(path);
  state.SessionStart = 0.0;
  if (!written.Params) {
    // The report holds the session already; only its parameter file is
    // behind. The user is told so, lest the session be added again.
    return {true, TUpdateFailure::None, SessionLoggedParamsNotSaved(written.Params.Message())};
  }
  return {};
}

TCycleOutcome MakeLog(const std::string& path, TLogContext& context) {
  const TLogFiles files = FindLogFiles(path);
  const TFileTarget& target = files.Log;
  if (std::string why = files.Refusal(); !why.empty()) return Stopped(TUpdateFailure::NothingWritten, std::move(why));
  if (target.Exists && !context.Notes.AskDefaultNo(AboutFile(
                           QT_TRANSLATE_NOOP("LogCycle", "%1 already exists. Do you want to overwrite it?"), path))) {
    return {};
  }
  // Taken once the question is answered, so that no other program waits on it.
  const TLogLock lock(target, context.LockWaitMs);
  if (lock.FolderNotWritable()) return Stopped(TUpdateFailure::ReportNotWritten);
  if (std::string why = LockRefusal(path, lock); !why.empty())
    return Stopped(TUpdateFailure::NothingWritten, std::move(why));
  TOpenLog& state = context.State;
  TEntryTable& table = Table(state);
  state.EntryCount = 0;
  const TLogWrite written = WriteLog(target.Path, table, 0, ReportSnapshot(state), context.Regional);
  // The caller says that a new log could not be made; nothing is shown here.
  if (!written.Report) return Stopped(TUpdateFailure::ReportNotWritten);
  // The report is there but not the parameters it was made with: the log is
  // not made current.
  if (!written.Params) return Stopped(TUpdateFailure::NothingWritten, written.Params.Message());
  LoadLogParams(path, context);
  return {};
}

}  // namespace

std::string LogInUseText(const std::string& path) {
  return Said(
      QT_TRANSLATE_NOOP("LogCycle", "%1 is in use by another program. Nothing was written; try again in a moment."),
      {ExtractFileName(path)});
}

std::string SessionLoggedParamsNotSaved(const std::string& paramsError) {
  return Said(
      QT_TRANSLATE_NOOP("LogCycle", "%1. The session is in the log already; the log's parameters were not saved."),
      {paramsError});
}

TLogFiles FindLogFiles(const std::string& path) {
  TLogFiles files;
  files.Path = path;
  files.Log = ResolveFile(path);
  files.Params = ResolveFile(ParamFileName(files.Log.Path));
  return files;
}

std::string TLogFiles::Refusal() const {
  std::string why = RefusalText(Log, ExtractFileName(Path));
  if (!why.empty()) return why;
  const std::string paramName = ExtractFileName(ParamFileName(Log.Path));
  why = RefusalText(Params, paramName);
  if (!why.empty()) return why;
  if (Params.Exists && !CanReadFile(Params.Path))
    return Said(QT_TRANSLATE_NOOP("LogCycle", "%1 cannot be read"), {paramName});
  return {};
}

TLogFiles TLogFiles::Now() const {
  TLogFiles now = *this;
  const auto again = [](const TFileTarget& found) {
    TFileTarget target = ResolveFile(found.Path);
    if (target.Path != found.Path) {
      target.Path = found.Path;
      target.Exists = true;
      target.Refusal = TFileRefusal::NotRegular;
      target.RefusedPath = found.Path;
    }
    return target;
  };
  now.Log = again(Log);
  now.Params = again(Params);
  return now;
}

std::string LockRefusal(const std::string& path, const TLogLock& lock) {
  if (lock.Held()) return {};
  if (lock.Busy()) return lock.Holder().empty() ? LogInUseText(path) : LogInUseText(path) + " (" + lock.Holder() + ")";
  return Said(QT_TRANSLATE_NOOP("LogCycle", "%1 cannot be locked against other programs (%2). Nothing was written."),
              {ExtractFileName(path), lock.Why()});
}

std::string LogFullText(const std::string& path, int sessions, bool withSession) {
  const std::string name = ExtractFileName(path);
  const std::string held = std::to_string(sessions);
  const std::string most = std::to_string(MaxLogEntries);
  if (withSession) {
    return Said(
        QT_TRANSLATE_NOOP("LogCycle",
                          "Too many Log File entries. Nothing was written; please open a new Log File. %1 holds "
                          "%2 sessions and this one; a Log File takes %3."),
        {name, held, most});
  }
  return Said(
      QT_TRANSLATE_NOOP("LogCycle",
                        "Too many Log File entries. Nothing was written; please open a new Log File. %1 holds %2 "
                        "sessions; a Log File takes %3."),
      {name, held, most});
}

bool UpdateLog(const std::string& path, TLogContext& context, TUpdateFailure* failure) {
  return UpdateLog(FindLogFiles(path), context, failure);
}

bool UpdateLog(const TLogFiles& files, TLogContext& context, TUpdateFailure* failure) {
  return Finish(RewriteLog(files, context), context.Notes, failure);
}

bool CreateLog(const std::string& path, TLogContext& context) {
  return Finish(MakeLog(path, context), context.Notes, nullptr);
}

bool LoadLogParams(const std::string& path, TLogContext& context) {
  return LoadLogParams(path, context.State, context.Host);
}

bool LoadLogParams(const std::string& path, TOpenLog& state, ILogHost* host) {
  const TRect area = host != nullptr ? host->WorkArea() : TRect{};
  const TSize bar = host != nullptr ? host->BarSize() : TSize{TimerBarWidth, TimerBarHeight};
  TLoadedParams loaded = ReadLogParams(path, state.Params, area, bar);
  if (host == nullptr) {
    // No screen to place the bar on.
    loaded.Params.Top = loaded.StoredTop;
    loaded.Params.Left = loaded.StoredLeft;
  }
  TLogParams params = std::move(loaded.Params);
  TConnectionChoice connection = std::move(loaded.Connection);
  std::string logPath = std::move(loaded.LogPath);
  std::string logFileName = std::move(loaded.LogFileName);
  std::swap(state.Params, params);
  std::swap(state.Connection, connection);
  std::swap(state.LogPath, logPath);
  std::swap(state.LogFileName, logFileName);
  if (host == nullptr || host->ShowLog(state)) return true;
  state.Params = std::move(params);
  state.Connection = std::move(connection);
  state.LogPath = std::move(logPath);
  state.LogFileName = std::move(logFileName);
  return false;
}

namespace {

std::int64_t MinuteOf(TDateTime value) { return std::llround(value * 1440.0); }

}  // namespace

TLogEntry LoggedEntry(const TLogEntry& entry, const TRegional& regional, int currentYear) {
  auto table = std::make_unique<TEntryTable>();
  (*table)[0] = entry;
  const std::string report = BuildReport(*table, 1, TLogSnapshot{}, regional);
  TNotes quiet;
  TReadContext read{quiet, regional, currentYear};
  std::int16_t count = 0;
  // A line the reader cannot take back is never counted as logged.
  if (!ReadLogText(report, "", *table, count, read)) return entry;
  return count == 1 ? (*table)[0] : entry;
}

bool SameLoggedSession(const TLogEntry& a, const TLogEntry& b) {
  return a.Secs == b.Secs && a.TotalSecs == b.TotalSecs && MinuteOf(a.Started) == MinuteOf(b.Started) &&
         a.Name == b.Name;
}

int CountLoggedSessions(const TEntryTable& table, int count, const TLogEntry& logged) {
  int same = 0;
  for (int i = 0; i < count; ++i) {
    if (SameLoggedSession(table[static_cast<std::size_t>(i)], logged)) ++same;
  }
  return same;
}

TFileResult CountLoggedSessions(const std::string& path, const TLogEntry& logged, TReadContext& context, int& same) {
  same = 0;
  if (!FileExists(path)) return {};
  auto table = std::make_unique<TEntryTable>();
  std::int16_t count = 0;
  TFileResult read = ReadLog(path, *table, count, context);
  if (read && context.Heading) same = CountLoggedSessions(*table, count, logged);
  return read;
}

std::string LogRefusal(const std::string& path, const TFileTarget& target) {
  TLogFiles files;
  files.Path = path;
  files.Log = target;
  files.Params = ResolveFile(ParamFileName(target.Path));
  return files.Refusal();
}
