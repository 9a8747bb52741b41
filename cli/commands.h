#pragma once

#include <charconv>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/regional.h"
#include "platform/services.h"

// tickwell-log: the usage log without the windows. Every command takes its
// arguments and streams here, so it runs the same from main and from a test.

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;  // the log was not rewritten, or the command could not do its work
constexpr int ExitBadArguments = 2;

// Arguments that do not make a command: exit status 2.
class EUsageError : public EProgramError {
 public:
  using EProgramError::EProgramError;
};

// A command that cannot do its work (no open session, a damaged log, a
// state file that cannot be written): exit status 1.
class EToolError : public EProgramError {
 public:
  using EProgramError::EProgramError;
};

// Text for standard output or standard error, gathered and written with the
// system's calls: the C++ streams would set up the whole of the library's
// locale machinery at every start of a command that a hook may run at every
// connection. A write that fails leaves it failed, as a stream's bad state.
class TToolOutput {
 public:
  // lineByLine: every line goes out as soon as it is complete (the errors).
  explicit TToolOutput(int fd, bool lineByLine = false) : Fd_(fd), LineByLine_(lineByLine) {}
  ~TToolOutput() { flush(); }
  TToolOutput(const TToolOutput&) = delete;
  TToolOutput& operator=(const TToolOutput&) = delete;

  TToolOutput& operator<<(std::string_view text) { return Put(text); }
  TToolOutput& operator<<(char c) { return Put(std::string_view(&c, 1)); }
  template <std::integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) TToolOutput& operator<<(T value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    return Put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
  }

  // Writes what is gathered; false from then on when a write failed.
  TToolOutput& flush();
  explicit operator bool() const { return !Failed_; }

 private:
  TToolOutput& Put(std::string_view text);

  int Fd_;
  bool LineByLine_;
  bool Failed_ = false;
  std::string Buffer_;
};

// One reading of the tool's clock.
struct TToolMoment {
  TDateTime Local = 0.0;  // the local date and time, as the report shows it
  // Whole seconds since 1970-01-01 00:00 UTC: what elapsed times are measured
  // in, since daylight saving and a change of time zone do not move it.
  std::int64_t EpochSeconds = 0;
};

class TToolClock : public IClock {
 public:
  // Both of one moment.
  virtual TToolMoment Moment() = 0;
  TDateTime Now() override { return Moment().Local; }
};

struct TToolContext {
  TToolOutput& Out;
  TToolOutput& Err;
  TToolClock& Clock;
  const TRegional& Regional;
};

// args without the program's name. Prints its errors as "tickwell-log: ..."
// lines on Err and returns the exit status; never throws.
int RunLogTool(const std::vector<std::string>& args, TToolContext& context);

// One command each; args are those after the command's name. They throw
// EUsageError and EToolError (and the engine's errors) rather than print them.
int UpdateCommand(const std::vector<std::string>& args, TToolContext& context);
int StartCommand(const std::vector<std::string>& args, TToolContext& context);
int StopCommand(const std::vector<std::string>& args, TToolContext& context);
int CheckCommand(const std::vector<std::string>& args, TToolContext& context);
int ExportCommand(const std::vector<std::string>& args, TToolContext& context);

extern const char* const UsageText;

// The name of the environment variable that fixes the tool's clock, for tests.
extern const char* const NowVariable;

// The clock of one run: the machine's, or the moment nowOverride names (the
// value of NowVariable, null when it is not set): "YYYY-MM-DD hh:mm:ss" local
// time in the process's time zone, or followed by its offset from UTC
// ("+01:00", "-05:00", "Z") for an hour that the zone has twice. Throws
// EUsageError when the override is not such a moment.
std::unique_ptr<TToolClock> MakeToolClock(const char* nowOverride);

// The seconds since the epoch of a local date-time in the process's time
// zone; the earlier of the two in an hour that comes twice, nothing for a
// time that the zone skips.
std::optional<std::int64_t> LocalToEpochSeconds(TDateTime local);

// "YYYY-MM-DD hh:mm" or "YYYY-MM-DD hh:mm:ss" (a "T" in place of the blank is
// taken too) as a local date-time; nothing when the text is not one or names
// a date that does not exist.
std::optional<TDateTime> ParseLocalDateTime(std::string_view text);

// ISO 8601 local time: "YYYY-MM-DDThh:mm:ss", and the date alone.
std::string FormatIsoDateTime(TDateTime value);
std::string FormatIsoDate(TDateTime value);

// One text field of an RFC 4180 record: quoted when it holds a comma, a
// quote, a CR or an LF, with its quotes doubled. A text that a spreadsheet
// would run as a formula (one that starts with =, +, -, @, a tab or a CR) is
// given a leading apostrophe first, which keeps it text.
std::string CsvField(std::string_view text);

// The state file of a session opened by start: beside the log.
std::string SessionFileName(std::string_view logPath);
