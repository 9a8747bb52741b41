#include "log/billing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/convert.h"
#include "platform/text.h"

namespace {

// The report spells CompuServe the way the service does.
constexpr std::array<const char*, 5> ReportServiceNames{"America On Line", "CompuServe", "Prodigy", "Internet",
                                                        "Other"};

// A fee text as the billing uses it: nothing when the text is empty or, in a
// hand-edited parameter file, not a number at all. A point or a comma is its
// decimal separator under any settings, so a parameter file written under one
// locale bills alike under another.
std::optional<long double> FeeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::optional<long double> value = TryFeeToFloat(text);
  // A figure beyond what 32 bits hold would print as garbage.
  if (!value || !(std::fabs(*value) <= static_cast<long double>(std::numeric_limits<float>::max())))
    return std::nullopt;
  return value;
}

// A fee taken as a 32-bit figure; a text that does not convert counts as 0.
double FeeFigure(const std::string& text) {
  const std::optional<long double> value = FeeNumber(text);
  return value ? static_cast<double>(static_cast<float>(*value)) : 0.0;
}

// Free hours as whole seconds, a half going to the even neighbour.
std::int64_t FreeSeconds(long double hours) {
  const long double seconds = hours * 3600.0L;
  long double whole = std::floor(seconds);
  const long double fraction = seconds - whole;
  if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) whole += 1.0L;
  constexpr long double Limit = 4.0e18L;
  return static_cast<std::int64_t>(std::clamp(whole, -Limit, Limit));
}

// The billing day, or nothing when the text does not name a day of a month:
// then one cycle covers the whole log.
std::optional<int> ParseBillingDay(const std::string& text) {
  const std::optional<std::int32_t> day = TryStrToInt(text);
  if (!day || *day < 1 || *day > 31) return std::nullopt;
  return *day;
}

// One month's cycle boundary: the billing day, or the month's last day when
// the month is shorter.
TDateTime Boundary(int year, int month, int day) {
  return EncodeDate(year, month, std::min(day, DaysInMonth(year, month)));
}

void NextMonth(int& year, int& month) {
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

void PreviousMonth(int& year, int& month) {
  if (--month < 1) {
    month = 12;
    --year;
  }
}

class TBillingWalk {
 public:
  TBillingWalk(const TEntryTable& table, int count, const TFeeSchedule& fees)
      : Table_(table), Count_(std::clamp(count, 0, MaxLogEntries)), Rules_(fees) {}

  TBilling Compute() {
    TBilling billing;
    BuildNameList(billing);
    SumUsers(billing);
    if (Count_ > 0) BillingRows(billing.Rows);
    return billing;
  }

 private:
  const TLogEntry& Entry(int i) const { return Table_[static_cast<std::size_t>(i)]; }
  const TLogEntry& Newest() const { return Entry(0); }
  const TLogEntry& Oldest() const { return Entry(Count_ - 1); }

  // The distinct names, each spelt as in its newest entry, in case-insensitive
  // order, and each entry's place in that list. Each name is folded once; the
  // folded names order and match as the case-insensitive comparison does.
  void BuildNameList(TBilling& billing) const {
    std::map<std::string, int, std::less<>> firstEntry;  // per folded name, the entry it came from
    std::vector<int> listedAs(static_cast<std::size_t>(Count_));
    // A spelling seen before is listed as it was then, without folding it
    // again: per spelling, the entry it was first seen in.
    std::unordered_map<std::string_view, int> spellings;
    spellings.reserve(static_cast<std::size_t>(Count_));
    std::string folded;
    for (int i = 0; i < Count_; ++i) {
      const std::string& name = Entry(i).Name;
      const auto [seen, added] = spellings.try_emplace(name, i);
      if (!added) {
        listedAs[static_cast<std::size_t>(i)] = listedAs[static_cast<std::size_t>(seen->second)];
        continue;
      }
      FoldTextAscii(name, folded);
      auto listed = firstEntry.find(folded);
      if (listed == firstEntry.end()) listed = firstEntry.emplace(folded, i).first;
      listedAs[static_cast<std::size_t>(i)] = listed->second;
    }
    // Where each listed name's first entry stands in the list.
    std::vector<int> place(static_cast<std::size_t>(Count_));
    billing.Users.resize(firstEntry.size());
    std::size_t n = 0;
    for (const auto& [name, entry] : firstEntry) {
      billing.Users[n].Name = Entry(entry).Name;
      place[static_cast<std::size_t>(entry)] = static_cast<int>(n);
      ++n;
    }
    billing.UserOf.resize(static_cast<std::size_t>(Count_));
    for (std::size_t i = 0; i < billing.UserOf.size(); ++i)
      billing.UserOf[i] = place[static_cast<std::size_t>(listedAs[i])];
  }

  void SumUsers(TBilling& billing) const {
    billing.Totals.Name = "Totals";
    for (int i = 0; i < Count_; ++i) {
      TUserTotal& user = billing.Users[static_cast<std::size_t>(billing.UserOf[static_cast<std::size_t>(i)])];
      for (std::size_t k = 0; k < 4; ++k) {
        user.Secs[k] += Entry(i).Secs[k];
        billing.Totals.Secs[k] += Entry(i).Secs[k];
      }
    }
  }

  void BillingRows(std::vector<TBillingRow>& rows) const {
    TDateTime cycleStart = Oldest().Started;
    TDateTime cycleEnd = Newest().Started + 1.0;
    int year = 0;
    int month = 0;
    int day = 0;
    std::optional<int> billingDay = Rules_.BillingDay();
    if (billingDay) {
      int newestYear = 0, newestMonth = 0, newestDay = 0;
      DecodeDate(Newest().Started, newestYear, newestMonth, newestDay);
      const std::optional<std::pair<TDateTime, TDateTime>> first = BillingCycleOf(Oldest().Started, *billingDay);
      // Months before year 1 or after 9999 cannot be encoded.
      if (!first || newestYear > 9998) {
        billingDay.reset();
      } else {
        std::tie(cycleStart, cycleEnd) = *first;
        DecodeDate(cycleEnd, year, month, day);
      }
    }
    std::array<std::int64_t, 4> secs{};
    int i = Count_ - 1;
    int oldestInRow = i;
    for (;;) {
      const TLogEntry& entry = Entry(i);
      const bool inCycle = entry.Started < cycleEnd;
      if (inCycle) {
        for (std::size_t k = 0; k < 4; ++k) secs[k] += entry.Secs[k];
      }
      if (!inCycle || i == 0) {
        TBillingRow& row = rows.emplace_back(Rules_.Row(cycleStart, cycleEnd, secs));
        row.FirstEntry = inCycle ? i : i + 1;
        row.Entries = oldestInRow - row.FirstEntry + 1;
        oldestInRow = row.FirstEntry - 1;
        if (inCycle || !billingDay || year > 9998) break;  // the newest entry's cycle was the last
        // Every boundary comes from the billing day itself, so a short month
        // does not pull the later ones to its last day.
        cycleStart = cycleEnd;
        NextMonth(year, month);
        cycleEnd = Boundary(year, month, *billingDay);
        secs = {};
        continue;  // the entry that ended the cycle opens the next one
      }
      --i;
    }
  }

  const TEntryTable& Table_;
  const int Count_;
  const TFeeRules Rules_;
};

}  // namespace

