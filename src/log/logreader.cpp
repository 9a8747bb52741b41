#include "log/logreader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/coretexts.h"
#include "platform/datetime.h"
#include "platform/digits.h"
#include "platform/fileresult.h"
#include "platform/paths.h"
#include "platform/savefile.h"
#include "platform/text.h"
#include "text/scanner.h"

namespace {

// Only this much of a line is looked at; the rest of a longer line is skipped.
constexpr int MaxLineChars = 255;

// A blank-delimited word of a line, as the scanner delimits words, with where
// it stands in the line.
struct TWord {
  std::size_t Begin = 0;
  std::size_t End = 0;
};

void SplitWords(std::string_view line, std::vector<TWord>& words) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size()) break;
    const std::size_t begin = i;
    while (i < line.size() && line[i] != ' ') ++i;
    words.push_back({begin, i});
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of a run of digits starting at pos.
std::size_t DigitRun(std::string_view text, std::size_t pos) {
  std::size_t n = 0;
  while (pos + n < text.size() && IsDigit(text[pos + n])) ++n;
  return n;
}

// Three runs of digits separated by colons: h:mm:ss, leading zeros optional.
bool IsTimer(std::string_view text) {
  std::size_t pos = 0;
  for (int part = 0; part < 3; ++part) {
    const std::size_t run = DigitRun(text, pos);
    if (run == 0) return false;
    pos += run;
    if (part < 2) {
      if (pos >= text.size() || text[pos] != ':') return false;
      ++pos;
    }
  }
  return pos == text.size();
}

// Length of an h:mm:ss (two-digit minutes and seconds) at the start of text, or 0.
std::size_t LeadingColumnTimer(std::string_view text) {
  const std::size_t hours = DigitRun(text, 0);
  if (hours == 0) return 0;
  std::size_t pos = hours;
  for (int part = 0; part < 2; ++part) {
    if (pos >= text.size() || text[pos] != ':' || DigitRun(text, pos + 1) < 2) return 0;
    pos += 3;
  }
  return pos;
}

// Appends the timers of one word to pieces: the word itself when it is a
// timer, or the timers that older files ran together when a timer of 100 hours
// or more filled its 9-character column. False, with nothing appended, when
// the word is not made of timers.
bool AppendTimerPieces(std::string_view line, TWord word, std::vector<TWord>& pieces) {
  const std::size_t had = pieces.size();
  std::size_t begin = word.Begin;
  for (;;) {
    const std::string_view rest = line.substr(begin, word.End - begin);
    if (IsTimer(rest)) {
      pieces.push_back({begin, word.End});
      return true;
    }
    const std::size_t length = LeadingColumnTimer(rest);
    if (length < 9 || length == rest.size()) {
      pieces.resize(had);
      return false;
    }
    pieces.push_back({begin, begin + length});
    begin += length;
  }
}

// A word that ends in a timer after other characters: a long name that ran
// into the first timer column in an older file.
bool EndsInTimer(std::string_view word) {
  for (std::size_t start = 1; start < word.size(); ++start) {
    if (IsDigit(word[start]) && !IsDigit(word[start - 1]) && IsTimer(word.substr(start))) return true;
  }
  return false;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A word that has the shape of a date: a digit first, no letters, and at
// least three runs of digits (a month, a day and a year), whatever stands
// between them. Such a word after the session heading is a session's date,
// sound or damaged; a line that starts with any other word is no session line.
bool IsDateShaped(std::string_view word) {
  if (word.empty() || !IsDigit(word[0])) return false;
  int runs = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (IsAsciiLetter(word[i])) return false;
    if (IsDigit(word[i]) && (i == 0 || !IsDigit(word[i - 1]))) ++runs;
  }
  return runs >= 3;
}

// A line after a full table that the reader would take as a session line,
// sound or damaged: a first word of a date's shape and a second word. Looked
// at so cheaply because a full log may have a million of them.
bool LooksLikeSessionLine(std::string_view line) {
  std::size_t pos = 0;
  while (pos < line.size() && line[pos] == ' ') ++pos;
  const std::size_t begin = pos;
  while (pos < line.size() && line[pos] != ' ') ++pos;
  if (!IsDateShaped(line.substr(begin, pos - begin))) return false;
  while (pos < line.size() && line[pos] == ' ') ++pos;
  return pos < line.size();
}

