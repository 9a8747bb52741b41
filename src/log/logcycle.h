#pragma once

#include <functional>
#include <string>

#include "log/logreader.h"
#include "log/logwriter.h"
#include "log/openlog.h"
#include "platform/loglock.h"
#include "platform/notes.h"
#include "platform/regional.h"
#include "platform/savefile.h"
#include "platform/services.h"

// What only a program with windows (its session) can do for the log
// routines. tickwell-log has none: it neither places a bar nor shows a log.
class ILogHost {
 public:
  virtual ~ILogHost() = default;
  // What the timer bar's place from a parameter file is corrected against:
  // the screen's work area (by default the whole screen) and the bar's size.
  virtual TSize ScreenSize() = 0;
  virtual TRect WorkArea() {
    const TSize size = ScreenSize();
    return {0, 0, size.Width, size.Height};
  }
  virtual TSize BarSize() = 0;
  // A log's parameters have just been loaded into state, which names it as
  // the current log now: the views are told. False when they could not show
  // it; the load is then undone.
  virtual bool ShowLog(TOpenLog& state) = 0;
};

// The commit point of an update: the log at path has been read and the report
// holding the pending session is about to be written. alreadyLogged is the
// number of sessions the log holds already that read back as this one will
// (CountLoggedSessions). Whoever keeps the session elsewhere records that
// number here; a repeat after a crash that finds more such sessions in the log
// knows the report was written and only cleans up. A failure returned here
// ends the update with nothing written, and its message is shown.
using TSessionCommitting = std::function<TFileResult(const std::string& path, int alreadyLogged)>;

struct TLogContext {
  TOpenLog& State;
  // What the routines have to say and to ask (see TNotes): a question not
  // answered there counts as No, so that nothing is replaced.
  TNotes& Notes;
  IClock& Clock;
  const TRegional& Regional;
  ILogHost* Host = nullptr;                // the windows, when there are any
  TSessionCommitting SessionCommitting{};  // may be empty
  // How long an update or a creation waits for another program (tickwell-log)
  // that is rewriting the same log, before it says so and writes nothing.
  int LockWaitMs = 4000;
};

// The files of a log as one command finds them, once, at its start, and
// carries to each of its steps: the log's own file once its links are
// followed and the parameter file beside that file. Every step works on these
// names, so a link changed while the command runs cannot point one of its
// steps at another file.
struct TLogFiles {
  std::string Path;  // the log as it was named: messages say its file name
  TFileTarget Log;   // the file that is read and replaced
  TFileTarget Params;
  // Why the log or its parameter file may not be rewritten (a special file,
  // a planted link, a read-only file, a parameter file that cannot be read);
  // empty when both may.
  std::string Refusal() const;
  // The same files as they stand now, once the lock is held: whether each is
  // there and what it is are read again (another program may have made or
  // replaced them since they were found), on the same names. A name that has
  // become a link since is not followed: it is refused as no regular file.
  TLogFiles Now() const;
};
TLogFiles FindLogFiles(const std::string& path);

// Why an update did not rewrite the log.
enum class TUpdateFailure {
  None,
  // Nothing was written and the log and its parameter file are as they were:
  // the log could not be read (a damaged line, a read error) or was refused.
  NothingWritten,
  // Writing the report failed; the old report stays as it was.
  ReportNotWritten,
  // The log holds more sessions than the table takes (with the pending one):
  // nothing was written, and the session belongs in a new log.
  LogFull,
};

