#include "platform/inifile.h"

#include <sys/stat.h>

#include <optional>
#include <utility>

#include "platform/coretexts.h"
#include "platform/paths.h"
#include "platform/savefile.h"
#include "platform/text.h"

namespace {

constexpr int MaxValueChars = 255;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Editors on some systems begin a UTF-8 file with a byte order mark; it is no
// part of the first line's header or key.
std::string_view WithoutBom(std::string_view line) {
  constexpr std::string_view Bom = "\xEF\xBB\xBF";
  if (line.substr(0, Bom.size()) == Bom) line.remove_prefix(Bom.size());
  return line;
}

// The name of a section header line ("[Name]", blanks allowed around it), or
// nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(WithoutBom(line));
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.rfind(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// A "Key=Value" line split at its first '='; comment lines (';') are no keys.
bool SplitKey(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view trimmed = Trim(WithoutBom(line));
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return false;
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return false;
  key = Trim(trimmed.substr(0, equals));
  value = Trim(trimmed.substr(equals + 1));
  return !key.empty();
}

// A line break inside a name or value would split it into lines of their own
// (a value could then forge keys); it is written as a blank instead.
std::string OneLine(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return result;
}

// The whole number in text (already trimmed), or nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint64_t value = 0;
    for (std::size_t i = 2; i < text.size(); ++i) {
      const char c = text[i];
      int digit = 0;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return std::nullopt;
      }
      value = value * 16 + static_cast<std::uint64_t>(digit);
      if (value > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
  }
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (pos == text.size()) return std::nullopt;
  // The magnitude is gathered negative, where the 64-bit range is one larger.
  std::int64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    if (value < (INT64_MIN + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (!negative) {
    if (value == INT64_MIN) return std::nullopt;
    value = -value;
  }
  return value;
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : FileName_(std::move(fileName)) {
  // A file that cannot be read reads as empty, like a missing one; an empty
  // name names no file at all.
  const std::string content = FileName_.empty() ? std::string() : ReadFileWhole(FileName_).value_or(std::string());
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::size_t lineEnd = end;
    if (lineEnd > start && content[lineEnd - 1] == '\r') --lineEnd;
    Lines_.emplace_back(content, start, lineEnd - start);
    start = end + 1;
  }
  Stored_ = Lines_;
}

namespace {

// Index of the first line of the section's body (after its header) and one
// past its last line, for the first section of that name.
bool FindSection(const std::vector<std::string>& lines, std::string_view section, std::size_t& first,
                 std::size_t& last) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i]);
    if (!name || !SameTextAscii(*name, section)) continue;
    first = i + 1;
    last = first;
    while (last < lines.size() && !SectionName(lines[last])) ++last;
    return true;
  }
  return false;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, std::string_view section,
                                   std::string_view key) {
  std::size_t first = 0, last = 0;
  if (!FindSection(lines, section, first, last)) return std::nullopt;
  for (std::size_t i = first; i < last; ++i) {
    std::string_view name, value;
    if (SplitKey(lines[i], name, value) && SameTextAscii(name, key)) return i;
  }
  return std::nullopt;
}

}  // namespace

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  const auto line = FindKey(Lines_, section, key);
  if (!line) return std::string(defaultValue);
  std::string_view name, value;
  SplitKey(Lines_[*line], name, value);
  // A lone CR in a hand-edited file reads as the blank that a write would
  // make of it, so a value read can be written back unchanged.
  return std::string(Trim(OneLine(CutText(value, MaxValueChars))));
}

std::int64_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int64_t defaultValue) const {
  const auto line = FindKey(Lines_, section, key);
  if (!line) return defaultValue;
  std::string_view name, value;
  SplitKey(Lines_[*line], name, value);
  return ParseInteger(value).value_or(defaultValue);
}

std::int16_t TIniFile::ReadInteger16(std::string_view section, std::string_view key, std::int16_t defaultValue) const {
  const std::int64_t value = ReadInteger(section, key, defaultValue);
  return value < INT16_MIN || value > INT16_MAX ? defaultValue : static_cast<std::int16_t>(value);
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindKey(Lines_, section, key).has_value();
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string cleanKey = OneLine(Trim(key));
  const std::string cleanValue = OneLine(value);
  if (const auto line = FindKey(Lines_, section, cleanKey)) {
    // The key keeps its spelling in the file; only its value changes.
    std::string_view oldKey, oldValue;
    SplitKey(Lines_[*line], oldKey, oldValue);
    std::string replaced = std::string(oldKey) + "=" + cleanValue;
    if (replaced != Lines_[*line]) {
      Lines_[*line] = std::move(replaced);
      Changed_ = true;
    }
    return;
  }
  std::string newLine = cleanKey + "=" + cleanValue;
  std::size_t first = 0, last = 0;
  if (FindSection(Lines_, section, first, last)) {
    // After the section's last line that is not empty, so that the empty
    // line before the next section stays where it is.
    std::size_t at = last;
    while (at > first && Trim(Lines_[at - 1]).empty()) --at;
    Lines_.insert(Lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(newLine));
  } else {
    if (!Lines_.empty() && !Trim(Lines_.back()).empty()) Lines_.emplace_back();
    Lines_.push_back("[" + OneLine(section) + "]");
    Lines_.push_back(std::move(newLine));
  }
  Changed_ = true;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::EraseSection(std::string_view section) {
  std::size_t first = 0, last = 0;
  // Every section of that name goes, so none of its keys can come back.
  while (FindSection(Lines_, section, first, last)) {
    Lines_.erase(Lines_.begin() + static_cast<std::ptrdiff_t>(first - 1),
                 Lines_.begin() + static_cast<std::ptrdiff_t>(last));
    Changed_ = true;
  }
}

namespace {

bool OthersMayRead(const std::string& fileName) {
  struct stat info {};
  return stat(fileName.c_str(), &info) == 0 && (info.st_mode & 077) != 0;
}

}  // namespace

std::string UnableToWriteText(const std::string& fileName) {
  return CoreText("IniFile", QT_TRANSLATE_NOOP("IniFile", "Unable to write to %1"), fileName);
}

TFileResult TIniFile::UpdateFile() {
  if (!Changed_) return {};
  // A private file that others may read is written again, mode 600.
  if (Lines_ == Stored_ && FileExists(FileName_) && !(Private_ && OthersMayRead(FileName_))) {
    Changed_ = false;
    return {};
  }
  TFileResult written = SaveFileWhole(FileName_, Text(), Private_ ? TSaveMode::Private : TSaveMode::Keep);
  if (!written) return std::move(written.Say(UnableToWriteText(FileName_)));
  Stored_ = Lines_;
  Changed_ = false;
  return {};
}

std::string TIniFile::Text() const {
  std::string text;
  for (const std::string& line : Lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}