TFileResult Damaged(const std::string& fileName, int lineNumber) {
  return std::move(TFileResult::DamagedLine(fileName, lineNumber)
                       .Say(CoreText("LogReader", QT_TRANSLATE_NOOP("LogReader", "%1, line %2: damaged session line"),
                                     {fileName, std::to_string(lineNumber)})));
}

// ---- The log's own separators

// A separator that a log's lines show: bytes that are neither digits nor
// blanks, not longer than this.
constexpr std::size_t MaxSeparatorBytes = 8;

// Only this much of a line is looked at for its separators.
constexpr std::size_t MaxFormLineBytes = 1024;

std::size_t SeparatorRun(std::string_view text, std::size_t pos) {
  std::size_t n = 0;
  while (pos + n < text.size() && !IsDigit(text[pos + n]) && text[pos + n] != ' ') {
    if (++n > MaxSeparatorBytes) return 0;
  }
  return n;
}

// The separator of a word of runs of one to four digits with the same
// separator between each two: a date has three runs, a time two or three.
// Empty when the word is not of that shape.
std::string_view RunsSeparator(std::string_view word, int minRuns, int maxRuns) {
  std::size_t pos = DigitRun(word, 0);
  if (pos == 0 || pos > 4) return {};
  std::string_view separator;
  int runs = 1;
  while (pos < word.size()) {
    const std::size_t length = SeparatorRun(word, pos);
    if (length == 0) return {};
    const std::string_view found = word.substr(pos, length);
    if (separator.empty()) {
      separator = found;
    } else if (found != separator) {
      return {};
    }
    pos += length;
    const std::size_t digits = DigitRun(word, pos);
    if (digits == 0 || digits > 4 || ++runs > maxRuns) return {};
    pos += digits;
  }
  return runs >= minRuns ? separator : std::string_view();
}

// The decimal separator of a money figure "$0.00" (a minus after the dollar
// allowed) that starts at pos, or empty.
std::string_view MoneySeparator(std::string_view line, std::size_t pos) {
  ++pos;  // the dollar
  if (pos < line.size() && line[pos] == '-') ++pos;
  const std::size_t whole = DigitRun(line, pos);
  if (whole == 0) return {};
  pos += whole;
  const std::size_t length = SeparatorRun(line, pos);
  if (length == 0 || DigitRun(line, pos + length) != 2) return {};
  const std::size_t end = pos + length + 2;
  if (end < line.size() && line[end] != ' ' && line[end] != '$') return {};
  return line.substr(pos, length);
}

// How often each separator was seen, in the order first seen.
class TSeparatorVotes {
 public:
  void Add(std::string_view separator) {
    if (separator.empty()) return;
    for (TCandidate& candidate : Candidates_) {
      if (candidate.Text == separator) {
        ++candidate.Count;
        return;
      }
    }
    Candidates_.push_back({separator, 1});
  }
  // The one seen most often, the first seen of those seen equally often.
  std::string Winner(const std::string& fallback) const {
    const TCandidate* best = nullptr;
    for (const TCandidate& candidate : Candidates_) {
      if (best == nullptr || candidate.Count > best->Count) best = &candidate;
    }
    return best != nullptr ? std::string(best->Text) : fallback;
  }

 private:
  struct TCandidate {
    std::string_view Text;
    int Count = 0;
  };
  std::vector<TCandidate> Candidates_;
};

// The next blank-delimited word of line from pos on; empty at the end.
std::string_view NextWord(std::string_view line, std::size_t& pos) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  const std::size_t begin = pos;
  while (pos < line.size() && line[pos] != ' ') ++pos;
  return line.substr(begin, pos - begin);
}

// The date and time separators of a session line in the layout the writer
// gives it, "mm/dd/yy hh:mm " with one byte between the numbers, read by their
// places: what taking its first two words apart gives, in a fraction of the
// time. False for any other line, which is taken apart word by word.
bool WrittenLineSeparators(std::string_view line, std::string_view& date, std::string_view& time) {
  if (line.size() < 15) return false;
  const char* const d = line.data();
  for (const std::size_t i : {0, 1, 3, 4, 6, 7, 9, 10, 12, 13}) {
    if (!IsDigit(d[i])) return false;
  }
  const auto isSeparator = [](char c) { return !IsDigit(c) && c != ' '; };
  if (!isSeparator(d[2]) || d[5] != d[2] || d[8] != ' ' || !isSeparator(d[11]) || d[14] != ' ') return false;
  date = std::string_view(d + 2, 1);
  time = std::string_view(d + 11, 1);
  return true;
}

