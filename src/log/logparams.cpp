#include "log/logparams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <string_view>

#include "log/connectionparams.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/savefile.h"
#include "timing/barplace.h"

const std::array<const char*, 5> ServiceNames{"America On Line", "Compuserve", "Prodigy", "Internet", "Other"};

const std::array<std::array<const char*, 4>, 5> ServicePresets{{
    {"Timed", "Free", "", ""},
    {"Basic", "Plus", "Extended", "Free"},
    {"Core", "Plus", "Free", ""},
    {"Web", "FTP", "Mail", ""},
    {"Timed", "", "", ""},
}};

bool SelectService(TLogParams& params, int index) {
  const int last = static_cast<int>(ServiceNames.size()) - 1;
  index = std::clamp(index, -1, last);
  if (index == params.Service) return false;
  params.Service = static_cast<std::int16_t>(index);
  if (index >= 0) {
    const auto& presets = ServicePresets[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < 4; ++k) params.TimerLabels[k] = presets[k];
  }
  return true;
}

namespace {

const char* const Parameters = "Parameters";
const char* const Billing = "Billing";
const std::array<const char*, 4> TimerKeys{"Timer1", "Timer2", "Timer3", "Timer4"};
const std::array<const char*, 4> FreeKeys{"T1Free", "T2Free", "T3Free", "T4Free"};
const std::array<const char*, 4> CostKeys{"T1Cost", "T2Cost", "T3Cost", "T4Cost"};

// Writes the parameters into ini, both sections in this order.
void PutParams(TIniFile& ini, const TLogParams& params) {
  ini.WriteInteger(Parameters, "Service", params.Service);
  for (std::size_t k = 0; k < 4; ++k) ini.WriteString(Parameters, TimerKeys[k], params.TimerLabels[k]);
  ini.WriteInteger(Parameters, "Top", params.Top);
  ini.WriteInteger(Parameters, "Left", params.Left);
  ini.WriteString(Parameters, "CmdLine", params.CmdLine);
  ini.WriteString(Parameters, "WorkDir", params.WorkDir);
  ini.WriteInteger(Parameters, "BegChk", params.BegChk ? 1 : 0);
  const TFeeSchedule& fees = params.Fees;
  ini.WriteString(Billing, "BCycle", fees.BCycle);
  ini.WriteString(Billing, "MonFee", fees.MonFee);
  ini.WriteString(Billing, "ComFree", fees.ComFree);
  ini.WriteString(Billing, "ComCost", fees.ComCost);
  for (std::size_t k = 0; k < 4; ++k) {
    ini.WriteString(Billing, FreeKeys[k], fees.TFree[k]);
    ini.WriteString(Billing, CostKeys[k], fees.TCost[k]);
  }
}

// The parameter file that writing these parameters into an empty one gives.
std::string FreshParamText(const TLogParams& params) {
  TIniFile empty{std::string()};
  PutParams(empty, params);
  return empty.Text();
}

// The parameter file of the log at logPath: beside the file the path names
// once its links are followed, so a log reached through a link and through its
// own path has one parameter file. A log reached through a planted link has
// none to read ("").
std::string ResolvedParamFileName(const std::string& logPath) {
  const TFileTarget target = ResolveFile(logPath);
  return target.Refusal == TFileRefusal::PlantedLink ? std::string() : ParamFileName(target.Path);
}

// Whether fileName is a regular file holding exactly text. Opened without
// waiting, as a FIFO in its place would hold the open.
bool FileHolds(const std::string& fileName, std::string_view text) {
  const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool same = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) == text.size();
  if (same) {
    // One byte more than expected shows a file that grew meanwhile.
    std::string bytes(text.size() + 1, '\0');
    std::size_t have = 0;
    for (;;) {
      const ssize_t got = read(fd, bytes.data() + have, bytes.size() - have);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        same = got == 0;
        break;
      }
      have += static_cast<std::size_t>(got);
      if (have == bytes.size()) break;
    }
    same = same && std::string_view(bytes.data(), have) == text;
  }
  close(fd);
  return same;
}

// The parameters written into the parameter file fileName.
TFileResult WriteParamFile(const std::string& fileName, const TLogParams& params) {
  // A file that holds just what writing these parameters into an empty one
  // gives would come out of the writes below unchanged; most updates find it
  // so, and it need not be taken apart line by line to see that.
  if (FileHolds(fileName, FreshParamText(params))) return {};
  TIniFile ini(fileName);
  // Its other keys could not be kept, so it is not overwritten (a file this
  // user may not read reads as empty).
  if (!CanReadFile(fileName)) return TFileResult::Refused("write", fileName, UnableToWriteText(fileName));
  PutParams(ini, params);
  // Written only when something changed, so an unchanged file is not touched.
  return ini.UpdateFile();
}

std::int16_t ToInt16(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

}  // namespace

TLoadedParams ReadLogParams(const std::string& logPath, const TLogParams& current, TRect area, TSize bar) {
  // Something that cannot be read as a file (a directory in its place) reads
  // as empty, as a missing file does.
  const TIniFile ini(ResolvedParamFileName(logPath));
  TLoadedParams loaded;
  loaded.Connection = ReadConnectionChoice(ini);
  TLogParams& params = loaded.Params;
  params = current;

  // Selecting another service puts its presets into the labels first, so they
  // are what a missing Timer key leaves.
  loaded.ServiceChanged = SelectService(params, ini.ReadInteger16(Parameters, "Service", current.Service));
  for (std::size_t k = 0; k < 4; ++k) {
    params.TimerLabels[k] = ini.ReadString(Parameters, TimerKeys[k], params.TimerLabels[k]);
  }

  const int top = ini.ReadInteger16(Parameters, "Top", current.Top);
  const int left = ini.ReadInteger16(Parameters, "Left", current.Left);
  loaded.StoredTop = ToInt16(top);
  loaded.StoredLeft = ToInt16(left);
  const TPoint place = CorrectBarForLog(top, left, bar, area);
  params.Top = ToInt16(place.Top);
  params.Left = ToInt16(place.Left);

  params.CmdLine = ini.ReadString(Parameters, "CmdLine", "");
  params.WorkDir = ini.ReadString(Parameters, "WorkDir", "");
  params.BegChk = ini.ReadInteger16(Parameters, "BegChk", 0) == 1;

  const TFeeSchedule defaults;
  TFeeSchedule& fees = params.Fees;
  fees.BCycle = ini.ReadString(Billing, "BCycle", defaults.BCycle);
  fees.MonFee = ini.ReadString(Billing, "MonFee", defaults.MonFee);
  fees.ComFree = ini.ReadString(Billing, "ComFree", "");
  fees.ComCost = ini.ReadString(Billing, "ComCost", "");
  for (std::size_t k = 0; k < 4; ++k) {
    fees.TFree[k] = ini.ReadString(Billing, FreeKeys[k], "");
    fees.TCost[k] = ini.ReadString(Billing, CostKeys[k], "");
  }

  loaded.LogPath = ExpandFileName(logPath);
  loaded.LogFileName = ExtractFileName(logPath);
  return loaded;
}

TFileResult WriteLogParams(const std::string& logPath, const TLogParams& params) {
  const TFileTarget log = ResolveFile(logPath);
  if (log.Refusal == TFileRefusal::PlantedLink) return WriteParamFile(ParamFileName(logPath), params);
  return WriteLogParams(log, params);
}

TFileResult WriteLogParams(const TFileTarget& log, const TLogParams& params) {
  return WriteParamFile(ParamFileName(log.Path), params);
}
