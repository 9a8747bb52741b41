#pragma once

#include <iosfwd>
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

struct TToolContext {
  std::ostream& Out;
  std::ostream& Err;
  IClock& Clock;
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
// value of NowVariable, "YYYY-MM-DD hh:mm:ss"; null when it is not set).
// Throws EUsageError when the override is not such a date-time.
std::unique_ptr<IClock> MakeToolClock(const char* nowOverride);

// "YYYY-MM-DD hh:mm" or "YYYY-MM-DD hh:mm:ss" (a "T" in place of the blank is
// taken too) as a local date-time; nothing when the text is not one or names
// a date that does not exist.
std::optional<TDateTime> ParseLocalDateTime(std::string_view text);

// ISO 8601 local time: "YYYY-MM-DDThh:mm:ss", and the date alone.
std::string FormatIsoDateTime(TDateTime value);
std::string FormatIsoDate(TDateTime value);

// One field of an RFC 4180 record: quoted when it holds a comma, a quote, a
// CR or an LF, with its quotes doubled.
std::string CsvField(std::string_view text);

// The state file of a session opened by start: beside the log.
std::string SessionFileName(std::string_view logPath);