struct TFormVotes {
  // Every line is taken apart word by word, the writer's session lines too.
  bool WordByWord = false;
  TSeparatorVotes Date;
  TSeparatorVotes Time;
  TSeparatorVotes Decimal;
  // Past the session heading, where the reader looks for sessions. Only the
  // lines the reader reads as sessions count there, and only the header's
  // lines before it: a user line (whose name may be empty, so that it starts
  // with its sums) tells nothing.
  bool InSessions = false;
  int SessionLines = 0;  // that voted

  // What one line of the report shows of its separators: before the session
  // heading "USAGE FROM" with two dates and the billing rows (a date, "TO", a
  // date, then figures); after it the session lines (a date and a time first).
  void Line(std::string_view line) {
    if (InSessions && !WordByWord) {
      std::string_view date, time;
      if (WrittenLineSeparators(line, date, time)) {
        Date.Add(date);
        Time.Add(time);
        ++SessionLines;
        return;
      }
    }
    line = line.substr(0, std::min(line.size(), MaxFormLineBytes));
    std::size_t pos = 0;
    const std::string_view first = NextWord(line, pos);
    if (first.empty()) return;
    if (!InSessions && first == "DATE") {
      InSessions = true;
      return;
    }
    if (!InSessions && first == "USAGE") {
      if (NextWord(line, pos) != "FROM") return;
      Date.Add(RunsSeparator(NextWord(line, pos), 3, 3));
      if (NextWord(line, pos) != "TO") return;
      Date.Add(RunsSeparator(NextWord(line, pos), 3, 3));
      return;
    }
    if (!IsDigit(first[0])) return;
    const std::string_view date = RunsSeparator(first, 3, 3);
    if (date.empty()) return;
    const std::string_view second = NextWord(line, pos);
    if (!InSessions) {
      if (second != "TO") return;
      Date.Add(date);
      Date.Add(RunsSeparator(NextWord(line, pos), 3, 3));
      for (std::size_t at = line.find('$', pos); at != std::string_view::npos; at = line.find('$', at + 1))
        Decimal.Add(MoneySeparator(line, at));
      return;
    }
    const std::string_view time = RunsSeparator(second, 2, 3);
    if (time.empty()) return;
    Date.Add(date);
    Time.Add(time);
    ++SessionLines;
  }
};

