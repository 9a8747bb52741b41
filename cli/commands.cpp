#include "cli/commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <system_error>

#include "log/billing.h"
#include "log/entries.h"
#include "log/logcycle.h"
#include "log/logparams.h"
#include "log/logreader.h"
#include "log/logwriter.h"
#include "log/openlog.h"
#include "platform/convert.h"
#include "platform/format.h"
#include "platform/inifile.h"
#include "platform/loglock.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textutf8.h"
#include "platform/version.h"
#include "timing/barplace.h"

const char* const NowVariable = "TICKWELL_LOG_NOW";

const char* const UsageText =
    "Usage: tickwell-log COMMAND LOG [OPTIONS]\n"
    "\n"
    "Keeps a Tickwell usage log from the command line: the same report, parameter\n"
    "file and billing as the Tickwell window, without a display.\n"
    "\n"
    "Commands:\n"
    "  update LOG [--user NAME] [--start \"YYYY-MM-DD hh:mm[:ss]\"] [--secs S1,S2,S3,S4] [--by-name] [--replace]\n"
    "      Adds the session that started at --start (timers 1 to 4 in seconds,\n"
    "      default 0,0,0,0; user default \"(none)\", cut to 31 characters) and\n"
    "      rewrites LOG and its .lgi parameter file. Without --start LOG is\n"
    "      rewritten from its own sessions and parameters. A missing LOG is\n"
    "      created. Sessions are listed newest first, or by user with --by-name.\n"
    "      A LOG that holds text but no session heading is not a log and is\n"
    "      left alone, unless --replace is given.\n"
    "  start LOG --user NAME [--timer N]\n"
    "      Opens a session on timer N (1 to 4, default 1) now, kept in the\n"
    "      state file LOG.session until stop. Refused while one is open.\n"
    "  stop LOG [--by-name]\n"
    "      Ends the open session: the whole seconds since its start (measured\n"
    "      in seconds since the epoch, unmoved by summer time or a new time\n"
    "      zone) go on its timer and the session is added to LOG as update adds\n"
    "      it. The state file is removed only once the log holds the session; a\n"
    "      stop repeated after a failure or a kill adds it exactly once.\n"
    "  check LOG\n"
    "      Reads LOG as an update would and prints the number of sessions, the\n"
    "      capacity (ok, almost full above 795 sessions, full at 800) and every\n"
    "      damaged line with its number. Writes nothing.\n"
    "  export LOG --format csv|json\n"
    "      Prints every session (start, user, the four timers and the total in\n"
    "      seconds, under the log's timer labels); json adds the billing rows and\n"
    "      the user totals as the report computes them.\n"
    "  help, --help, -h\n"
    "      Prints this text.\n"
    "  --version\n"
    "      Prints the program's name and version.\n"
    "\n"
    "Options take their value as the next argument or after '='; '--' ends the\n"
    "options.\n"
    "\n"
    "Exit status: 0 done; 1 the log was not rewritten or the command could not do\n"
    "its work (check: an update would not succeed); 2 bad arguments.\n"
    "\n"
    "Environment:\n"
    "  TICKWELL_LOG_NOW=\"YYYY-MM-DD hh:mm:ss\"\n"
    "      For testing: the current local date and time the commands use (in\n"
    "      the zone of TZ, or with its offset from UTC: \"+01:00\", \"Z\").\n";

namespace {

const char* const Program = "tickwell-log";

// A command waits this long for another tickwell-log that is rewriting the
// same log (an up hook and a down hook can run at once).
constexpr int LockWaitMs = 10000;

constexpr const char* SessionSection = "Session";

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// ---- Arguments

struct TOptionDef {
  const char* Name;
  bool TakesValue;
};

struct TArguments {
  std::string Log;
  std::map<std::string, std::string> Values;
  std::set<std::string> Flags;

