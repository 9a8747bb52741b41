#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fileresult.h"

// What a failed UpdateFile says: "Unable to write to <fileName>".
std::string UnableToWriteText(const std::string& fileName);

// An INI file in the layout of private profile files: "[Section]" lines and
// "Key=Value" lines. Section and key names are matched ignoring letter case;
// every other line (comments, unknown keys, other sections) is kept as it was.
//
// The file is read once when the object is made (a missing or unreadable file
// reads as empty). Writes change the copy in memory; UpdateFile writes the
// whole file at once, atomically, so a failure never leaves a half-written
// file behind. Lines end with CR LF when written; CR LF and LF both read.
//
// Lines starting with ';' are comments. Of two keys with the same name the
// first counts. A line break inside a written value is stored as a blank, so a
// value can never add lines of its own. A new key goes after the last line of
// its section; a new section goes at the end, after an empty line.
class TIniFile {
 public:
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return FileName_; }

  // At most the first 255 characters of the value, blanks around it removed.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // Skips leading blanks, reads "0x"/"0X" as hexadecimal; anything that is not
  // a whole number in 64 bits gives defaultValue.
  std::int64_t ReadInteger(std::string_view section, std::string_view key, std::int64_t defaultValue) const;
  // The same, but a value outside the signed 16-bit range also gives defaultValue.
  std::int16_t ReadInteger16(std::string_view section, std::string_view key, std::int16_t defaultValue) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  // Create the section or key as needed, or replace the value in place.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);
  // Removes the section with all its keys.
  void EraseSection(std::string_view section);

  // Writes the file when its contents changed since it was read or last
  // written (so an unchanged file is never touched, even when a section was
  // erased and written again as it was; a file removed meanwhile is written
  // again). Fails, saying "Unable to write to <file name>", when it cannot.
  TFileResult UpdateFile();

  // The file's text as UpdateFile writes it.
  std::string Text() const;

  // From now on the file is written readable and writable by its owner alone
  // (mode 600), whatever mode it had: for files that hold a user's sessions.
  void MakePrivate() { Private_ = true; }

 private:
  std::string FileName_;
  std::vector<std::string> Lines_;
  // The lines as the file holds them: as read, or as last written.
  std::vector<std::string> Stored_;
  bool Changed_ = false;
  bool Private_ = false;
};