// The seconds of a word that IsTimer accepted: its three runs of digits are
// hours, minutes and seconds, each a 32-bit number. Nothing for a number
// beyond 32 bits.
std::optional<std::int32_t> TimerSeconds(std::string_view word) {
  std::array<std::int64_t, 3> parts{};
  std::size_t part = 0;
  for (const char c : word) {
    if (c == ':') {
      ++part;
      continue;
    }
    std::int64_t& value = parts[part];
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  const std::int64_t secs = parts[0] * 3600 + parts[1] * 60 + parts[2];
  if (secs > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(secs);
}

// The words after a line's date and time, run-together timers split; kept
// from line to line so that reading a line allocates nothing.
struct TLineWords {
  std::vector<TWord> Words;
  std::vector<TWord> Rest;
  std::vector<char> IsTimer;
};

// The name and the four timers of a session line whose date and time are the
// first two words. False when they cannot be told apart.
bool ReadSessionFields(std::string_view line, TLineWords& buffers, TLogEntry& entry) {
  const std::vector<TWord>& words = buffers.Words;
  std::vector<TWord>& rest = buffers.Rest;
  std::vector<char>& isTimer = buffers.IsTimer;
  rest.clear();
  isTimer.clear();
  for (std::size_t w = 2; w < words.size(); ++w) {
    const bool timer = AppendTimerPieces(line, words[w], rest);
    if (!timer) rest.push_back(words[w]);
    isTimer.resize(rest.size(), timer);
  }
  std::size_t trailing = 0;
  while (trailing < rest.size() && isTimer[rest.size() - 1 - trailing]) ++trailing;
  std::size_t firstTimer = 0;  // index in rest of the first of the four timers
  if (trailing >= 5) {
    // The last is the total, which is recomputed rather than read.
    firstTimer = rest.size() - 5;
    entry.Name = firstTimer == 0 ? std::string()
                                 : std::string(line.substr(rest[0].Begin, rest[firstTimer - 1].End - rest[0].Begin));
  } else if (trailing == 4 && rest.size() == 5) {
    // A line without its total: the one word before the timers is the name.
    const std::string_view name = line.substr(rest[0].Begin, rest[0].End - rest[0].Begin);
    if (EndsInTimer(name)) return false;
    firstTimer = 1;
    entry.Name = std::string(name);
  } else {
    return false;
  }
  // No more bytes than characters, so a short name needs no cut.
  if (entry.Name.size() > 31) entry.Name = CutText(entry.Name, 31);
  // A long name of several words can be cut just after a blank; the next
  // write would not keep that blank, so it is not kept here either.
  while (!entry.Name.empty() && entry.Name.back() == ' ') entry.Name.pop_back();
  for (std::size_t k = 0; k < 4; ++k) {
    const TWord timer = rest[firstTimer + k];
    const std::optional<std::int32_t> secs = TimerSeconds(line.substr(timer.Begin, timer.End - timer.Begin));
    if (!secs) return false;
    entry.Secs[k] = *secs;
  }
  const std::int64_t total =
      std::int64_t{entry.Secs[0]} + std::int64_t{entry.Secs[1]} + std::int64_t{entry.Secs[2]} + entry.Secs[3];
  if (total > std::numeric_limits<std::int32_t>::max()) return false;
  entry.TotalSecs = static_cast<std::int32_t>(total);
  return true;
}

// A timer of the writer's form, h:mm:ss with one to six digits of hours, that
// ends at end and starts after a blank at from or later: read backwards, as
// the line is taken from its end. Gives its start and its seconds.
bool WrittenTimerBefore(const char* d, std::size_t from, std::size_t end, std::size_t& begin, std::int64_t& secs) {
  if (end < from + 7) return false;
  const char* const e = d + end;
  if (!IsDigit(e[-1]) || !IsDigit(e[-2]) || e[-3] != ':' || !IsDigit(e[-4]) || !IsDigit(e[-5]) || e[-6] != ':')
    return false;
  begin = end - 6;
  std::int64_t hours = 0;
  std::int64_t scale = 1;
  while (begin > from && IsDigit(d[begin - 1]) && scale <= 100000) {
    --begin;
    hours += (d[begin] - '0') * scale;
    scale *= 10;
  }
  if (begin == end - 6 || d[begin - 1] != ' ') return false;
  secs = hours * 3600 + ReadDigitPair(e - 5) * 60 + ReadDigitPair(e - 2);
  return true;
}

// The end of text before end once the blanks before it are dropped, but not
// below from.
std::size_t DropBlanksBefore(const char* d, std::size_t from, std::size_t end) {
  while (end > from && d[end - 1] == ' ') --end;
  return end;
}

}  // namespace

// What reading one line keeps for the next: the buffers of the general reading,
// so that a line allocates nothing, and what one written line leaves for the
// next, which is most often of the same month: the month's day numbers and the
// century of its year.
struct TSessionLineReader::TState {
  TLineWords Buffers;
  std::string DateTime;
  TCalendarCache Calendar;
  int TwoDigitYear = -1;
  int Year = 0;
  // The separators a written line has at its places: one byte each, neither
  // a digit nor a blank. Without them no line is read by its places.
  bool OneByteSeparators = false;
  char DateSeparator = 0;
  char TimeSeparator = 0;
};

TSessionLineReader::TSessionLineReader(const TReadContext& context)
    : Context_(context), State_(std::make_unique<TState>()) {
  const TRegional& regional = context.Regional;
  if (regional.DateSeparator.size() != 1 || regional.TimeSeparator.size() != 1) return;
  const char date = regional.DateSeparator[0];
  const char time = regional.TimeSeparator[0];
  if (date == ' ' || time == ' ' || IsDigit(date) || IsDigit(time)) return;
  State_->OneByteSeparators = true;
  State_->DateSeparator = date;
  State_->TimeSeparator = time;
}

TSessionLineReader::~TSessionLineReader() = default;

TSessionLine TSessionLineReader::Read(std::string_view line, TLogEntry& entry) {
  TLineWords& buffers = State_->Buffers;
  // Words as the scanner delimits them: runs of characters other than blanks.
  SplitWords(line, buffers.Words);
  const auto dateShaped = [&] {
    const TWord date = buffers.Words[0];
    return IsDateShaped(line.substr(date.Begin, date.End - date.Begin));
  };
  if (buffers.Words.size() < 2) {
    // A date alone is what is left of a session line.
    return buffers.Words.size() == 1 && dateShaped() ? TSessionLine::Damaged : TSessionLine::Other;
  }
  const TWord date = buffers.Words[0];
  const TWord time = buffers.Words[1];
  std::string& dateTime = State_->DateTime;
  dateTime.assign(line.substr(date.Begin, date.End - date.Begin));
  dateTime += ' ';
  dateTime += line.substr(time.Begin, time.End - time.Begin);
  TDateTime started = 0.0;
  if (!TryStrToDateTime(dateTime, Context_.Regional, Context_.CurrentYear, started)) {
    // Dropping it would lose a session from the rewritten log for good.
    return dateShaped() ? TSessionLine::Damaged : TSessionLine::Other;
  }
  entry = TLogEntry();
  entry.Started = started;
  return ReadSessionFields(line, buffers, entry) ? TSessionLine::Session : TSessionLine::Damaged;
}

bool TSessionLineReader::ReadWritten(std::string_view line, TLogEntry& entry) {
  TState& dates = *State_;
  const TReadContext& context = Context_;
  if (!dates.OneByteSeparators) return false;
  const char dateSeparator = dates.DateSeparator;
  const char timeSeparator = dates.TimeSeparator;
  constexpr std::size_t FieldEnd = 15;  // "mm/dd/yy hh:mm "
  if (line.size() < FieldEnd) return false;
  const char* const d = line.data();
  for (const std::size_t i : {0, 1, 3, 4, 6, 7, 9, 10, 12, 13}) {
    if (!IsDigit(d[i])) return false;
  }
  if (d[2] != dateSeparator || d[5] != dateSeparator || d[8] != ' ' || d[11] != timeSeparator || d[14] != ' ')
    return false;
  const int month = ReadDigitPair(d);
  const int day = ReadDigitPair(d + 3);
  const int twoDigitYear = ReadDigitPair(d + 6);
  const int hour = ReadDigitPair(d + 9);
  const int minute = ReadDigitPair(d + 12);
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59) return false;

  // The five timers from the end of the line, the last being the total.
  std::size_t end = line.size();
  std::array<std::int32_t, 4> secs{};
  for (int k = 4; k >= 0; --k) {
    end = DropBlanksBefore(d, FieldEnd, end);
    std::size_t begin = 0;
    std::int64_t value = 0;
    if (WrittenTimerBefore(d, FieldEnd, end, begin, value)) {
      if (k < 4) {
        if (value > std::numeric_limits<std::int32_t>::max()) return false;
        secs[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(value);
      }
    } else {
      // The total is recomputed, so any timer will do there.
      if (k < 4) return false;
      begin = end;
      while (begin > FieldEnd && d[begin - 1] != ' ') --begin;
      if (begin == end || d[begin - 1] != ' ' || !IsTimer(line.substr(begin, end - begin))) return false;
    }
    end = begin;
  }
  const std::int64_t total = std::int64_t{secs[0]} + std::int64_t{secs[1]} + std::int64_t{secs[2]} + secs[3];
  if (total > std::numeric_limits<std::int32_t>::max()) return false;

  if (twoDigitYear != dates.TwoDigitYear) {
    dates.TwoDigitYear = twoDigitYear;
    dates.Year = ExpandTwoDigitYear(twoDigitYear, context.CurrentYear);
  }
  TDateTime started = 0.0;
  // 30 February and the like go the general way.
  if (!dates.Calendar.TryEncodeDateTime(dates.Year, month, day, hour, minute, started)) return false;

  // The name: whatever stands between the time and the first timer.
  std::size_t nameBegin = FieldEnd;
  while (nameBegin < end && d[nameBegin] == ' ') ++nameBegin;
  end = DropBlanksBefore(d, nameBegin, end);
  entry.Name.assign(d + nameBegin, end - nameBegin);
  if (entry.Name.size() > 31) entry.Name = CutText(entry.Name, 31);
  while (!entry.Name.empty() && entry.Name.back() == ' ') entry.Name.pop_back();
  entry.Secs = secs;
  entry.TotalSecs = static_cast<std::int32_t>(total);
  entry.Started = started;
  return true;
}

TLineSpan LogLineAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return {text.size(), text.size()};
  const char* const begin = text.data() + pos;
  const void* const lineFeed = std::memchr(begin, '\n', text.size() - pos);
  const std::size_t lf =
      lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - text.data()) : text.size();
  // A carriage return before the line feed ends the line there, alone or
  // followed by the line feed.
  const void* const carriageReturn = std::memchr(begin, '\r', lf - pos);
  if (carriageReturn == nullptr) return {lf, lf < text.size() ? lf + 1 : lf};
  const auto cr = static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - text.data());
  return {cr, cr + 1 == lf && lf < text.size() ? lf + 1 : cr + 1};
}

