#include "log/logreader.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "text/scanner.h"

namespace {

const std::string Caption = "Tickwell";

// Only this much of a line is looked at; the rest of a longer line is skipped.
constexpr int MaxLineChars = 255;

// A blank-delimited word of a line, as the scanner delimits words, with where
// it stands in the line.
struct TWord {
  std::size_t Begin = 0;
  std::size_t End = 0;
};

std::vector<TWord> SplitWords(std::string_view line) {
  std::vector<TWord> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size()) break;
    const std::size_t begin = i;
    while (i < line.size() && line[i] != ' ') ++i;
    words.push_back({begin, i});
  }
  return words;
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

// The timers of one word: itself when it is a timer, or the timers that older
// files ran together when a timer of 100 hours or more filled its 9-character
// column. Empty when the word is not made of timers.
std::vector<TWord> TimerPieces(std::string_view line, TWord word) {
  std::vector<TWord> pieces;
  std::size_t begin = word.Begin;
  for (;;) {
    const std::string_view rest = line.substr(begin, word.End - begin);
    if (IsTimer(rest)) {
      pieces.push_back({begin, word.End});
      return pieces;
    }
    const std::size_t length = LeadingColumnTimer(rest);
    if (length < 9 || length == rest.size()) return {};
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

class TDamaged {};

std::int32_t TimerSeconds(std::string_view word, const TRegional& regional) {
  std::int32_t h = 0;
  std::int32_t m = 0;
  std::int32_t s = 0;
  try {
    if (ScanFields(word, "%d:%d:%d", {&h, &m, &s}, regional) != 3) throw TDamaged();
  } catch (const EConvertError&) {
    throw TDamaged();  // a number beyond 32 bits
  }
  const std::int64_t secs = std::int64_t{h} * 3600 + std::int64_t{m} * 60 + s;
  if (secs > std::numeric_limits<std::int32_t>::max()) throw TDamaged();
  return static_cast<std::int32_t>(secs);
}

// The name and the four timers of a session line whose date and time are the
// first two words. Throws TDamaged when they cannot be told apart.
void ReadSessionFields(std::string_view line, const std::vector<TWord>& words, TLogEntry& entry,
                       const TRegional& regional) {
  std::vector<TWord> rest;  // the words after the time, run-together timers split
  std::vector<bool> isTimer;
  for (std::size_t w = 2; w < words.size(); ++w) {
    const std::vector<TWord> pieces = TimerPieces(line, words[w]);
    if (pieces.empty()) {
      rest.push_back(words[w]);
      isTimer.push_back(false);
    } else {
      rest.insert(rest.end(), pieces.begin(), pieces.end());
      isTimer.insert(isTimer.end(), pieces.size(), true);
    }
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
    if (EndsInTimer(name)) throw TDamaged();
    firstTimer = 1;
    entry.Name = std::string(name);
  } else {
    throw TDamaged();
  }
  entry.Name = CutText(entry.Name, 31);
  for (std::size_t k = 0; k < 4; ++k) {
    const TWord timer = rest[firstTimer + k];
    entry.Secs[k] = TimerSeconds(line.substr(timer.Begin, timer.End - timer.Begin), regional);
  }
  const std::int64_t total =
      std::int64_t{entry.Secs[0]} + std::int64_t{entry.Secs[1]} + std::int64_t{entry.Secs[2]} + entry.Secs[3];
  if (total > std::numeric_limits<std::int32_t>::max()) throw TDamaged();
  entry.TotalSecs = static_cast<std::int32_t>(total);
}

QByteArray ReadWholeFile(const std::string& path) {
  QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::ReadOnly)) {
    throw EInOutError("Cannot read " + path + ": " + file.errorString().toStdString());
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw EInOutError("Cannot read " + path + ": " + file.errorString().toStdString());
  }
  return bytes;
}

}  // namespace

bool ReadLog(const std::string& path, TEntryTable& table, std::int16_t& count, TReadContext& context) {
  const QByteArray bytes = ReadWholeFile(path);
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));

  std::size_t pos = 0;
  int lineNumber = 0;
  // The next line of the file without its line end, cut to what is looked at.
  auto nextLine = [&](std::string& line) {
    if (pos >= text.size()) return false;
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    pos = end + 1;
    ++lineNumber;
    line = CutText(raw, MaxLineChars);
    return true;
  };

  std::string line;
  bool headingFound = false;
  while (!headingFound && nextLine(line)) {
    if (line.empty()) continue;
    std::string word;
    headingFound = ScanFields(line, "%s", {&word}, context.Regional) == 1 && word == "DATE";
  }
  if (!headingFound) return false;

  // Sessions are gathered apart and added only once the whole file has been
  // read, so a damaged line leaves the table as it was.
  const int room = MaxLogEntries - count;
  std::vector<TLogEntry> read;
  while (nextLine(line)) {
    std::string dateWord;
    std::string timeWord;
    if (ScanFields(line, "%s %s", {&dateWord, &timeWord}, context.Regional) < 2) continue;
    TDateTime started = 0.0;
    const bool accepted = TryStrToDateTime(dateWord + " " + timeWord, context.Regional, context.CurrentYear, started);
    if (static_cast<int>(read.size()) >= room) {
      context.Messages.Error(Caption, "Too many Log File entries. Some entries may be lost.");
      continue;
    }
    if (!accepted) continue;
    TLogEntry entry;
    entry.Started = started;
    try {
      ReadSessionFields(line, SplitWords(line), entry, context.Regional);
    } catch (const TDamaged&) {
      throw EDamagedLog(ExtractFileName(path) + ", line " + std::to_string(lineNumber) + ": damaged session line",
                        lineNumber);
    }
    read.push_back(std::move(entry));
  }

  for (TLogEntry& entry : read) table[static_cast<std::size_t>(count++)] = std::move(entry);
  if (count > LogAlmostFull) {
    context.Messages.Information(Caption, "The Log File is almost full. Please open a new Log File.");
  }
  SortEntries(table, count);
  return true;
}