// Adds the pending session (the model's SessionStart, TimerSecs and UserName)
// to the log at path and rewrites it with its parameter file, which takes the
// model's parameters; the report follows its ByDate. Its failures go into
// context.Notes, for the caller to show once the update has returned and let
// go of the lock, so that no other program waits while a box is open; true
// when the log was rewritten.
// failure, when given, says why it was not.
//
// The log is rewritten under the lock of TLogLock, on the file its path names
// once links are followed (the parameter file is that file's). Nothing is
// written, the session stays pending and the result is false, with a message
// naming the file, when: another program holds the lock past
// context.LockWaitMs ("<name> is in use by another program ..."); no lock can
// be had at all (LockRefusal); the log or its parameter file is not a regular
// file, is read-only, cannot be read or is reached through a link planted in
// a shared folder; the log holds more sessions than the table takes
// (LogFullText; failure LogFull); the log holds text but no session heading
// and the user answers No to "<name> does not look like a Tickwell log.
// Replace it with a new log?" (a file of blanks and line ends alone is
// replaced without a question).
// A damaged session line or a file that cannot be read: the message names the
// file (and the line), nothing is written, the session stays pending, false.
// The report cannot be written: "An error occurred writing <file name>", the
// old report stays as it was, the session stays pending, false.
// The report was written but its parameter file could not be: the session is
// in the report, so it counts as added (SessionStart = 0.0); the INI error
// "Unable to write to <file>" is shown, followed by
// SessionLoggedParamsNotSaved, and the result is true.
bool UpdateLog(const std::string& path, TLogContext& context, TUpdateFailure* failure = nullptr);
// The same on the files a command has found.
bool UpdateLog(const TLogFiles& files, TLogContext& context, TUpdateFailure* failure = nullptr);

// Writes an empty log and its parameter file (the model's parameters) at path,
// asking before it overwrites a file, and makes it current (LoadLogParams); refused as UpdateLog refuses
// (another program's lock, a file that is not regular, read-only or reached
// through a planted link: the message says which, false). False otherwise only
// when writing failed:
// the report could not be written (nothing shown, the old file kept), or its
// parameter file could not be (the INI error is shown; the log is not made
// current). A No to the overwrite question writes nothing and gives true.
bool CreateLog(const std::string& path, TLogContext& context);

// Reads the parameter file of path into the model, the values it holds now
// being the defaults, and makes path the current log (LogPath, LogFileName).
// With windows the bar's place is corrected against the screen and the windows
// show the log; without, the place stays as the file has it. False only when
// the windows could not show it: the model is then as it was.
bool LoadLogParams(const std::string& path, TLogContext& context);
// The same into state, with the windows of host (nullptr: none).
bool LoadLogParams(const std::string& path, TOpenLog& state, ILogHost* host);

// The parameter file's write error paramsError, and that the report holds the
// session already.
std::string SessionLoggedParamsNotSaved(const std::string& paramsError);

// What a write of the log at path says when another program holds its lock
// past the wait.
std::string LogInUseText(const std::string& path);

// Why an update of the log at path may not go on under lock: empty when the
// lock is held; LogInUseText when another program holds it; otherwise that
// no lock could be had, and why.
std::string LockRefusal(const std::string& path, const TLogLock& lock);

// What an update says of a log that holds sessions sessions, more than the
// table takes (with the pending session, when withSession).
std::string LogFullText(const std::string& path, int sessions, bool withSession);

// The entry as the log reads it back: its line written with these separators
// and read again, so the start is cut to the minute and the name is the one
// the line gives.
TLogEntry LoggedEntry(const TLogEntry& entry, const TRegional& regional, int currentYear);

// Whether two entries are the same session line: the same minute, name and
// four timers.
bool SameLoggedSession(const TLogEntry& a, const TLogEntry& b);

// How many of the first count entries of table are the session line logged.
int CountLoggedSessions(const TEntryTable& table, int count, const TLogEntry& logged);

// Sets same to how many sessions of the log at path are the session line
// logged; 0 when there is no file or it has no session heading, or when it
// cannot be read, which is ReadLog's failure.
TFileResult CountLoggedSessions(const std::string& path, const TLogEntry& logged, TReadContext& context, int& same);

// Why the log at path (with its links followed in target) or its parameter
// file may not be rewritten: a special file, a planted link, a read-only file,
// a parameter file that cannot be read ("<name> cannot be read": its other
// keys would be lost).
// Empty when both may. An update refuses such a log before it writes anything.
std::string LogRefusal(const std::string& path, const TFileTarget& target);