namespace {

// A log's text split into its lines (without their line ends) once, for the
// vote on its separators and the read after it. The lines of a log the table
// takes are kept; a pass that goes beyond them, through a full log, splits
// the rest as it goes, so the lines kept never grow with the file.
class TLogLines {
 public:
  explicit TLogLines(std::string_view text) : Text_(text) {
    Kept_.reserve(std::min(KeptLines, text.size() / 32 + 16));
    while (Rest_ < text.size() && Kept_.size() < KeptLines) Kept_.push_back(Split(Rest_));
  }

  // The lines one after another, from the first.
  class TCursor {
   public:
    explicit TCursor(const TLogLines& lines) : Lines_(lines), Pos_(lines.Rest_) {}
    bool Next(std::string_view& line) {
      if (Index_ < Lines_.Kept_.size()) {
        line = Lines_.Kept_[Index_++];
        return true;
      }
      if (Pos_ >= Lines_.Text_.size()) return false;
      line = Lines_.Split(Pos_);
      return true;
    }

   private:
    const TLogLines& Lines_;
    std::size_t Index_ = 0;
    std::size_t Pos_;
  };

 private:
  // Twice the sessions a table takes: room for the report's other lines.
  static constexpr std::size_t KeptLines = 2 * MaxLogEntries;

