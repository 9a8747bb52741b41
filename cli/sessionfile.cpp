#include "cli/sessionfile.h"

#include <optional>

std::string SessionFileName(std::string_view logPath) { return std::string(logPath) + ".session"; }

std::string FormatStateTime(TDateTime value) {
  std::string text = FormatIsoDateTime(value);
  text[10] = ' ';
  return text;
}

TDateTime ToSecond(TDateTime value) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, ms);
  return EncodeDateTime(year, month, day, hour, minute, second);
}

std::int64_t ElapsedSince(const TIniFile& state, TDateTime start, const TToolMoment& now) {
  if (state.ValueExists(SessionSection, StartEpochKey))
    return now.EpochSeconds - state.ReadInteger(SessionSection, StartEpochKey, 0);
  // A session opened by a version that kept the local time alone.
  if (const std::optional<std::int64_t> startEpoch = LocalToEpochSeconds(start)) return now.EpochSeconds - *startEpoch;
  return WallEpochSeconds(now.Local) - WallEpochSeconds(start);
}