  bool Has(const std::string& name) const { return Values.count(name) > 0 || Flags.count(name) > 0; }
  const std::string* Value(const std::string& name) const {
    const auto at = Values.find(name);
    return at == Values.end() ? nullptr : &at->second;
  }
};

// Options as "--name value" or "--name=value", anywhere among the
// arguments; "--" makes the rest positional, a lone "-" is positional. Every
// option has a long name, so a single dash with letters names unknown short
// options, one per letter.
TArguments ParseArguments(const std::string& command, const std::vector<std::string>& args,
                          std::initializer_list<TOptionDef> options) {
  const auto find = [&](std::string_view name) -> const TOptionDef* {
    for (const TOptionDef& option : options) {
      if (name == option.Name) return &option;
    }
    return nullptr;
  };
  std::string error;
  std::vector<std::string> unknown;
  std::map<std::string, std::vector<std::string>> values;
  std::set<std::string> flags;
  std::vector<std::string> positional;
  bool onlyPositional = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (onlyPositional || arg.size() < 2 || arg[0] != '-') {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyPositional = true;
      continue;
    }
    if (arg[1] != '-') {
      for (std::size_t k = 1; k < arg.size(); ++k) unknown.push_back(arg.substr(k, 1));
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const TOptionDef* option = find(name);
    if (option == nullptr) {
      unknown.push_back(name);
    } else if (!option->TakesValue) {
      if (equals != std::string::npos) error = "Unexpected value after '" + arg.substr(0, equals) + "'.";
      flags.insert(option->Name);
    } else if (equals != std::string::npos) {
      values[option->Name].push_back(arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      values[option->Name].push_back(args[++i]);
    } else {
      error = "Missing value after '" + arg + "'.";
    }
  }
  if (error.empty() && unknown.size() == 1) error = "Unknown option '" + unknown.front() + "'.";
  if (error.empty() && unknown.size() > 1) {
    error = "Unknown options: ";
    for (std::size_t k = 0; k < unknown.size(); ++k) error += (k > 0 ? ", " : "") + unknown[k];
    error += ".";
  }
  if (!error.empty()) throw EUsageError(command + ": " + error);

  TArguments parsed;
  // A flag counts each time it is given; twice is harmless.
  parsed.Flags = std::move(flags);
  for (auto& [name, given] : values) {
    if (given.size() > 1) throw EUsageError(command + ": --" + name + " is given more than once");
    parsed.Values[name] = std::move(given.front());
  }
  if (positional.empty()) throw EUsageError(command + ": no LOG given");
  if (positional.size() > 1) throw EUsageError(command + ": unexpected argument " + Quoted(positional[1]));
  parsed.Log = positional.front();
  if (parsed.Log.empty()) throw EUsageError(command + ": the LOG path is empty");
  return parsed;
}

// A user name goes into one line of the report as it is given; a control
// character (a line break above all) would break that line in two.
std::string CheckedUserName(const std::string& command, const std::string& name) {
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      throw EUsageError(command + ": the user name holds a control character");
  }
  return name;
}

// The report keeps two-digit years, read back into the hundred years that end
// ten years after the current one; a start outside them would move a century.
void CheckStoredYear(TDateTime start, int currentYear, const std::string& what) {
  int year = 0, month = 0, day = 0;
  DecodeDate(start, year, month, day);
  if (ExpandTwoDigitYear(year % 100, currentYear) != year) {
    const int last = currentYear + 10;
    throw EUsageError(what + ": the log keeps two-digit years, so a session must start between " +
                      std::to_string(last - 99) + " and " + std::to_string(last));
  }
}

std::array<std::int32_t, 4> ParseSecs(const std::string& text) {
  const std::string wrong = "update: --secs takes four whole numbers of seconds, 0 or more, such as 600,300,0,0";
  std::array<std::int32_t, 4> secs{};
  std::size_t begin = 0;
  std::int64_t total = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::size_t end = k < 3 ? text.find(',', begin) : text.size();
    if (end == std::string::npos) throw EUsageError(wrong);
    const std::string field = text.substr(begin, end - begin);
    const std::optional<std::int32_t> value = TryStrToInt(field);
    if (!value || *value < 0) throw EUsageError(wrong);
    secs[k] = *value;
    total += *value;
    begin = end + 1;
  }
  // The reader rejects a session whose total does not fit 32 bits.
  if (total > std::numeric_limits<std::int32_t>::max())
    throw EUsageError("update: --secs adds up to more seconds than a session can hold");
  return secs;
}

// ---- The engine's surroundings

// The windows' message boxes as lines on standard error. There is nobody to
// answer a question, so the answer is No, unless the command line gave Yes
// (update --replace).
class TStreamMessages : public IMessages {
 public:
  explicit TStreamMessages(TToolOutput& err, bool answerYes = false) : Err_(err), AnswerYes_(answerYes) {}
  void Error(const std::string&, const std::string& text) override { Err_ << Program << ": " << text << '\n'; }
  void Information(const std::string&, const std::string& text) override { Err_ << Program << ": " << text << '\n'; }
  bool Question(const std::string&, const std::string& text) override {
    Err_ << Program << ": " << text << (AnswerYes_ ? " (answered Yes)\n" : " (answered No)\n");
    return AnswerYes_;
  }

 private:
  TToolOutput& Err_;
  bool AnswerYes_;
};

// Keeps the boxes for check to count.
class TRecordingMessages : public IMessages {
 public:
  void Error(const std::string&, const std::string& text) override { Errors.push_back(text); }
  void Information(const std::string&, const std::string& text) override { Informations.push_back(text); }
  bool Question(const std::string&, const std::string&) override { return false; }
  std::vector<std::string> Errors;
  std::vector<std::string> Informations;
};

// The parameters of the log as the windows load them when the program has
// just started (service 0, its labels, empty auto-run, the default fees). The
// bar is not placed: there is no screen, so Top and Left stay as the
// parameter file has them and a missing one stays -999.
TLogSnapshot ToolSnapshot(const std::string& logPath, bool byDate) {
  TOpenLog log;
  LoadLogParams(logPath, log, nullptr);
  return {log.Params, byDate};
}

// Told the commit point of an update: the number of the log's sessions that
// read back as the one about to be written.
using TCommitMark = std::function<void(int alreadyLogged)>;

struct TSession {
  TDateTime Start = 0.0;
  std::string User = "(none)";
  std::array<std::int32_t, 4> Secs{};
};