  // The line at pos, which moves on to the next.
  std::string_view Split(std::size_t& pos) const {
    const TLineSpan span = LogLineAt(Text_, pos);
    const std::string_view line(Text_.data() + pos, span.End - pos);
    pos = span.Next;
    return line;
  }

  std::string_view Text_;
  std::vector<std::string_view> Kept_;
  std::size_t Rest_ = 0;  // where the lines not kept begin
};

TRegional VoteLogForm(const TLogLines& lines, const TRegional& fallback, bool wordByWord) {
  TFormVotes votes;
  votes.WordByWord = wordByWord;
  // A log of more sessions than the table takes is never rewritten, and only
  // its first ones are read: the lines after them have no say.
  TLogLines::TCursor cursor(lines);
  std::string_view line;
  while (votes.SessionLines <= MaxLogEntries && cursor.Next(line)) votes.Line(line);
  TRegional form;
  form.DateSeparator = votes.Date.Winner(fallback.DateSeparator);
  form.TimeSeparator = votes.Time.Winner(fallback.TimeSeparator);
  form.DecimalSeparator = votes.Decimal.Winner(fallback.DecimalSeparator);
  return form;
}

}  // namespace

TRegional DetectLogForm(std::string_view text, const TRegional& fallback) {
  return VoteLogForm(TLogLines(text), fallback, false);
}

TRegional DetectLogFormWordByWord(std::string_view text, const TRegional& fallback) {
  return VoteLogForm(TLogLines(text), fallback, true);
}

