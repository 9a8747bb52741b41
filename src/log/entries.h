#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/datetime.h"

constexpr int MaxLogEntries = 800;
constexpr int LogAlmostFull = 795;

// One logged session.
struct TLogEntry {
  std::string Name;  // at most 31 characters
  std::array<std::int32_t, 4> Secs{};
  std::int32_t TotalSecs = 0;  // always the sum of Secs
  TDateTime Started = 0.0;
};

using TEntryTable = std::array<TLogEntry, MaxLogEntries>;

// Descending by Started; entries with equal Started keep their order.
void SortEntries(TEntryTable& table, int count);

// The sum of the four timers, held at the 32-bit limits rather than wrapping.
std::int32_t SumSecs(const std::array<std::int32_t, 4>& secs);

// The entry of a session that has just been timed: the name cut to 31
// characters and without blanks at either end, the total computed from the
// four timers.
TLogEntry MakeSessionEntry(std::string_view name, TDateTime started, const std::array<std::int32_t, 4>& secs);