// The windows' Update Log on path, with the session (if any) as the pending one.
// replace: a file that does not look like a log is replaced.
bool RunUpdate(const std::string& path, const std::optional<TSession>& session, bool byDate, TToolContext& context,
               bool replace = false, const TCommitMark& commit = {}) {
  TOpenLog state;
  state.EntryTable = std::make_unique<TEntryTable>();
  state.ByDate = byDate;
  if (session) {
    state.SessionStart = session->Start;
    state.TimerSecs = session->Secs;
    state.UserName = session->User;
  }
  TStreamMessages messages(context.Err, replace);
  TSessionCommitting committing;
  if (commit) committing = [&commit](const std::string&, int alreadyLogged) { commit(alreadyLogged); };
  TLogContext log{state, messages, context.Clock, context.Regional, nullptr, committing, LockWaitMs};
  // The parameters as the windows load them when the program has just started.
  LoadLogParams(path, state, nullptr);
  return UpdateLog(path, log);
}

// Keeps the windows and other tickwell-log runs from rewriting the log at the
// same time (see TLogLock): held from before the log or a state file is read
// until the last file is written.
class TToolLock {
 public:
  explicit TToolLock(const std::string& logPath) : Lock_(logPath, LockWaitMs) {
    if (Lock_.Busy()) throw EToolError(ExtractFileName(logPath) + " is being updated by another program; try again");
  }

 private:
  TLogLock Lock_;
};

}  // namespace

// ---- update

int UpdateCommand(const std::vector<std::string>& args, TToolContext& context) {
  const TArguments parsed = ParseArguments(
      "update", args, {{"user", true}, {"start", true}, {"secs", true}, {"by-name", false}, {"replace", false}});
  std::optional<TSession> session;
  if (const std::string* start = parsed.Value("start")) {
    session.emplace();
    const std::optional<TDateTime> started = ParseLocalDateTime(*start);
    if (!started)
      throw EUsageError("update: --start takes a local date and time \"YYYY-MM-DD hh:mm[:ss]\", not " + Quoted(*start));
    CheckStoredYear(*started, CurrentYear(context.Clock), "update: --start");
    session->Start = *started;
    if (const std::string* user = parsed.Value("user")) session->User = CheckedUserName("update", *user);
    if (const std::string* secs = parsed.Value("secs")) session->Secs = ParseSecs(*secs);
  } else if (parsed.Has("user") || parsed.Has("secs")) {
    throw EUsageError("update: --user and --secs describe a session, which needs --start");
  }
  const TToolLock lock(parsed.Log);
  return RunUpdate(parsed.Log, session, !parsed.Has("by-name"), context, parsed.Has("replace")) ? ExitDone : ExitFailed;
}

// ---- start and stop

namespace {

std::string FormatStateTime(TDateTime value) {
  std::string text = FormatIsoDateTime(value);
  text[10] = ' ';
  return text;
}

// Whole seconds since the calendar began; exact, unlike the date-time's fraction.
std::int64_t WholeSeconds(TDateTime value) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, ms);
  return static_cast<std::int64_t>(EncodeDate(year, month, day)) * 86400 + hour * 3600 + minute * 60 + second;
}

// Keys of the state file beside Start, User and Timer: the start as seconds
// since the epoch, and the commit mark of a stop (its seconds, and the number
// of the log's sessions that read as this one before its report was written).
constexpr const char* StartEpochKey = "StartEpoch";
constexpr const char* SecsKey = "Secs";
constexpr const char* AlreadyLoggedKey = "AlreadyLogged";

// The log holds the session now; a state file left behind is recognised by
// its commit mark, so a repeated stop only removes it.
void RemoveStateFile(const std::string& stateFile) {
  if (!DeleteFile(stateFile))
    throw EToolError("the session is logged, but " + stateFile + " could not be removed: remove it by hand");
}

// The moment as the state file keeps it, to the second.
TDateTime ToSecond(TDateTime value) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, ms);
  return EncodeDateTime(year, month, day, hour, minute, second);
}

}  // namespace

int StartCommand(const std::vector<std::string>& args, TToolContext& context) {
  const TArguments parsed = ParseArguments("start", args, {{"user", true}, {"timer", true}});
  const std::string* user = parsed.Value("user");
  if (!user) throw EUsageError("start: --user NAME is required");
  CheckedUserName("start", *user);
  int timer = 1;
  if (const std::string* text = parsed.Value("timer")) {
    const std::optional<std::int32_t> value = TryStrToInt(*text);
    if (!value || *value < 1 || *value > 4)
      throw EUsageError("start: --timer takes a timer number from 1 to 4, not " + Quoted(*text));
    timer = *value;
  }
  const TToolMoment moment = context.Clock.Moment();
  const TDateTime now = ToSecond(moment.Local);
  CheckStoredYear(now, CurrentYear(context.Clock), "start");

  const TToolLock lock(parsed.Log);
  const std::string stateFile = SessionFileName(parsed.Log);
  if (FileExists(stateFile) || DirectoryExists(stateFile)) {
    std::string since;
    try {
      since = TIniFile(stateFile).ReadString(SessionSection, "Start", "");
    } catch (const std::exception&) {
    }
    throw EToolError("a session is already open on " + ExtractFileName(parsed.Log) +
                     (since.empty() ? std::string() : " since " + since) + "; stop it first (" + stateFile + ")");
  }
  TIniFile state(stateFile);
  state.MakePrivate();  // who is connected, since when: the user's own business
  // The local time goes into the report; the elapsed time is measured from
  // the epoch seconds.
  state.WriteString(SessionSection, "Start", FormatStateTime(now));
  state.WriteString(SessionSection, "User", *user);
  state.WriteInteger(SessionSection, "Timer", timer);
  state.WriteInteger(SessionSection, StartEpochKey, moment.EpochSeconds);
  state.UpdateFile();
  return ExitDone;
}

