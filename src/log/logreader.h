#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "log/entries.h"
#include "platform/fileresult.h"
#include "platform/notes.h"
#include "platform/regional.h"
#include "platform/savefile.h"
#include "platform/services.h"

struct TReadContext {
  TNotes& Notes;  // the "almost full" message
  // ReadLog: the settings a log is taken to be written in where its own lines
  // do not show its separators. ReadLogText: the separators the text is in.
  const TRegional& Regional;
  int CurrentYear;  // for two-digit years
  // Set by the read: the separators the log was read in. They belong to the
  // log, so its rewrite uses them, whatever the settings of the process.
  TRegional Form{};
  // Set by the read: the session lines that found the table full. Not 0: the
  // log holds more sessions than the table takes and must not be rewritten
  // from it. Once the table is full a line is only looked at for the shape of
  // a session line (a first word shaped as a date, a second word), so a
  // damaged line counts here too.
  int Beyond = 0;
  // Set by the read: the file has a session heading. When it has none the
  // read is done and the table untouched.
  bool Heading = false;
};

// Appends the sessions of the log at path to table from count on, then sorts
// the table. Session lines that find the table full are counted in
// context.Beyond and not read; the table then holds the ones before them, and
// "The Log File is almost full." is not shown (the log is full). The log is read in its own separators (DetectLogForm).
// context.Heading is false, the table untouched, when the file has no session heading. Fails (System, "Cannot read
// <path>: <reason>") when the file cannot be read and (Damaged, "<name>, line <n>: damaged session line") for a
// damaged session line; nothing is added then.
//
// After the session heading a line is a session line when its first two
// words read as a date and a time. A line whose first word has the shape of a
// date (a digit first, no letters, at least three runs of digits) but that
// does not read as one, such as 13/45/96, a time of 25:99 or a date in other
// separators than the log's, is a damaged line; any other line is skipped.
TFileResult ReadLog(const std::string& path, TEntryTable& table, std::int16_t& count, TReadContext& context);
// The same for the log's file as ResolveFile found it (see ReadFileWhole);
// the messages name its path.
TFileResult ReadLog(const TFileTarget& log, TEntryTable& table, std::int16_t& count, TReadContext& context);

// The same for the bytes of a log already in memory, written in the
// separators of context.Regional; fileName names the log in the damaged-line
// message.
TFileResult ReadLogText(std::string_view text, const std::string& fileName, TEntryTable& table, std::int16_t& count,
                        TReadContext& context);

// What one line after the session heading is.
enum class TSessionLine { Session, Other, Damaged };

// Reads the lines after a log's session heading one at a time, by the rules of
// ReadLog, in the separators of context.Regional. A line is looked at up to
// its first 255 characters; the caller cuts a longer one.
class TSessionLineReader {
 public:
  explicit TSessionLineReader(const TReadContext& context);
  ~TSessionLineReader();
  TSessionLineReader(const TSessionLineReader&) = delete;
  TSessionLineReader& operator=(const TSessionLineReader&) = delete;

  // Any line: a session line, read into entry; a line that is skipped; or a
  // damaged session line.
  TSessionLine Read(std::string_view line, TLogEntry& entry);

  // A session line in the layout the writer gives it, "mm/dd/yy hh:mm ", the
  // name, then four timers and the total, each after a blank, read by its
  // places into the same entry as Read gives, in a fraction of the time. False,
  // with entry left to be filled again, for any other line and for one that
  // Read would refuse or read otherwise (an impossible date, a figure beyond 32
  // bits): those are left to Read.
  bool ReadWritten(std::string_view line, TLogEntry& entry);

 private:
  struct TState;
  const TReadContext& Context_;
  std::unique_ptr<TState> State_;
};

// The separators a log is written in, as its own lines show them: the date
// separator in the "USAGE FROM" line and the billing rows' labels, and after
// the session heading in the session lines' dates; the time separator in the
// session lines' times; the decimal separator in the billing rows' figures.
// Each is the one shown most often, the first shown of those shown equally
// often, so a line or two edited by hand do not change it. Only the first
// MaxLogEntries + 1 session lines vote: a log of more is full, and what is
// read of it lies before them. A separator that
// no line shows (an empty report has none) is taken from fallback, the
// settings a new log is written in.
TRegional DetectLogForm(std::string_view text, const TRegional& fallback);
// The same with every line taken apart word by word, as the general rule
// reads it: what DetectLogForm, which reads the writer's own session lines by
// their places, must always equal.
TRegional DetectLogFormWordByWord(std::string_view text, const TRegional& fallback);

// Where the line that starts at pos ends (without its line end) and where
// the next one starts. CR LF, LF and a lone CR each end a line; the last line
// needs none.
struct TLineSpan {
  std::size_t End = 0;
  std::size_t Next = 0;
};
TLineSpan LogLineAt(std::string_view text, std::size_t pos);
