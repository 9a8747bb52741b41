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

// Adds the pending session to the log at path and rewrites it with its
// parameter file. Reports its own failures; true when the log was rewritten.
bool UpdateLog(const std::string& path, TLogContext& context);

// Writes an empty log and its parameter file at path (asking before it
// overwrites a file) and makes it current. False only when writing failed.
bool CreateLog(const std::string& path, TLogContext& context);