int StopCommand(const std::vector<std::string>& args, TToolContext& context) {
  const TArguments parsed = ParseArguments("stop", args, {{"by-name", false}});
  const TToolLock lock(parsed.Log);
  const std::string stateFile = SessionFileName(parsed.Log);
  if (!FileExists(stateFile)) throw EToolError("no session is open on " + ExtractFileName(parsed.Log));
  TIniFile state(stateFile);
  const std::string damaged = "the session file " + stateFile + " is damaged; fix or remove it";
  const std::optional<TDateTime> start = ParseLocalDateTime(state.ReadString(SessionSection, "Start", ""));
  const std::int64_t timer = state.ReadInteger(SessionSection, "Timer", 0);
  if (!start || timer < 1 || timer > 4 || !state.ValueExists(SessionSection, "User")) throw EToolError(damaged);

  TSession session;
  session.Start = *start;
  session.User = state.ReadString(SessionSection, "User", "");
  std::int64_t elapsed = 0;
  if (state.ValueExists(SessionSection, AlreadyLoggedKey)) {
    // An earlier stop reached its commit point and was ended before it could
    // remove this file. Its seconds stand; the log holds the session when it
    // has more of its lines than the log had then.
    elapsed = state.ReadInteger(SessionSection, SecsKey, -1);
    const std::int64_t already = state.ReadInteger(SessionSection, AlreadyLoggedKey, -1);
    if (elapsed < 0 || elapsed > std::numeric_limits<std::int32_t>::max() || already < 0) throw EToolError(damaged);
    session.Secs[static_cast<std::size_t>(timer - 1)] = static_cast<std::int32_t>(elapsed);
    const int year = CurrentYear(context.Clock);
    const TLogEntry logged =
        LoggedEntry(MakeSessionEntry(session.User, session.Start, session.Secs), context.Regional, year);
    TStreamMessages messages(context.Err);
    TReadContext read{messages, context.Regional, year};
    int now = 0;
    try {
      now = CountLoggedSessions(parsed.Log, logged, read);
    } catch (const EProgramError& error) {
      throw EToolError(error.Message() + "; the session stays open");
    }
    if (now > already) {
      RemoveStateFile(stateFile);
      return ExitDone;
    }
  } else {
    const TToolMoment now = context.Clock.Moment();
    if (state.ValueExists(SessionSection, StartEpochKey)) {
      elapsed = now.EpochSeconds - state.ReadInteger(SessionSection, StartEpochKey, 0);
    } else if (const std::optional<std::int64_t> startEpoch = LocalToEpochSeconds(*start)) {
      // A session opened by a version that kept the local time alone.
      elapsed = now.EpochSeconds - *startEpoch;
    } else {
      elapsed = WholeSeconds(now.Local) - WholeSeconds(*start);
    }
    if (elapsed < 0)
      throw EToolError("the clock stands before the session's start (" + FormatStateTime(*start) +
                       "); the session stays open");
    if (elapsed > std::numeric_limits<std::int32_t>::max())
      throw EToolError("the session open since " + FormatStateTime(*start) + " is too long to log");
    session.Secs[static_cast<std::size_t>(timer - 1)] = static_cast<std::int32_t>(elapsed);
  }

  // The commit mark: written before the report, so that a stop ended at any
  // moment after it and then repeated can tell whether the log holds the session.
  const auto mark = [&](int alreadyLogged) {
    state.WriteInteger(SessionSection, SecsKey, elapsed);
    state.WriteInteger(SessionSection, AlreadyLoggedKey, alreadyLogged);
    state.UpdateFile();
  };
  if (!RunUpdate(parsed.Log, session, !parsed.Has("by-name"), context, false, mark)) return ExitFailed;
  RemoveStateFile(stateFile);
  return ExitDone;
}

// ---- check

