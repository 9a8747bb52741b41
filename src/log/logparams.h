#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/fileresult.h"
#include "platform/savefile.h"
#include "platform/services.h"
#include "timing/connection.h"

// The twelve fee texts, stored exactly as typed.
struct TFeeSchedule {
  std::string BCycle = "1";
  std::string MonFee = "0.00";
  std::string ComFree;
  std::string ComCost;
  std::array<std::string, 4> TFree;  // T1Free .. T4Free
  std::array<std::string, 4> TCost;  // T1Cost .. T4Cost
  bool operator==(const TFeeSchedule&) const = default;
};

// The values that belong to one log, kept in its parameter file. The open log
// (TOpenLog) holds those of the current log.
struct TLogParams {
  std::int16_t Service = 0;  // 0..4, -1 for none
  std::array<std::string, 4> TimerLabels{"Timed", "Free", "", ""};
  std::int16_t Top = -999;  // the timer bar's position
  std::int16_t Left = -999;
  std::string CmdLine;
  std::string WorkDir;
  bool BegChk = false;
  TFeeSchedule Fees;
  bool operator==(const TLogParams&) const = default;
};

// The service names of the main window's radio group, and their preset labels.
extern const std::array<const char*, 5> ServiceNames;
extern const std::array<std::array<const char*, 4>, 5> ServicePresets;

// The radio group's rules for choosing service index in params: above the
// last item chooses the last, below the first chooses none; another service
// than the one chosen brings its preset labels. False when the choice stays.
bool SelectService(TLogParams& params, int index);

// What ReadLogParams gives back, for the open log and then the windows that
// show it in this order: service (its presets already applied to the labels),
// labels, bar position, auto-run values, fees; then the Begin glyph, LogPath,
// LogFile.
struct TLoadedParams {
  TLogParams Params;
  bool ServiceChanged = false;  // the radio group's selection changes
  std::string LogPath;          // the full path of the log
  std::string LogFileName;      // the file-name part of the path as passed in
  // The bar's place as the file holds it, before the correction: for a caller
  // without a screen.
  std::int16_t StoredTop = 0;
  std::int16_t StoredLeft = 0;
  // Its [Connection] section: which network connections its sessions follow.
  TConnectionChoice Connection;
};

// Reads the parameter file of logPath. current holds the open log's values
// now: the default of every read. area (the screen's work area) and bar are
// for the bar's correction.
TLoadedParams ReadLogParams(const std::string& logPath, const TLogParams& current, TRect area, TSize bar);
// The same on a screen without panels.
inline TLoadedParams ReadLogParams(const std::string& logPath, const TLogParams& current, TSize screen, TSize bar) {
  return ReadLogParams(logPath, current, TRect{0, 0, screen.Width, screen.Height}, bar);
}

// Writes every key of params into the parameter file of logPath, keeping keys
// it does not know. Fails saying "Unable to write to <file>".
TFileResult WriteLogParams(const std::string& logPath, const TLogParams& params);
// The same for the log's file as ResolveFile found it.
TFileResult WriteLogParams(const TFileTarget& log, const TLogParams& params);
