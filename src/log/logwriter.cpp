#include "log/logwriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "log/billing.h"
#include "log/logparams.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/savefile.h"
#include "platform/text.h"

namespace {

const char* const LineEnd = "\r\n";

std::int32_t Clamp32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::string Elapsed(std::int64_t seconds) { return FormatElapsed(Clamp32(seconds)); }

class TReportBuilder {
 public:
  TReportBuilder(const TEntryTable& table, int count, const TLogSnapshot& snapshot, const TRegional& regional)
      : Table_(table),
        Count_(std::clamp(count, 0, MaxLogEntries)),
        Snapshot_(snapshot),
        Regional_(regional),
        Labels_(ReportLabels(snapshot.Params)),
        Billing_(ComputeBilling(table, Count_, snapshot.Params.Fees)) {
    Out_.reserve(static_cast<std::size_t>(Count_) * 80 + 1024);
  }

  std::string Build() {
    Line("SERVICE " + ReportServiceName(Snapshot_.Params.Service));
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
    for (const TBillingRow& row : Billing_.Rows) BillingRow(row);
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
  void Money(double value) {
    Out_ += '$';
    Column(value == 0.0 ? ZeroMoney_ : FormatFixed(value, 2, Regional_), 7);
  }

  void BillingRow(const TBillingRow& row) {
    Column(FormatShortDate(row.CycleStart, Regional_) + " TO " + FormatShortDate(row.CycleEnd - 1.0, Regional_), 22);
    for (const double value : row.Timers) Money(value);
    Money(row.Combined);
    Money(row.Total);
    EndLine();
  }

  void UserLines() {
    UserLine(Billing_.Totals.Name, Billing_.Totals.Secs);
    // A user whose sessions add up to nothing gets no line.
    for (const TUserTotal& user : Billing_.Users) {
      if (user.TotalSecs() > 0) UserLine(user.Name, user.Secs);
    }
  }

  // A field with another after it: as a column, and at least one blank
  // even when the text fills the width.
  void Field(std::string_view text, int width) {
    Column(text, width);
    if (Chars(text) >= width) Out_ += ' ';
  }

  // As in the session lines, a name or a sum that fills its column is still
  // followed by a blank, so the next column never runs into it.
  void UserLine(const std::string& name, const std::array<std::int64_t, 4>& sums) {
    Field(name, 11);
    for (const std::int64_t sum : sums) Field(Elapsed(sum), 11);
    Column(Elapsed(sums[0] + sums[1] + sums[2] + sums[3]), 11);
    EndLine();
  }

  // Blanks after a field of length chars written at at: up to the width, and
  // at least least blanks. A field's blanks are never more than Blanks holds,
  // and the line buffer has room for all of them after any field, so they are
  // stored in one piece and the end moved to where they stop.
  static constexpr char Blanks[] = "                ";
  static constexpr int BlanksRoom = sizeof(Blanks) - 1;
  static char* PutBlanks(char* at, int chars, int width, int least) {
    std::memcpy(at, Blanks, BlanksRoom);
    return at + std::max(width - chars, least);
  }

  static char* PutElapsedColumn(char* at, std::int32_t secs, int least) {
    char* const end = PutElapsed(at, secs);
    return PutBlanks(end, static_cast<int>(end - at), 9, least);
  }

  // The most a session line takes in the line buffer, its name apart.
  std::size_t LineRoom() const {
    return DateTimeFieldSize(Regional_) + BlanksRoom + 5 * (MaxElapsedChars + BlanksRoom) + 2;
  }

  // Session lines are most of the report, so each is put straight into a
  // buffer rather than built from field texts; the buffer goes into the report
  // whenever the next line might not fit.
  void SessionLine(const TLogEntry& entry) {
    if (Lines_.size() - LinesUsed_ < LineRoom_ + entry.Name.size()) {
      FlushLines();
      if (Lines_.size() < LineRoom_ + entry.Name.size()) Lines_.resize(LineRoom_ + entry.Name.size());
    }
    char* const begin = Lines_.data() + LinesUsed_;
    char* at = Calendar_.PutDateTimeField(begin, entry.Started, Regional_);
    // The name and the four timers are always followed by a blank, so a long
    // name or a timer of 100 hours or more never runs into the next column.
    std::memcpy(at, entry.Name.data(), entry.Name.size());
    at = PutBlanks(at + entry.Name.size(), Chars(entry.Name), 11, 1);
    for (const std::int32_t secs : entry.Secs) at = PutElapsedColumn(at, secs, 1);
    at = PutElapsedColumn(at, entry.TotalSecs, 0);
    *at++ = '\r';
    *at++ = '\n';
    LinesUsed_ += static_cast<std::size_t>(at - begin);
  }

  void FlushLines() {
    Out_.append(Lines_.data(), LinesUsed_);
    LinesUsed_ = 0;
  }

  void SessionLines() {
    LineRoom_ = LineRoom();
    Lines_.resize(std::max<std::size_t>(8192, LineRoom_ + 64));
    if (Snapshot_.ByDate) {
      for (int i = 0; i < Count_; ++i) SessionLine(Entry(i));
    } else {
      std::vector<std::vector<int>> byName(Billing_.Users.size());
      for (int i = 0; i < Count_; ++i)
        byName[static_cast<std::size_t>(Billing_.UserOf[static_cast<std::size_t>(i)])].push_back(i);
      for (const std::vector<int>& entries : byName) {
        for (const int i : entries) SessionLine(Entry(i));
      }
    }
    FlushLines();
  }

  const TEntryTable& Table_;
  const int Count_;
  const TLogSnapshot& Snapshot_;
  const TRegional& Regional_;
  const std::array<std::string, 4> Labels_;
  const TBilling Billing_;
  const std::string ZeroMoney_ = FormatFixed(0.0, 2, Regional_);
  std::string Out_;
  TCalendarCache Calendar_;
  std::vector<char> Lines_;  // session lines not yet in Out_
  std::size_t LinesUsed_ = 0;
  std::size_t LineRoom_ = 0;
};

}  // namespace

std::string BuildReport(const TEntryTable& table, int count, const TLogSnapshot& snapshot, const TRegional& regional) {
  return TReportBuilder(table, count, snapshot, regional).Build();
}

namespace {

// WriteLog on file, a path or a file found, whose failures name path.
template <typename TFile>
TLogWrite WriteLogTo(const TFile& file, const std::string& path, const TEntryTable& table, int count,
                     const TLogSnapshot& snapshot, const TRegional& regional) {
  std::string report;
  try {
    report = BuildReport(table, count, snapshot, regional);
  } catch (const EConvertError&) {
    // A value the report cannot show; nothing has been touched yet.
    return {TFileResult::Failed("write", path, EINVAL), {}};
  }
  // The new report goes to a temporary file beside the log and replaces it
  // only once it is complete and on disk, so a failure keeps the old report.
  TLogWrite written{SaveFileWhole(file, report), {}};
  // Only a report that is safely in place is followed by its parameters.
  if (written.Report) written.Params = WriteLogParams(file, snapshot.Params);
  return written;
}

}  // namespace

TLogWrite WriteLog(const std::string& path, const TEntryTable& table, int count, const TLogSnapshot& snapshot,
                   const TRegional& regional) {
  return WriteLogTo(path, path, table, count, snapshot, regional);
}

TLogWrite WriteLog(const TFileTarget& log, const TEntryTable& table, int count, const TLogSnapshot& snapshot,
                   const TRegional& regional) {
  return WriteLogTo(log, log.Path, table, count, snapshot, regional);
}