namespace {

std::string ReadBytes(const std::string& path) {
  const auto fail = [&](int error) {
    return EToolError("cannot read " + path + ": " + std::generic_category().message(error));
  };
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw fail(errno);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      close(fd);
      throw fail(error);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return bytes;
}

// What check finds in a log: the sessions an update would read, the lines
// that would not fit and every damaged line.
struct TCheckedLog {
  bool Heading = false;
  int Count = 0;
  std::size_t Beyond = 0;  // lines after the table was full
  struct TDamagedLine {
    int Number;
    std::string Text;  // without its line end
  };
  std::vector<TDamagedLine> Damaged;
};

// The reader stops at the first damaged line. Each damaged line found is
// turned into a session heading in a copy of the text, and the reading goes on
// from there; the sound lines before it are read for their sessions. So every
// line is read at most twice, however many are damaged.
TCheckedLog CheckLogText(std::string text, const std::string& fileName, TReadContext& read,
                         const TRecordingMessages& messages) {
  std::vector<std::size_t> starts{0};  // where each line begins, as the reader splits them
  for (std::size_t next = LogLineAt(text, 0).Next; next < text.size(); next = LogLineAt(text, next).Next)
    starts.push_back(next);
  // Lines first to last (from 1), with their line ends.
  auto lines = [&](int first, int last) {
    const std::size_t begin = starts[static_cast<std::size_t>(first - 1)];
    const std::size_t end =
        last < static_cast<int>(starts.size()) ? starts[static_cast<std::size_t>(last)] : text.size();
    return std::string_view(text).substr(begin, end - begin);
  };
  const int lineCount = static_cast<int>(starts.size());

  TCheckedLog checked;
  auto table = std::make_unique<TEntryTable>();
  std::int16_t count = 0;
  int from = 1;  // the line that heads the part still to read
  for (;;) {
    try {
      const bool heading = ReadLogText(lines(from, lineCount), fileName, *table, count, read);
      if (from == 1) checked.Heading = heading;
      break;
    } catch (const EDamagedLog& error) {
      const int damaged = from + error.LineNumber - 1;
      checked.Heading = true;
      if (damaged > from) ReadLogText(lines(from, damaged - 1), fileName, *table, count, read);
      const std::size_t begin = starts[static_cast<std::size_t>(damaged - 1)];
      const std::size_t end = LogLineAt(text, begin).End;
      checked.Damaged.push_back({damaged, text.substr(begin, end - begin)});
      // A damaged line starts with a date of three numbers and two
      // separators at least, so it is long enough for the heading.
      std::fill(text.begin() + static_cast<std::ptrdiff_t>(begin), text.begin() + static_cast<std::ptrdiff_t>(end),
                ' ');
      text.replace(begin, 4, "DATE");
      from = damaged;
    }
  }
  checked.Count = count;
  // Every line after the 800th session brings one "too many" box.
  checked.Beyond = messages.Errors.size();
  return checked;
}

bool IsBlankText(const std::string& bytes) {
  for (const char c : bytes) {
    if (c != ' ' && c != '\r' && c != '\n') return false;
  }
  return true;
}

}  // namespace

int CheckCommand(const std::vector<std::string>& args, TToolContext& context) {
  const TArguments parsed = ParseArguments("check", args, {});
  const std::string& path = parsed.Log;
  TToolOutput& out = context.Out;
  if (DirectoryExists(path)) throw EToolError(path + " is a directory, not a log");
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  const std::string dir = absolute.parent_path().string();
  const bool writable = access(dir.c_str(), W_OK) == 0;
  bool wouldSucceed = writable;
  const TFileTarget target = ResolveFile(path);
  if (const std::string refusal = LogRefusal(path, target); !refusal.empty()) {
    out << "log: " << path << '\n';
    out << "refused: " << refusal << '\n';
    out << "update: would fail\n";
    return ExitFailed;
  }

  if (!target.Exists) {
    out << "log: " << path << " (does not exist: an update creates it)\n";
    out << "sessions: 0\ncapacity: ok\n";
  } else {
    const std::string bytes = ReadBytes(target.Path);
    out << "log: " << path << '\n';
    TRecordingMessages messages;
    // In the log's own separators, as an update reads it.
    const TRegional form = DetectLogForm(bytes, context.Regional);
    TReadContext read{messages, form, CurrentYear(context.Clock)};
    const TCheckedLog checked = CheckLogText(bytes, ExtractFileName(path), read, messages);
    const int count = checked.Count;
    if (!checked.Heading) {
      if (IsBlankText(bytes)) {
        out << "sessions: 0 (an empty file: an update writes a new report)\n";
      } else {
        out << "sessions: none: no session heading, this is not a log (an update would replace the whole file)\n";
        wouldSucceed = false;
      }
    } else {
      const std::size_t beyond = checked.Beyond;
      out << "sessions: " << count;
      if (beyond > 0) out << " (" << beyond << " more lines beyond the capacity of " << MaxLogEntries << " are lost)";
      out << '\n';
      if (count >= MaxLogEntries || beyond > 0) {
        out << "capacity: full (no session can be added without losing one: open a new log)\n";
        wouldSucceed = false;
      } else if (count > LogAlmostFull) {
        out << "capacity: almost full (more than " << LogAlmostFull << " sessions of " << MaxLogEntries << ")\n";
      } else {
        out << "capacity: ok\n";
      }
    }
    for (const TCheckedLog::TDamagedLine& line : checked.Damaged)
      out << "damaged: line " << line.Number << ": " << line.Text << '\n';
    if (!checked.Damaged.empty()) wouldSucceed = false;
  }
  if (!writable) out << "directory: " << dir << " cannot be written\n";
  out << "update: " << (wouldSucceed ? "would succeed" : "would fail") << '\n';
  return wouldSucceed ? ExitDone : ExitFailed;
}

// ---- export

