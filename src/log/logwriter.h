#pragma once

#include <string>

#include "log/entries.h"
#include "log/logparams.h"
#include "platform/fileresult.h"
#include "platform/regional.h"
#include "platform/savefile.h"

// What the report and its parameter file are written from: the open log's
// parameters and sort mode.
struct TLogSnapshot {
  TLogParams Params;
  bool ByDate = true;  // Sort Log > By Date is checked
};

// The whole report, CR LF line ends, for the first count entries of table
// (sorted newest first).
std::string BuildReport(const TEntryTable& table, int count, const TLogSnapshot& snapshot, const TRegional& regional);

// What became of writing a log: of its report, and of its parameter file,
// which is written only once the report is in place.
struct [[nodiscard]] TLogWrite {
  TFileResult Report;
  TFileResult Params;
  bool Ok() const { return Report.Ok() && Params.Ok(); }
  explicit operator bool() const { return Ok(); }
};

// Writes the report to path atomically (a temporary file in the log's
// directory, flushed, renamed over the log), then the parameter file.
// A failure to write the report (SaveFileWhole's, or a "write" failure with
// EINVAL for a report that cannot be made) leaves the old log byte-identical
// and the parameter file untouched. A failure to write the parameter file,
// with the report in place, is WriteLogParams's.
TLogWrite WriteLog(const std::string& path, const TEntryTable& table, int count, const TLogSnapshot& snapshot,
                   const TRegional& regional);
// The same on the log's file as ResolveFile found it (see SaveFileWhole).
TLogWrite WriteLog(const TFileTarget& log, const TEntryTable& table, int count, const TLogSnapshot& snapshot,
                   const TRegional& regional);
