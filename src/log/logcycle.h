#pragma once

#include <string>

#include "log/logwriter.h"
#include "platform/regional.h"
#include "platform/services.h"
#include "shell/state.h"

// What the log routines need from the windows around them.
class ILogHost {
 public:
  virtual ~ILogHost() = default;
  // The controls' values at this moment: service, labels, bar position,
  // auto-run values, fees and the sort mode.
  virtual TLogSnapshot Snapshot() = 0;
  // The text of the user name box.
  virtual std::string UserName() = 0;
  // ReadLogParams(path) into the windows, making path the current log.
  virtual bool LoadLogParams(const std::string& path) = 0;
};

struct TLogContext {
  TSharedState& State;
  ILogHost& Host;
  IMessages& Messages;
  IClock& Clock;
  const TRegional& Regional;
};

// Why an update did not rewrite the log.
enum class TUpdateFailure {
  None,
  // Nothing was written and the log and its parameter file are as they were:
  // the log could not be read (a damaged line, a read error) or was refused.
  NothingWritten,
  // Writing the report failed; the old report stays as it was.
  ReportNotWritten,
};

// Adds the pending session to the log at path and rewrites it with its
// parameter file. Reports its own failures; true when the log was rewritten.
// failure, when given, says why it was not.
//
// A damaged session line or a file that cannot be read: the message names the
// file (and the line), nothing is written, the session stays pending, false.
// The report cannot be written: "An error occurred writing <file name>", the
// old report stays as it was, the session stays pending, false.
// The report was written but its parameter file could not be: the session is
// in the report, so it counts as added (SessionStart = 0.0); the INI error
// "Unable to write to <file>" is shown and the result is true.
bool UpdateLog(const std::string& path, TLogContext& context, TUpdateFailure* failure = nullptr);

// Writes an empty log and its parameter file at path (asking before it
// overwrites a file) and makes it current. False only when writing failed:
// the report could not be written (nothing shown, the old file kept), or its
// parameter file could not be (the INI error is shown; the log is not made
// current). A No to the overwrite question writes nothing and gives true.
bool CreateLog(const std::string& path, TLogContext& context);