namespace {

struct TExportData {
  std::unique_ptr<TEntryTable> Table = std::make_unique<TEntryTable>();
  std::int16_t Count = 0;
  TLogSnapshot Snapshot;
};

TExportData ReadForExport(const std::string& path, TToolContext& context) {
  if (DirectoryExists(path)) throw EToolError(path + " is a directory, not a log");
  const TFileTarget target = ResolveFile(path);
  if (target.Refusal != TFileRefusal::None) throw EToolError(RefusalText(target, path));
  if (!target.Exists) throw EToolError(path + " does not exist");
  TExportData data;
  TStreamMessages messages(context.Err);
  TReadContext read{messages, context.Regional, CurrentYear(context.Clock)};
  bool heading = false;
  try {
    heading = ReadLog(path, *data.Table, data.Count, read);
  } catch (const EDamagedLog& error) {
    throw EToolError(error.Message() + "; nothing exported (tickwell-log check lists every damaged line)");
  } catch (const EInOutError& error) {
    throw EToolError(error.Message());
  }
  if (!heading) throw EToolError(ExtractFileName(path) + " has no session heading: it is not a log");
  data.Snapshot = ToolSnapshot(path, true);
  return data;
}

void ExportCsv(const TExportData& data, TToolOutput& out) {
  const char* const lineEnd = "\r\n";
  out << "Start,User";
  for (const std::string& label : ReportLabels(data.Snapshot.Params)) out << ',' << CsvField(label);
  out << ",Total" << lineEnd;
  for (int i = 0; i < data.Count; ++i) {
    const TLogEntry& entry = (*data.Table)[static_cast<std::size_t>(i)];
    out << FormatIsoDateTime(entry.Started) << ',' << CsvField(entry.Name);
    for (const std::int32_t secs : entry.Secs) out << ',' << secs;
    out << ',' << entry.TotalSecs << lineEnd;
  }
}

// A small JSON writer: objects with their keys in alphabetical order, four
// blanks of indent a level, as JSON tools print it.
class TJsonWriter {
 public:
  explicit TJsonWriter(std::string& out) : Out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key) {
    Item();
    String(key);
    Out_ += ": ";
    AfterKey_ = true;
  }
  void Value(std::string_view text) {
    Item();
    String(text);
  }
  void Value(std::int64_t number) {
    Item();
    Out_ += std::to_string(number);
  }
  // The shortest text that reads back as the same double.
  void Value(double number) {
    Item();
    if (!std::isfinite(number)) {
      Out_ += "null";
      return;
    }
    char buffer[32];
    Out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
  }
  template <typename T>
  void Values(const std::array<T, 4>& values) {
    BeginArray();
    for (const T value : values) Value(static_cast<std::int64_t>(value));
    EndArray();
  }

 private:
  void Open(char bracket) {
    Item();
    Out_ += bracket;
    Counts_.push_back(0);
  }
  void Close(char bracket) {
    Counts_.pop_back();
    Out_ += '\n';
    Indent();
    Out_ += bracket;
    if (Counts_.empty()) Out_ += '\n';
  }
  // Where a value or a key goes: after a key on its line, otherwise on a line
  // of its own after the comma of the one before.
  void Item() {
    if (AfterKey_) {
      AfterKey_ = false;
      return;
    }
    if (Counts_.empty()) return;
    if (Counts_.back()++ > 0) Out_ += ',';
    Out_ += '\n';
    Indent();
  }
  void Indent() { Out_.append(4 * Counts_.size(), ' '); }
  // UTF-8 passes through; bytes that are not UTF-8 become U+FFFD, so the
  // output is always valid JSON.
  void String(std::string_view text) {
    Out_ += '"';
    for (std::size_t i = 0; i < text.size();) {
      const auto c = static_cast<unsigned char>(text[i]);
      const std::size_t length = Utf8CharLength(text, i);
      if (c >= 0x80) {
        if (length == 1) {
          Out_ += "\xEF\xBF\xBD";
        } else {
          Out_ += text.substr(i, length);
        }
        i += length;
        continue;
      }
      ++i;
      switch (c) {
        case '"':
          Out_ += "\\\"";
          break;
        case '\\':
          Out_ += "\\\\";
          break;
        case '\b':
          Out_ += "\\b";
          break;
        case '\f':
          Out_ += "\\f";
          break;
        case '\n':
          Out_ += "\\n";
          break;
        case '\r':
          Out_ += "\\r";
          break;
        case '\t':
          Out_ += "\\t";
          break;
        default:
          if (c < 0x20) {
            static const char Hex[] = "0123456789abcdef";
            Out_ += "\\u00";
            Out_ += Hex[c >> 4];
            Out_ += Hex[c & 15];
          } else {
            Out_ += static_cast<char>(c);
          }
      }
    }
    Out_ += '"';
  }

  std::string& Out_;
  std::vector<int> Counts_;  // per open object or array, the items written so far
  bool AfterKey_ = false;
};