TFeeRules::TFeeRules(const TFeeSchedule& fees) {
  Monthly_ = FeeFigure(fees.MonFee);
  for (std::size_t k = 0; k < 4; ++k) {
    if (const std::optional<long double> free = FeeNumber(fees.TFree[k])) TimerFree_[k] = FreeSeconds(*free);
    TimerRate_[k] = FeeFigure(fees.TCost[k]);
  }
  if (const std::optional<long double> free = FeeNumber(fees.ComFree)) CombinedFree_ = FreeSeconds(*free);
  CombinedRate_ = FeeFigure(fees.ComCost);
  BillingDay_ = ParseBillingDay(fees.BCycle);
}

std::int64_t TFeeRules::CombinedSecs(const std::array<std::int64_t, 4>& secs) const {
  std::int64_t sum = 0;
  for (std::size_t k = 0; k < 4; ++k)
    sum += TimerFree_[k] ? std::min<std::int64_t>(secs[k] - *TimerFree_[k], 0) : secs[k];
  return sum;
}

TBillingRow TFeeRules::Row(TDateTime cycleStart, TDateTime cycleEnd, std::array<std::int64_t, 4> secs) const {
  TBillingRow row;
  row.CycleStart = cycleStart;
  row.CycleEnd = cycleEnd;
  row.Monthly = static_cast<float>(Monthly_);
  for (std::size_t k = 0; k < 4; ++k) {
    // A timer without free hours is not billed on its own: all its seconds
    // count towards the combined charge.
    if (!TimerFree_[k]) continue;
    const std::int64_t excess = secs[k] - *TimerFree_[k];
    if (excess > 0) row.Timers[k] = static_cast<float>(static_cast<double>(excess) / 3600.0 * TimerRate_[k]);
  }
  if (CombinedFree_) {
    const std::int64_t remainder = CombinedSecs(secs) - *CombinedFree_;
    if (remainder > 0) row.Combined = static_cast<float>(static_cast<double>(remainder) / 3600.0 * CombinedRate_);
  }
  row.Total =
      static_cast<float>(Monthly_ + row.Timers[0] + row.Timers[1] + row.Timers[2] + row.Timers[3] + row.Combined);
  return row;
}

std::optional<std::pair<TDateTime, TDateTime>> BillingCycleOf(TDateTime moment, int billingDay) {
  int year = 0;
  int month = 0;
  int day = 0;
  DecodeDate(moment, year, month, day);
  if (year < 2 || year > 9998) return std::nullopt;
  // The cycle that holds the moment began this month or the month before.
  if (day < std::min(billingDay, DaysInMonth(year, month))) PreviousMonth(year, month);
  const TDateTime start = Boundary(year, month, billingDay);
  NextMonth(year, month);
  return std::make_pair(start, Boundary(year, month, billingDay));
}

std::array<std::string, 4> ReportLabels(const TLogParams& params) {
  std::array<std::string, 4> labels;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string& label = params.TimerLabels[k];
    labels[k] = label.empty() ? "(T" + std::to_string(k + 1) + ")" : CutText(label, 31);
  }
  return labels;
}

std::string ReportServiceName(int service) {
  // With no service selected the report names none.
  return service >= 0 && service <= 4 ? ReportServiceNames[static_cast<std::size_t>(service)] : "";
}

TBilling ComputeBilling(const TEntryTable& table, int count, const TFeeSchedule& fees) {
  return TBillingWalk(table, count, fees).Compute();
}
