#include "log/logwriter.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "log/logparams.h"
#include "platform/convert.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/savefile.h"
#include "platform/text.h"
#include "timing/clock.h"

namespace {

// The report spells CompuServe the way the service does.
constexpr std::array<const char*, 5> ReportServiceNames{"America On Line", "CompuServe", "Prodigy", "Internet",
                                                        "Other"};

const char* const LineEnd = "\r\n";

std::int32_t Clamp32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::string Elapsed(std::int64_t seconds) { return FormatElapsed(Clamp32(seconds)); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

// A fee text as the billing uses it: nothing when the text is empty or, in a
// hand-edited parameter file, not a number at all.
std::optional<long double> FeeNumber(const std::string& text, const TRegional& regional) {
  if (text.empty()) return std::nullopt;
  const std::optional<long double> value = TryStrToFloat(text, regional.DecimalSeparator);
  // A figure beyond what 32 bits hold would print as garbage.
  if (!value || !(std::fabs(*value) <= static_cast<long double>(std::numeric_limits<float>::max())))
    return std::nullopt;
  return value;
}

// A fee taken as a 32-bit figure; a text that does not convert counts as 0.
double FeeFigure(const std::string& text, const TRegional& regional) {
  const std::optional<long double> value = FeeNumber(text, regional);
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
std::optional<int> BillingDay(const std::string& text) {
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

class TReportBuilder {
 public:
  TReportBuilder(const TEntryTable& table, int count, const TLogSnapshot& snapshot, const TRegional& regional)
      : Table_(table), Count_(std::clamp(count, 0, MaxLogEntries)), Snapshot_(snapshot), Regional_(regional) {
    for (std::size_t k = 0; k < 4; ++k) {
      const std::string& label = snapshot.Params.TimerLabels[k];
      Labels_[k] = label.empty() ? "(T" + std::to_string(k + 1) + ")" : CutText(label, 31);
    }
    BuildNameList();
    // Each fee text is taken as a number once for all the rows.
    const TFeeSchedule& fees = snapshot.Params.Fees;
    Monthly_ = FeeFigure(fees.MonFee, regional);
    for (std::size_t k = 0; k < 4; ++k) {
      if (const std::optional<long double> free = FeeNumber(fees.TFree[k], regional))
        TimerFree_[k] = FreeSeconds(*free);
      TimerRate_[k] = FeeFigure(fees.TCost[k], regional);
    }
    if (const std::optional<long double> free = FeeNumber(fees.ComFree, regional)) CombinedFree_ = FreeSeconds(*free);
    CombinedRate_ = FeeFigure(fees.ComCost, regional);
    Out_.reserve(static_cast<std::size_t>(Count_) * 80 + 1024);
  }

  std::string Build() {
    const int service = Snapshot_.Params.Service;
    // With no service selected the line names none.
    Line("SERVICE " +
         std::string(service >= 0 && service <= 4 ? ReportServiceNames[static_cast<std::size_t>(service)] : ""));
    Line("");
    if (Count_ > 0) {
      Line("USAGE FROM " + FormatShortDate(Oldest().Started, Regional_) + " TO " +
           FormatShortDate(Newest().Started, Regional_));
      Line("");
    }
    Column("BILLING CYCLE", 22);
    for (const std::string& label : Labels_) Column(label, 8);
    Column("COMB.", 8);
    Column("TOTAL", 8);
    EndLine();
    if (Count_ > 0) BillingRows();
    Line("");
    Column("NAME", 11);
    for (const std::string& label : Labels_) Column(label, 11);
    Column("TOTAL", 11);
    EndLine();
    if (Count_ > 0) UserLines();
    Line("");
    Column("DATE", 9);
    Column("TIME", 6);
    Column("NAME", 11);
    for (const std::string& label : Labels_) Column(label, 9);
    Column("TOTAL", 9);
    EndLine();
    if (Count_ > 0) SessionLines();
    return std::move(Out_);
  }

 private:
  const TLogEntry& Entry(int i) const { return Table_[static_cast<std::size_t>(i)]; }
  const TLogEntry& Newest() const { return Entry(0); }
  const TLogEntry& Oldest() const { return Entry(Count_ - 1); }

  void Line(std::string_view text) {
    Out_ += text;
    Out_ += LineEnd;
  }
  void EndLine() { Out_ += LineEnd; }

  // Characters of a field; most are plain ASCII, one byte each.
  static int Chars(std::string_view text) {
    for (const char c : text) {
      if (static_cast<unsigned char>(c) >= 0x80) return TextLength(text);
    }
    return static_cast<int>(text.size());
  }

  // A field of the given width: its text, then blanks up to the width.
  void Column(std::string_view text, int width) {
    Out_ += text;
    const int length = Chars(text);
    if (length < width) Out_.append(static_cast<std::size_t>(width - length), ' ');
  }
  // The same, but always with at least one blank after the text.
  void SpacedColumn(std::string_view text, int width) {
    Out_ += text;
    const int length = Chars(text) + 1;
    Out_.append(static_cast<std::size_t>(std::max(width - length, 0) + 1), ' ');
  }

  // The distinct names, each spelt as in its newest entry, in case-insensitive
  // order; NameOf_ gives each entry's place in that list.
  void BuildNameList() {
    std::vector<int> firstEntry;  // per listed name, the entry it came from
    std::vector<int> listedAs(static_cast<std::size_t>(Count_));
    for (int i = 0; i < Count_; ++i) {
      const std::string& name = Entry(i).Name;
      auto at = std::lower_bound(firstEntry.begin(), firstEntry.end(), name, [this](int listed, const std::string& n) {
        return CompareTextAscii(Entry(listed).Name, n) < 0;
      });
      if (at == firstEntry.end() || !SameTextAscii(Entry(*at).Name, name)) at = firstEntry.insert(at, i);
      listedAs[static_cast<std::size_t>(i)] = *at;
    }
    // Where each listed name's first entry stands in the list.
    std::vector<int> place(static_cast<std::size_t>(Count_));
    for (std::size_t n = 0; n < firstEntry.size(); ++n) {
      Names_.push_back(Entry(firstEntry[n]).Name);
      place[static_cast<std::size_t>(firstEntry[n])] = static_cast<int>(n);
    }
    NameOf_.resize(static_cast<std::size_t>(Count_));
    for (std::size_t i = 0; i < NameOf_.size(); ++i) NameOf_[i] = place[static_cast<std::size_t>(listedAs[i])];
  }

  void Money(double value) {
    Out_ += '$';
    Column(value == 0.0 ? ZeroMoney_ : FormatFixed(value, 2, Regional_), 7);
  }

  void BillingRow(TDateTime cycleStart, TDateTime cycleEnd, std::array<std::int64_t, 4> secs) {
    std::array<double, 4> figure{};
    for (std::size_t k = 0; k < 4; ++k) {
      // A timer without free hours is not billed on its own: all its seconds
      // count towards the combined charge.
      if (!TimerFree_[k]) continue;
      secs[k] -= *TimerFree_[k];
      if (secs[k] > 0) {
        figure[k] = static_cast<float>(static_cast<double>(secs[k]) / 3600.0 * TimerRate_[k]);
        secs[k] = 0;
      }
    }
    double combined = 0.0;
    if (CombinedFree_) {
      const std::int64_t remainder = secs[0] + secs[1] + secs[2] + secs[3] - *CombinedFree_;
      if (remainder > 0) combined = static_cast<float>(static_cast<double>(remainder) / 3600.0 * CombinedRate_);
    }
    const double total = static_cast<float>(Monthly_ + figure[0] + figure[1] + figure[2] + figure[3] + combined);
    Column(FormatShortDate(cycleStart, Regional_) + " TO " + FormatShortDate(cycleEnd - 1.0, Regional_), 22);
    for (const double value : figure) Money(value);
    Money(combined);
    Money(total);
    EndLine();
  }

  void BillingRows() {
    TDateTime cycleStart = Oldest().Started;
    TDateTime cycleEnd = Newest().Started + 1.0;
    int year = 0;
    int month = 0;
    int day = 0;
    std::optional<int> billingDay = BillingDay(Snapshot_.Params.Fees.BCycle);
    if (billingDay) {
      DecodeDate(Oldest().Started, year, month, day);
      int newestYear = 0, newestMonth = 0, newestDay = 0;
      DecodeDate(Newest().Started, newestYear, newestMonth, newestDay);
      // Months before year 1 or after 9999 cannot be encoded.
      if (year < 2 || newestYear > 9998) billingDay.reset();
    }
    if (billingDay) {
      // The first cycle is the one that holds the oldest entry.
      if (day < std::min(*billingDay, DaysInMonth(year, month))) PreviousMonth(year, month);
      cycleStart = Boundary(year, month, *billingDay);
      NextMonth(year, month);
      cycleEnd = Boundary(year, month, *billingDay);
    }
    std::array<std::int64_t, 4> secs{};
    int i = Count_ - 1;
    for (;;) {
      const TLogEntry& entry = Entry(i);
      const bool inCycle = entry.Started < cycleEnd;
      if (inCycle) {
        for (std::size_t k = 0; k < 4; ++k) secs[k] += entry.Secs[k];
      }
      if (!inCycle || i == 0) {
        BillingRow(cycleStart, cycleEnd, secs);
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

  void UserLines() {
    std::vector<std::array<std::int64_t, 4>> perName(Names_.size());
    std::array<std::int64_t, 4> totals{};
    for (int i = 0; i < Count_; ++i) {
      std::array<std::int64_t, 4>& sums = perName[static_cast<std::size_t>(NameOf_[static_cast<std::size_t>(i)])];
      for (std::size_t k = 0; k < 4; ++k) {
        sums[k] += Entry(i).Secs[k];
        totals[k] += Entry(i).Secs[k];
      }
    }
    UserLine("Totals", totals);
    for (std::size_t n = 0; n < Names_.size(); ++n) {
      const std::array<std::int64_t, 4>& sums = perName[n];
      // A user whose sessions add up to nothing gets no line.
      if (sums[0] + sums[1] + sums[2] + sums[3] > 0) UserLine(Names_[n], sums);
    }
  }

  void UserLine(const std::string& name, const std::array<std::int64_t, 4>& sums) {
    Column(name, 11);
    for (const std::int64_t sum : sums) Column(Elapsed(sum), 11);
    Column(Elapsed(sums[0] + sums[1] + sums[2] + sums[3]), 11);
    EndLine();
  }

  // Unused timers are the commonest value of a session line by far.
  std::string SessionElapsed(std::int32_t secs) const { return secs == 0 ? ZeroElapsed_ : FormatElapsed(secs); }

  void SessionLine(const TLogEntry& entry) {
    Out_ += FormatDateTimeField(entry.Started, Regional_);
    // The name and the four timers are always followed by a blank, so a long
    // name or a timer of 100 hours or more never runs into the next column.
    SpacedColumn(entry.Name, 11);
    for (const std::int32_t secs : entry.Secs) SpacedColumn(SessionElapsed(secs), 9);
    Column(SessionElapsed(entry.TotalSecs), 9);
    EndLine();
  }

  void SessionLines() {
    if (Snapshot_.ByDate) {
      for (int i = 0; i < Count_; ++i) SessionLine(Entry(i));
      return;
    }
    std::vector<std::vector<int>> byName(Names_.size());
    for (int i = 0; i < Count_; ++i)
      byName[static_cast<std::size_t>(NameOf_[static_cast<std::size_t>(i)])].push_back(i);
    for (const std::vector<int>& entries : byName) {
      for (const int i : entries) SessionLine(Entry(i));
    }
  }

  const TEntryTable& Table_;
  const int Count_;
  const TLogSnapshot& Snapshot_;
  const TRegional& Regional_;
  std::array<std::string, 4> Labels_;
  std::vector<std::string> Names_;
  std::vector<int> NameOf_;
  double Monthly_ = 0.0;
  std::array<std::optional<std::int64_t>, 4> TimerFree_;  // none: not billed on its own
  std::array<double, 4> TimerRate_{};
  std::optional<std::int64_t> CombinedFree_;  // none: no combined charge
  double CombinedRate_ = 0.0;
  const std::string ZeroElapsed_ = FormatElapsed(0);
  const std::string ZeroMoney_ = FormatFixed(0.0, 2, Regional_);
  std::string Out_;
};

}  // namespace

std::string BuildReport(const TEntryTable& table, int count, const TLogSnapshot& snapshot, const TRegional& regional) {
  return TReportBuilder(table, count, snapshot, regional).Build();
}

bool WriteLog(const std::string& path, const TEntryTable& table, int count, const TLogSnapshot& snapshot,
              const TRegional& regional) {
  std::string report;
  try {
    report = BuildReport(table, count, snapshot, regional);
  } catch (const EProgramError&) {
    return false;  // nothing has been touched yet
  }
  // The new report goes to a temporary file beside the log and replaces it
  // only once it is complete and on disk, so a failure keeps the old report.
  if (!SaveFileWhole(path, report)) return false;
  // Only a report that is safely in place is followed by its parameters.
  WriteLogParams(path, snapshot.Params);
  return true;
}
