#pragma once

#include <functional>
#include <string>

#include "log/logcycle.h"
#include "platform/services.h"

// The File menu's New Log File, Open Log and Remove Log.
struct TLogFileCommands {
  TLogContext& Log;
  IFileDialog& FileDialog;
  std::string HomeDir;  // where the file dialog starts
  // The Clear command: the timers of a session that the pending-session
  // question added to the log are cleared, so that a later session does not
  // bill those seconds again in the next log.
  std::function<void()> ClearTimers;

  void NewLogFile();
  void OpenLog();
  // Open Log with path in the file dialog's place: the log a second start
  // of the program handed over, opened as a first start opens its log:
  // created when there is no file of that name.
  void OpenNamedLog(const std::string& path);
  // The chosen log and its parameter file go to the desktop's trash (deleted
  // where there is none); never the current log.
  void RemoveLog();

  // The file dialog's set-up for each command.
  TFileDialogSetup DialogSetup(const std::string& title, bool fileMustExist) const;
  TFileDialogSetup NewLogDialog() const;
  TFileDialogSetup OpenLogDialog() const;
  TFileDialogSetup RemoveLogDialog() const;

  // The commands' steps, for a caller that asks its questions itself: the
  // question whether to add a pending session to the current log first, and
  // the command on the file chosen.
  void PendingSessionQuestion();
  void NewLogFileAt(const std::string& path);
  void LoadLog(const std::string& path);
  void OpenNamedLogAt(const std::string& path);
  void RemoveLogAt(const std::string& path);
};
