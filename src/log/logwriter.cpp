#include "log/logwriter.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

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
    Line(PadRight("BILLING CYCLE", 22) + PadRight(Labels_[0], 8) + PadRight(Labels_[1], 8) + PadRight(Labels_[2], 8) +
         PadRight(Labels_[3], 8) + PadRight("COMB.", 8) + PadRight("TOTAL", 8));
    if (Count_ > 0) BillingRows();
    Line("");
    Line(PadRight("NAME", 11) + PadRight(Labels_[0], 11) + PadRight(Labels_[1], 11) + PadRight(Labels_[2], 11) +
         PadRight(Labels_[3], 11) + PadRight("TOTAL", 11));
    if (Count_ > 0) UserLines();
    Line("");
    Line(PadRight("DATE", 9) + PadRight("TIME", 6) + PadRight("NAME", 11) + PadRight(Labels_[0], 9) +
         PadRight(Labels_[1], 9) + PadRight(Labels_[2], 9) + PadRight(Labels_[3], 9) + PadRight("TOTAL", 9));
    if (Count_ > 0) SessionLines();
    return std::move(Out_);
  }

 private:
  const TLogEntry& Entry(int i) const { return Table_[static_cast<std::size_t>(i)]; }
  const TLogEntry& Newest() const { return Entry(0); }
  const TLogEntry& Oldest() const { return Entry(Count_ - 1); }

  void Line(const std::string& text) {
    Out_ += text;
    Out_ += LineEnd;
  }

  // The distinct names, each spelt as in its newest entry, in case-insensitive
  // order; NameOf_ gives each entry's place in that list.
  void BuildNameList() {
    std::vector<int> firstEntry;  // per listed name, the entry it came from
    for (int i = 0; i < Count_; ++i) {
      const std::string& name = Entry(i).Name;
      auto at = std::lower_bound(firstEntry.begin(), firstEntry.end(), name, [this](int listed, const std::string& n) {
        return CompareTextAscii(Entry(listed).Name, n) < 0;
      });
      if (at == firstEntry.end() || !SameTextAscii(Entry(*at).Name, name)) firstEntry.insert(at, i);
    }
    for (const int i : firstEntry) Names_.push_back(Entry(i).Name);
    NameOf_.resize(static_cast<std::size_t>(Count_));
    for (int i = 0; i < Count_; ++i) {
      const std::string& name = Entry(i).Name;
      auto at = std::lower_bound(
          Names_.begin(), Names_.end(), name,
          [](const std::string& listed, const std::string& n) { return CompareTextAscii(listed, n) < 0; });
      NameOf_[static_cast<std::size_t>(i)] = static_cast<int>(at - Names_.begin());
    }
  }

  std::string Money(double value) const { return PadRight(FormatFixed(value, 2, Regional_), 7); }

  void BillingRow(TDateTime cycleStart, TDateTime cycleEnd, std::array<std::int64_t, 4> secs) {
    const TFeeSchedule& fees = Snapshot_.Params.Fees;
    const double monthly = FeeFigure(fees.MonFee, Regional_);
    std::array<double, 4> figure{};
    for (std::size_t k = 0; k < 4; ++k) {
      const std::optional<long double> free = FeeNumber(fees.TFree[k], Regional_);
      if (!free) continue;  // not billed on its own: all its seconds count towards the combined charge
      const double rate = FeeFigure(fees.TCost[k], Regional_);
      secs[k] -= FreeSeconds(*free);
      if (secs[k] > 0) {
        figure[k] = static_cast<float>(static_cast<double>(secs[k]) / 3600.0 * rate);
        secs[k] = 0;
      }
    }
    double combined = 0.0;
    if (const std::optional<long double> free = FeeNumber(fees.ComFree, Regional_)) {
      const double rate = FeeFigure(fees.ComCost, Regional_);
      const std::int64_t remainder = secs[0] + secs[1] + secs[2] + secs[3] - FreeSeconds(*free);
      if (remainder > 0) combined = static_cast<float>(static_cast<double>(remainder) / 3600.0 * rate);
    }
    const double total = static_cast<float>(monthly + figure[0] + figure[1] + figure[2] + figure[3] + combined);
    Line(PadRight(FormatShortDate(cycleStart, Regional_) + " TO " + FormatShortDate(cycleEnd - 1.0, Regional_), 22) +
         "$" + Money(figure[0]) + "$" + Money(figure[1]) + "$" + Money(figure[2]) + "$" + Money(figure[3]) + "$" +
         Money(combined) + "$" + Money(total));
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
    Line(PadRight(name, 11) + PadRight(Elapsed(sums[0]), 11) + PadRight(Elapsed(sums[1]), 11) +
         PadRight(Elapsed(sums[2]), 11) + PadRight(Elapsed(sums[3]), 11) +
         PadRight(Elapsed(sums[0] + sums[1] + sums[2] + sums[3]), 11));
  }

  void SessionLine(const TLogEntry& entry) {
    // The name and the four timers are always followed by a blank, so a long
    // name or a timer of 100 hours or more never runs into the next column.
    std::string line = FormatDateTimeField(entry.Started, Regional_);
    line += PadRight(entry.Name + " ", 11);
    for (const std::int32_t secs : entry.Secs) line += PadRight(FormatElapsed(secs) + " ", 9);
    line += PadRight(FormatElapsed(entry.TotalSecs), 9);
    Line(line);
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
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::WriteOnly)) return false;
  // An uncommitted QSaveFile removes its temporary file. The flush is checked
  // here because commit() does not see an error in writing out its buffer
  // (a full disk would otherwise put a cut report in place of the log).
  if (file.write(report.data(), static_cast<qint64>(report.size())) != static_cast<qint64>(report.size()) ||
      !file.flush() || file.error() != QFileDevice::NoError) {
    return false;
  }
  if (!file.commit()) return false;
  // Only a report that is safely in place is followed by its parameters.
  WriteLogParams(path, snapshot.Params);
  return true;
}