// A charge as the report shows it: to the cent, a half rounded away from zero.
double Cents(double figure) {
  const std::string text = FormatFixed(figure, 2, DefaultRegional());
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void JsonUser(TJsonWriter& json, const std::string* name, const TUserTotal& user) {
  json.BeginObject();
  json.Key("timers");
  json.Values(user.Secs);
  json.Key("total");
  json.Value(user.TotalSecs());
  if (name) {
    json.Key("user");
    json.Value(*name);
  }
  json.EndObject();
}

// The fee texts are read as the report reads them, with a point or a comma.
void ExportJson(const TExportData& data, TToolOutput& out) {
  const TLogParams& params = data.Snapshot.Params;
  const TBilling billing = ComputeBilling(*data.Table, data.Count, params.Fees);
  std::string text;
  TJsonWriter json(text);
  json.BeginObject();

  json.Key("billing");
  json.BeginArray();
  for (const TBillingRow& row : billing.Rows) {
    json.BeginObject();
    json.Key("combined");
    json.Value(Cents(row.Combined));
    json.Key("from");
    json.Value(FormatIsoDate(row.CycleStart));
    json.Key("timers");
    json.BeginArray();
    for (const double figure : row.Timers) json.Value(Cents(figure));
    json.EndArray();
    json.Key("to");
    json.Value(FormatIsoDate(row.CycleEnd - 1.0));
    json.Key("total");
    json.Value(Cents(row.Total));
    json.EndObject();
  }
  json.EndArray();

  json.Key("labels");
  json.BeginArray();
  for (const std::string& label : ReportLabels(params)) json.Value(label);
  json.EndArray();

  json.Key("service");
  json.Value(ReportServiceName(params.Service));

  json.Key("sessions");
  json.BeginArray();
  for (int i = 0; i < data.Count; ++i) {
    const TLogEntry& entry = (*data.Table)[static_cast<std::size_t>(i)];
    json.BeginObject();
    json.Key("start");
    json.Value(FormatIsoDateTime(entry.Started));
    json.Key("timers");
    json.Values(entry.Secs);
    json.Key("total");
    json.Value(std::int64_t{entry.TotalSecs});
    json.Key("user");
    json.Value(entry.Name);
    json.EndObject();
  }
  json.EndArray();

  json.Key("totals");
  JsonUser(json, nullptr, billing.Totals);
  json.Key("users");
  json.BeginArray();
  // As in the report: a user whose sessions add up to nothing has no line.
  for (const TUserTotal& user : billing.Users) {
    if (user.TotalSecs() > 0) JsonUser(json, &user.Name, user);
  }
  json.EndArray();

  json.EndObject();
  out << text;
}

}  // namespace

int ExportCommand(const std::vector<std::string>& args, TToolContext& context) {
  const TArguments parsed = ParseArguments("export", args, {{"format", true}});
  const std::string* format = parsed.Value("format");
  if (!format) throw EUsageError("export: --format csv|json is required");
  if (*format != "csv" && *format != "json")
    throw EUsageError("export: --format takes csv or json, not " + Quoted(*format));
  const TExportData data = ReadForExport(parsed.Log, context);
  if (*format == "csv") {
    ExportCsv(data, context.Out);
  } else {
    ExportJson(data, context.Out);
  }
  return ExitDone;
}

namespace {

using TCommand = int (*)(const std::vector<std::string>&, TToolContext&);

int Fail(TToolContext& context, const std::string& message, int status) {
  context.Err << Program << ": " << message << '\n';
  return status;
}

}  // namespace

TToolOutput& TToolOutput::Put(std::string_view text) {
  Buffer_.append(text);
  // Large output (an export) goes out in pieces; the errors line by line.
  if (Buffer_.size() >= 1 << 16 || (LineByLine_ && !Buffer_.empty() && Buffer_.back() == '\n')) flush();
  return *this;
}

