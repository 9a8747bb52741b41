#pragma once

#include <string>
#include <string_view>

#include "log/entries.h"
#include "platform/errors.h"
#include "platform/regional.h"
#include "platform/services.h"

// A session line that does not read back into its fields.
class EDamagedLog : public EProgramError {
 public:
  EDamagedLog(std::string message, int lineNumber) : EProgramError(std::move(message)), LineNumber(lineNumber) {}
  int LineNumber;
};

struct TReadContext {
  IMessages& Messages;  // the capacity messages
  const TRegional& Regional;
  int CurrentYear;  // for two-digit years
};

// Appends the sessions of the log at path to table from count on, then sorts
// the table. Returns false, the table untouched, when the file has no session
// heading. Throws EInOutError when the file cannot be read and EDamagedLog for
// a damaged session line (nothing is added then).
bool ReadLog(const std::string& path, TEntryTable& table, std::int16_t& count, TReadContext& context);

// The same for the bytes of a log already in memory; fileName names the log
// in the damaged-line message.
bool ReadLogText(std::string_view text, const std::string& fileName, TEntryTable& table, std::int16_t& count,
                 TReadContext& context);