namespace {

// ReadLogText on the text's lines.
TFileResult ReadLines(const TLogLines& lines, const std::string& fileName, TEntryTable& table, std::int16_t& count,
                      TReadContext& context) {
  context.Form = context.Regional;
  context.Beyond = 0;
  context.Heading = false;
  count = static_cast<std::int16_t>(std::clamp<int>(count, 0, MaxLogEntries));

  TLogLines::TCursor cursor(lines);
  int lineNumber = 0;
  std::string cutLine;
  // The next line of the file without its line end, cut to what is looked at.
  auto nextLine = [&](std::string_view& line) {
    if (!cursor.Next(line)) return false;
    ++lineNumber;
    // No more bytes than characters, so a short line needs no cut.
    if (line.size() > static_cast<std::size_t>(MaxLineChars)) {
      cutLine = CutText(line, MaxLineChars);
      line = cutLine;
    }
    return true;
  };

  std::string_view line;
  bool headingFound = false;
  while (!headingFound && nextLine(line)) {
    if (line.empty()) continue;
    std::string word;
    // The scanner's first word is a piece of the line, so a line without
    // "DATE" in it is no heading.
    headingFound = line.find("DATE") != std::string_view::npos &&
                   ScanFields(line, "%s", {&word}, context.Regional) == 1 && word == "DATE";
  }
  if (!headingFound) return {};
  context.Heading = true;

  // Sessions are gathered apart and added only once the whole file has been
  // read, so a damaged line leaves the table as it was.
  const int room = MaxLogEntries - count;
  std::vector<TLogEntry> read;
  read.reserve(static_cast<std::size_t>(std::max(room, 0)));
  TSessionLineReader reader(context);
  int beyond = 0;
  while (nextLine(line)) {
    if (static_cast<int>(read.size()) >= room) {
      if (LooksLikeSessionLine(line)) ++beyond;
      continue;
    }
    // Read in place; a line that is no session line is taken back off.
    TLogEntry& entry = read.emplace_back();
    if (reader.ReadWritten(line, entry)) continue;
    switch (reader.Read(line, entry)) {
      case TSessionLine::Session:
        break;
      case TSessionLine::Other:
        read.pop_back();
        break;
      case TSessionLine::Damaged:
        return Damaged(fileName, lineNumber);
    }
  }

  for (TLogEntry& entry : read) table[static_cast<std::size_t>(count++)] = std::move(entry);
  context.Beyond = beyond;
  // A full log is the caller's to report, once.
  if (count > LogAlmostFull && beyond == 0) {
    context.Notes.Information(CoreText(
        "LogReader", QT_TRANSLATE_NOOP("LogReader", "The Log File is almost full. Please open a new Log File.")));
  }
  SortEntries(table, count);
  return {};
}

}  // namespace

TFileResult ReadLogText(std::string_view text, const std::string& fileName, TEntryTable& table, std::int16_t& count,
                        TReadContext& context) {
  return ReadLines(TLogLines(text), fileName, table, count, context);
}

namespace {

// ReadLog of the log at path from what reading its file gave.
TFileResult ReadLogFrom(const std::optional<std::string>& bytes, TFileResult& read, const std::string& path,
                        TEntryTable& table, std::int16_t& count, TReadContext& context) {
  if (!bytes) {
    const std::string message =
        CoreText("LogReader", QT_TRANSLATE_NOOP("LogReader", "Cannot read %1: %2"), {read.Path(), read.Reason()});
    return std::move(read.Say(message));
  }
  // Split once for both passes.
  const TLogLines lines(*bytes);
  const TRegional form = VoteLogForm(lines, context.Regional, false);
  TReadContext inForm{context.Notes, form, context.CurrentYear};
  TFileResult result = ReadLines(lines, ExtractFileName(path), table, count, inForm);
  if (result.Kind() == TFailure::Damaged) {
    const std::string message = result.Message();
    result = std::move(TFileResult::DamagedLine(path, result.Line()).Say(message));
  }
  context.Form = inForm.Form;
  context.Beyond = inForm.Beyond;
  context.Heading = inForm.Heading;
  return result;
}

}  // namespace

TFileResult ReadLog(const std::string& path, TEntryTable& table, std::int16_t& count, TReadContext& context) {
  context.Heading = false;
  TFileResult read;
  const std::optional<std::string> bytes = ReadFileWhole(path, &read);
  return ReadLogFrom(bytes, read, path, table, count, context);
}

TFileResult ReadLog(const TFileTarget& log, TEntryTable& table, std::int16_t& count, TReadContext& context) {
  context.Heading = false;
  TFileResult read;
  const std::optional<std::string> bytes = ReadFileWhole(log, &read);
  return ReadLogFrom(bytes, read, log.Path, table, count, context);
}