TToolOutput& TToolOutput::flush() {
  std::string_view rest(Buffer_);
  while (!rest.empty() && !Failed_) {
    const ssize_t written = write(Fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      Failed_ = true;
      break;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  Buffer_.clear();
  return *this;
}

int RunLogTool(const std::vector<std::string>& args, TToolContext& context) {
  static const std::map<std::string, TCommand> Commands{{"update", UpdateCommand},
                                                        {"start", StartCommand},
                                                        {"stop", StopCommand},
                                                        {"check", CheckCommand},
                                                        {"export", ExportCommand}};
  try {
    if (args.empty()) throw EUsageError("no command given (see tickwell-log --help)");
    const std::string& name = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Help or the version wherever it is asked for, up to the end of the options.
    for (const std::string& arg : args) {
      if (arg == "--") break;
      if (arg == "--version") {
        context.Out << Program << ' ' << TickwellVersion << '\n';
        context.Out.flush();
        return context.Out ? ExitDone : Fail(context, "cannot write to standard output", ExitFailed);
      }
      if (arg == "--help" || arg == "-h" || (&arg == &args.front() && arg == "help")) {
        context.Out << UsageText;
        context.Out.flush();
        return context.Out ? ExitDone : Fail(context, "cannot write to standard output", ExitFailed);
      }
    }
    const auto command = Commands.find(name);
    if (command == Commands.end()) throw EUsageError("unknown command " + Quoted(name) + " (see tickwell-log --help)");
    const int status = command->second(rest, context);
    context.Out.flush();
    // Output that did not arrive (a full disk behind a redirection) is no success.
    if (!context.Out) return Fail(context, "cannot write to standard output", ExitFailed);
    return status;
  } catch (const EUsageError& error) {
    return Fail(context, error.Message(), ExitBadArguments);
  } catch (const EProgramError& error) {
    return Fail(context, error.Message(), ExitFailed);
  } catch (const std::exception& error) {
    return Fail(context, error.what(), ExitFailed);
  }
}

namespace {

class TFixedClock : public TToolClock {
 public:
  explicit TFixedClock(TToolMoment now) : Now_(now) {}
  TToolMoment Moment() override { return Now_; }

 private:
  TToolMoment Now_;
};

// The machine's clock, read once for both forms of a moment.
class TSystemToolClock : public TToolClock {
 public:
  TToolMoment Moment() override {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    TToolMoment moment;
    moment.Local = LocalDateTime(now.tv_sec, now.tv_nsec);
    moment.EpochSeconds = now.tv_sec;
    return moment;
  }
};

bool TakeNumber(std::string_view text, std::size_t at, std::size_t digits, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

std::int64_t UnixEpochWallSeconds() { return static_cast<std::int64_t>(EncodeDate(1970, 1, 1)) * 86400; }

std::string Digits(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text;
}

}  // namespace

std::unique_ptr<TToolClock> MakeToolClock(const char* nowOverride) {
  if (!nowOverride) return std::make_unique<TSystemToolClock>();
  const std::string_view text(nowOverride);
  const auto wrong = [&] {
    return EUsageError(
        std::string(NowVariable) +
        " takes \"YYYY-MM-DD hh:mm:ss\", with its offset from UTC (\"+01:00\", \"Z\") where needed, not " +
        Quoted(nowOverride));
  };
  const std::optional<TDateTime> local = ParseLocalDateTime(text.substr(0, 19));
  if (!local || text.size() < 19) throw wrong();
  TToolMoment now;
  now.Local = *local;
  const std::string_view offset = text.substr(19);
  if (offset.empty()) {
    const std::optional<std::int64_t> epoch = LocalToEpochSeconds(*local);
    if (!epoch)
      throw EUsageError(std::string(NowVariable) + ": " + Quoted(nowOverride) + " does not occur in this time zone");
    now.EpochSeconds = *epoch;
    return std::make_unique<TFixedClock>(now);
  }
  int hours = 0, minutes = 0;
  if (offset == "Z") {
  } else if (offset.size() == 6 && (offset[0] == '+' || offset[0] == '-') && TakeNumber(offset, 1, 2, hours) &&
             offset[3] == ':' && TakeNumber(offset, 4, 2, minutes) && hours <= 23 && minutes <= 59) {
  } else {
    throw wrong();
  }
  const std::int64_t east = (offset[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
  // The local date-time as if it were UTC, less the zone's offset.
  now.EpochSeconds = WholeSeconds(*local) - UnixEpochWallSeconds() - east;
  return std::make_unique<TFixedClock>(now);
}

std::optional<std::int64_t> LocalToEpochSeconds(TDateTime local) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  DecodeDate(local, year, month, day);
  DecodeTime(local, hour, minute, second, ms);
  std::optional<std::int64_t> earliest;
  // Asked once as summer time and once as standard time: in an hour that
  // comes twice both answers hold, elsewhere only the zone's own.
  for (const int dst : {1, 0}) {
    tm wanted{};
    wanted.tm_year = year - 1900;
    wanted.tm_mon = month - 1;
    wanted.tm_mday = day;
    wanted.tm_hour = hour;
    wanted.tm_min = minute;
    wanted.tm_sec = second;
    wanted.tm_isdst = dst;
    const time_t epoch = mktime(&wanted);
    tm back{};
    if (!localtime_r(&epoch, &back)) continue;
    if (back.tm_year != year - 1900 || back.tm_mon != month - 1 || back.tm_mday != day || back.tm_hour != hour ||
        back.tm_min != minute || back.tm_sec != second) {
      continue;
    }
    if (!earliest || epoch < *earliest) earliest = epoch;
  }
  return earliest;
}

std::optional<TDateTime> ParseLocalDateTime(std::string_view text) {
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!TakeNumber(text, 0, 4, year) || text[4] != '-' || !TakeNumber(text, 5, 2, month) || text[7] != '-' ||
      !TakeNumber(text, 8, 2, day) || (text[10] != ' ' && text[10] != 'T') || !TakeNumber(text, 11, 2, hour) ||
      text[13] != ':' || !TakeNumber(text, 14, 2, minute)) {
    return std::nullopt;
  }
  if (text.size() == 19 && (text[16] != ':' || !TakeNumber(text, 17, 2, second))) return std::nullopt;
  try {
    return EncodeDateTime(year, month, day, hour, minute, second);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

std::string FormatIsoDate(TDateTime value) {
  int year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  return Digits(year, 4) + "-" + Digits(month, 2) + "-" + Digits(day, 2);
}

std::string FormatIsoDateTime(TDateTime value) {
  int hour = 0, minute = 0, second = 0, ms = 0;
  DecodeTime(value, hour, minute, second, ms);
  return FormatIsoDate(value) + "T" + Digits(hour, 2) + ":" + Digits(minute, 2) + ":" + Digits(second, 2);
}

std::string CsvField(std::string_view text) {
  // A spreadsheet would run such a cell as a formula; the apostrophe makes it text.
  std::string cell;
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) cell = "'";
  cell += text;
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (const char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string SessionFileName(std::string_view logPath) { return std::string(logPath) + ".session"; }
