#pragma once

#include <string>

#include "log/entries.h"
#include "log/logparams.h"
#include "platform/fileresult.h"
#include "platform/regional.h"

// What the report and its parameter file are written from: the open log's
// parameters and sort mode.
struct TLogSnapshot {
  TLogParams Params;
  bool ByDate = true;  // Sort Log > By Date is checked
};

// The whole report, CR LF line ends, for the first count entries of table
// (sorted newest first).
std::string BuildReport(const TEntryTable& table, int count, const TLogSnapshot& snapshot, const TRegional& regional);

// Writes the report to path atomically (a temporary file in the log's
// directory, flushed, renamed over the log), then the parameter file.
// A failure to write the report is the result (SaveFileWhole's, or a "write"
// failure with EINVAL for a report that cannot be made), leaving the old log
// byte-identical and the parameter file untouched. A failure to write the
// parameter file, with the report in place, throws the INI facility's
// EInOutError.
TFileResult WriteLog(const std::string& path, const TEntryTable& table, int count, const TLogSnapshot& snapshot,
                     const TRegional& regional);
