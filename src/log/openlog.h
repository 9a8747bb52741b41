#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "log/entries.h"
#include "log/logparams.h"
#include "platform/datetime.h"
#include "timing/connection.h"

// What the program knows of the current log and of the session being timed for
// it. The windows show it and hand their edits back to it; tickwell-log fills
// one from a log's parameter file.
struct TOpenLog {
  std::string SettingsPath;  // full path of tickwell.ini
  std::string LogPath;       // full path of the current log
  // The file-name part of the path the current log was loaded by, as it was
  // given: what the main window's LogFile field shows.
  std::string LogFileName = "Default.Log";
  // The current log's own values: service, the four labels, the bar's place,
  // the auto-run values and the twelve fee texts. Written into its parameter
  // file at every write of the log, read from it when a log is loaded.
  TLogParams Params;
  // Which network connections begin and end its sessions: its parameter
  // file's [Connection] section, read with the other values.
  TConnectionChoice Connection;
  // The order of the report's session lines (Sort Log > By Date, else by
  // name). A program setting, kept in tickwell.ini; the next write follows it.
  bool ByDate = true;
  // Whom the pending session is timed for: the user name box's text. An
  // update takes it at that moment.
  std::string UserName = "(none)";
  std::int32_t TickPeriod = 1000;
  std::uint32_t TickBase = 0;  // tick count where the running timer's uncounted second began
  std::array<std::int32_t, 4> TimerSecs{};
  TDateTime SessionStart = 0.0;  // 0.0: no session waits to be added to the log
  std::int16_t ActiveTimer = -1;
  std::int16_t EntryCount = 0;
  std::unique_ptr<TEntryTable> EntryTable;  // allocated once at start-up, released at close
  bool LogDirty = false;                    // an option dialog was accepted since the last update
};
