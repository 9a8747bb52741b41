#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "log/entries.h"
#include "platform/datetime.h"

// What the program knows of the current log and of the session being timed for
// it. The windows show it and hand their edits back to it.
struct TOpenLog {
  std::string SettingsPath;  // full path of tickwell.ini
  std::string LogPath;       // full path of the current log
  std::int32_t TickPeriod = 1000;
  std::uint32_t TickBase = 0;  // tick count where the running timer's uncounted second began
  std::array<std::int32_t, 4> TimerSecs{};
  TDateTime SessionStart = 0.0;  // 0.0: no session waits to be added to the log
  std::int16_t ActiveTimer = -1;
  std::int16_t EntryCount = 0;
  std::unique_ptr<TEntryTable> EntryTable;  // allocated once at start-up, released at close
  bool LogDirty = false;                    // an option dialog was accepted since the last update
};
