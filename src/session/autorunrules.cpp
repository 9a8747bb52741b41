#include "session/autorunrules.h"

#include <QFileInfo>
#include <QString>

#include "platform/coretexts.h"
#include "platform/paths.h"

namespace {

// A trailing separator does not make a directory name incomplete: "/tmp/"
// names the same directory as "/tmp".
std::string WithoutTrailingSeparator(std::string dir) {
#ifdef Q_OS_WIN
  // "C:\" is the root itself.
  while (dir.size() > 3 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
#else
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
#endif
  return dir;
}

bool IsCompletePath(const std::string& dir) {
  const std::string text = WithoutTrailingSeparator(dir);
  const std::string expanded = ExpandFileName(text);
#ifdef Q_OS_WIN
  // File names there ignore letter case.
  return QString::fromStdString(text).compare(QString::fromStdString(expanded), Qt::CaseInsensitive) == 0;
#else
  return text == expanded;
#endif
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

TAutoRunCheck CheckAutoRun(const std::string& cmdLine, const std::string& workDir) {
  if (!cmdLine.empty()) {
    if (!FileExists(cmdLine)) {
      return {TAutoRunCheck::Refused,
              CoreText(
                  "AutoRun",
                  QT_TRANSLATE_NOOP(
                      "AutoRun", "The Command Line file name or path is not correct. Please check this information."))};
    }
    if (!IsExecutableFile(cmdLine)) {
      return {TAutoRunCheck::Refused,
              CoreText("AutoRun",
                       QT_TRANSLATE_NOOP(
                           "AutoRun",
                           "The Command Line file name is not an executable file. Please check this information."))};
    }
  }

  if (workDir.empty()) {
    if (cmdLine.empty()) return {};
    return {TAutoRunCheck::Asks,
            CoreText("AutoRun", QT_TRANSLATE_NOOP("AutoRun", "Is it OK to leave the Working Directory blank?"))};
  }

  if (!IsCompletePath(workDir)) {
    return {TAutoRunCheck::Refused,
            CoreText("AutoRun", QT_TRANSLATE_NOOP(
                                    "AutoRun", "The Working Directory is incomplete. Please check this information."))};
  }
  if (!SetCurrentDir(workDir)) {
    return {TAutoRunCheck::Refused,
            CoreText("AutoRun", QT_TRANSLATE_NOOP(
                                    "AutoRun", "The Working Directory is not valid. Please check this information."))};
  }
  return {};
}

bool IsExecutableFile(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  if (!info.isFile()) return false;
#ifdef Q_OS_WIN
  // There the extension decides, from the last dot of the file name.
  const QString name = info.fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot >= 0 && name.mid(dot).toUpper() == QStringLiteral(".EXE");
#else
  return info.isExecutable();
#endif
}

std::vector<std::string> SplitCommandLine(const std::string& cmdLine) {
  if (cmdLine.empty()) return {};
  if (FileExists(cmdLine)) return {cmdLine};

  // Words as a POSIX shell splits them, but nothing is expanded or
  // interpreted: $, `, *, ~, ; and | are ordinary characters, so the text can
  // never run more than the one program it names. An unterminated quote runs
  // to the end of the text.
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  const std::size_t size = cmdLine.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = cmdLine[i];
    if (IsBlank(c)) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\\') {
      if (i + 1 < size)
        word += cmdLine[++i];
      else
        word += c;
    } else if (c == '\'') {
      for (++i; i < size && cmdLine[i] != '\''; ++i) word += cmdLine[i];
    } else if (c == '"') {
      for (++i; i < size && cmdLine[i] != '"'; ++i) {
        // Inside double quotes a backslash escapes only these; elsewhere it stays.
        if (cmdLine[i] == '\\' && i + 1 < size &&
            (cmdLine[i + 1] == '"' || cmdLine[i + 1] == '\\' || cmdLine[i + 1] == '$' || cmdLine[i + 1] == '`'))
          ++i;
        word += cmdLine[i];
      }
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}
