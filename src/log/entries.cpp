#include "log/entries.h"

#include <algorithm>
#include <limits>

#include "platform/text.h"

void SortEntries(TEntryTable& table, int count) {
  if (count <= 1) return;
  count = std::min(count, MaxLogEntries);
  const auto newer = [](const TLogEntry& a, const TLogEntry& b) { return a.Started > b.Started; };
  // A log read back is in order already, and so is the table with a new
  // session ahead of it; then there is nothing to move.
  if (std::is_sorted(table.begin(), table.begin() + count, newer)) return;
  // Stable, so a new session stays ahead of a logged one with the same start.
  std::stable_sort(table.begin(), table.begin() + count, newer);
}

std::int32_t SumSecs(const std::array<std::int32_t, 4>& secs) {
  std::int64_t sum = 0;
  for (const std::int32_t s : secs) sum += s;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

TLogEntry MakeSessionEntry(std::string_view name, TDateTime started, const std::array<std::int32_t, 4>& secs) {
  TLogEntry entry;
  // Blanks at either end of a name cannot be told from the blanks between the
  // report's columns, so they are not kept: the name reads back as stored.
  std::string cut = CutText(name, 31);
  const std::size_t first = cut.find_first_not_of(' ');
  entry.Name = first == std::string::npos ? std::string() : cut.substr(first, cut.find_last_not_of(' ') - first + 1);
  entry.Secs = secs;
  entry.TotalSecs = SumSecs(secs);
  entry.Started = started;
  return entry;
}
