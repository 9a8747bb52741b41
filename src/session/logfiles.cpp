#include "session/logfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include "platform/coretexts.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

constexpr int MaxMessageChars = 127;

std::string Said(const char* source) { return CoreText("LogFiles", source); }

// The error of a command on the log at path, around its name.
std::string ErrorOn(const char* source, const std::string& path) {
  return CoreTextFitName("LogFiles", source, path, MaxMessageChars);
}

// Two names of one file: the same expanded text, or, when both exist, the
// same file once symbolic links are followed.
bool SameFile(const std::string& expanded, const std::string& other) {
  if (expanded == other) return true;
  const QString a = QFileInfo(QString::fromStdString(expanded)).canonicalFilePath();
  const QString b = QFileInfo(QString::fromStdString(other)).canonicalFilePath();
  return !a.isEmpty() && a == b;
}

// Into the desktop's trash, so that a wrong choice in the file dialog can be
// undone; deleted where there is no trash. A failure passes in silence.
void Discard(const std::string& path) {
  if (QFile::moveToTrash(QString::fromStdString(path))) return;
  static_cast<void>(DeleteFile(path));
}

}  // namespace

TFileDialogSetup TLogFileCommands::DialogSetup(const std::string& title, bool fileMustExist) const {
  TFileDialogSetup setup;
  setup.Title = title;
  setup.FileName.clear();
  setup.InitialDir = HomeDir;
  //: The file dialog's filters: a description, "|", its patterns, "|", and so on; only the descriptions are translated.
  setup.Filter = Said(QT_TRANSLATE_NOOP("LogFiles", "Log files (*.LOG)|*.LOG|All files (*.*)|*.*"));
  setup.DefaultExt = "LOG";
  setup.PathMustExist = true;
  setup.FileMustExist = fileMustExist;
  return setup;
}

TFileDialogSetup TLogFileCommands::NewLogDialog() const {
  TFileDialogSetup setup = DialogSetup(Said(QT_TRANSLATE_NOOP("LogFiles", "Tickwell - New Log File")), false);
  setup.NewFile = true;
  //: The file dialog's button that makes the new log.
  setup.AcceptLabel = Said(QT_TRANSLATE_NOOP("LogFiles", "New"));
  return setup;
}

TFileDialogSetup TLogFileCommands::OpenLogDialog() const {
  return DialogSetup(Said(QT_TRANSLATE_NOOP("LogFiles", "Tickwell - Open Log File")), true);
}

TFileDialogSetup TLogFileCommands::RemoveLogDialog() const {
  TFileDialogSetup setup = DialogSetup(Said(QT_TRANSLATE_NOOP("LogFiles", "Tickwell - Remove Log File")), true);
  //: The file dialog's button that removes the chosen log.
  setup.AcceptLabel = Said(QT_TRANSLATE_NOOP("LogFiles", "Remove"));
  return setup;
}

void TLogFileCommands::PendingSessionQuestion() {
  if (!(Log.State.SessionStart > 0.0)) return;
  if (!Log.Notes.Ask(CutText(Said(QT_TRANSLATE_NOOP("LogFiles",
                                                    "A timer session has not been saved. Would you like "
                                                    "to Update the current log file?")),
                             MaxMessageChars)))
    return;
  // The command goes on whatever the update did; it reported its own failure.
  // A session it added leaves the timers as the Update Log command does.
  const std::string current = Log.State.LogPath;
  if (UpdateLog(current, Log) && ClearTimers) ClearTimers();
}

void TLogFileCommands::NewLogFile() {
  PendingSessionQuestion();
  const auto path = FileDialog.Execute(NewLogDialog());
  if (path) NewLogFileAt(*path);
}

void TLogFileCommands::NewLogFileAt(const std::string& path) {
  if (!CreateLog(path, Log))
    Log.Notes.Error(ErrorOn(QT_TRANSLATE_NOOP("LogFiles", "An error occurred creating %1"), path));
}

void TLogFileCommands::OpenLog() {
  PendingSessionQuestion();
  const auto path = FileDialog.Execute(OpenLogDialog());
  if (path) LoadLog(*path);
}

void TLogFileCommands::OpenNamedLog(const std::string& path) {
  PendingSessionQuestion();
  OpenNamedLogAt(path);
}

void TLogFileCommands::OpenNamedLogAt(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  // As the start-up opens the log it was given: a name with no file is a
  // new log.
  if (!file.exists() && !file.isSymLink()) {
    NewLogFileAt(path);
    return;
  }
  if (!file.isFile()) {
    Log.Notes.Error(ErrorOn(QT_TRANSLATE_NOOP("LogFiles", "An error occurred opening %1"), path));
    return;
  }
  LoadLog(path);
}

void TLogFileCommands::LoadLog(const std::string& path) {
  if (!LoadLogParams(path, Log))
    Log.Notes.Error(ErrorOn(QT_TRANSLATE_NOOP("LogFiles", "An error occurred opening %1"), path));
}

void TLogFileCommands::RemoveLog() {
  const auto path = FileDialog.Execute(RemoveLogDialog());
  if (path) RemoveLogAt(*path);
}

void TLogFileCommands::RemoveLogAt(const std::string& path) {
  const std::string& active = Log.State.LogPath;
  if (SameFile(ExpandFileName(path), active)) {
    Log.Notes.Error(Said(QT_TRANSLATE_NOOP("LogFiles", "Can not remove the active Log File.")));
    return;
  }
  // Failures pass in silence, and the parameter file goes even when the log
  // did not. A log named like the active one but with another extension
  // shares its parameter file; that one stays, or the active log would lose
  // its fees and options.
  Discard(path);
  const std::string params = ParamFileName(ExpandFileName(path));
  if (!SameFile(params, ParamFileName(active))) Discard(params);
}
