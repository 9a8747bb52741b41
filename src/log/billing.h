#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "log/entries.h"
#include "log/logparams.h"
#include "platform/datetime.h"

// What the report computes from the sessions and the log's parameters, apart
// from how it prints it: the report and tickwell-log's export share it.

// The column headings: each timer label cut to 31 characters, "(T1)" to
// "(T4)" for an empty one.
std::array<std::string, 4> ReportLabels(const TLogParams& params);

// The service as the report names it ("CompuServe" as the service spells
// itself); empty when no service is selected.
std::string ReportServiceName(int service);

// One billing cycle: its charges, each figure held to 32-bit precision.
struct TBillingRow {
  TDateTime CycleStart = 0.0;
  TDateTime CycleEnd = 0.0;  // exclusive: the row's label ends the day before
  std::array<double, 4> Timers{};
  double Combined = 0.0;
  double Total = 0.0;  // the monthly fee and the charges
};

struct TUserTotal {
  std::string Name;  // as written in the user's newest entry
  std::array<std::int64_t, 4> Secs{};
  std::int64_t TotalSecs() const { return Secs[0] + Secs[1] + Secs[2] + Secs[3]; }
};

struct TBilling {
  std::vector<TBillingRow> Rows;  // oldest cycle first; none without entries
  TUserTotal Totals;              // over all entries, named "Totals"
  // Every distinct name, ignoring letter case, in case-insensitive order,
  // also those whose sessions add up to nothing (the report gives those no line).
  std::vector<TUserTotal> Users;
  std::vector<int> UserOf;  // per entry, its place in Users
};

// For the first count entries of table, sorted newest first. The fee texts
// are read with a point or a comma as their decimal separator (TryFeeToFloat).
TBilling ComputeBilling(const TEntryTable& table, int count, const TFeeSchedule& fees);
