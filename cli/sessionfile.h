#pragma once

#include <string>
#include <string_view>

#include "platform/datetime.h"

// The state file of a session opened by start and ended by stop: beside the
// log, an INI file of one section.

std::string SessionFileName(std::string_view logPath);

constexpr const char* SessionSection = "Session";

// Keys of the state file beside Start, User and Timer: the start as seconds
// since the epoch, and the commit mark of a stop (its seconds, and the number
// of the log's sessions that read as this one before its report was written).
constexpr const char* StartEpochKey = "StartEpoch";
constexpr const char* SecsKey = "Secs";
constexpr const char* AlreadyLoggedKey = "AlreadyLogged";

// The start as the state file keeps it: "YYYY-MM-DD hh:mm:ss".
std::string FormatStateTime(TDateTime value);

// The moment as the state file keeps it, to the second.
TDateTime ToSecond(TDateTime value);
