#include "log/connectionparams.h"

#include <exception>

#include "log/logcycle.h"
#include "platform/coretexts.h"
#include "platform/inifile.h"
#include "platform/loglock.h"
#include "platform/paths.h"
#include "platform/savefile.h"

namespace {

const char* const Section = "Connection";

// As the other parameters: beside the file the log's path names once its
// links are followed; a planted link has none to read.
std::string ParamFileOf(const std::string& logPath, bool forWriting) {
  const TFileTarget target = ResolveFile(logPath);
  if (target.Refusal == TFileRefusal::PlantedLink) return forWriting ? ParamFileName(logPath) : std::string();
  return ParamFileName(target.Path);
}

// The added comma closes the last id through the same branch as the others. Spaces are dropped and
// empty pieces skipped, so "a, b,,c" gives a, b and c.
std::vector<std::string> SplitIds(const std::string& text) {
  std::vector<std::string> ids;
  std::string id;
  for (const char c : text + ",") {
    if (c != ',') {
      if (c != ' ') id += c;
      continue;
    }
    if (!id.empty()) ids.push_back(id);
    id.clear();
  }
  return ids;
}

}  // namespace

TConnectionChoice ReadConnectionChoice(const std::string& logPath) {
  // Something that cannot be read as a file reads as a missing one.
  return ReadConnectionChoice(TIniFile(ParamFileOf(logPath, false)));
}

TConnectionChoice ReadConnectionChoice(const TIniFile& ini) {
  TConnectionChoice choice;
  choice.Ids = SplitIds(ini.ReadString(Section, "Connections", ""));
  choice.AnyMetered = ini.ReadInteger16(Section, "AnyMetered", 0) == 1;
  // The file counts timers from 1, the choice from 0: a stored 3 becomes 2, and a missing key
  // gives 0.
  choice.Timer = ini.ReadInteger16(Section, "Timer", 1) - 1;
  choice.GraceSeconds = ini.ReadInteger16(Section, "Grace", static_cast<std::int16_t>(choice.GraceSeconds));
  choice.LeavePending = ini.ReadInteger16(Section, "Pending", 0) == 1;
  return choice.Bounded();
}

TFileResult WriteConnectionChoice(const std::string& logPath, const TConnectionChoice& choice, int lockWaitMs) {
  // An update of the log rewrites the same file from what it read before.
  const TLogLock lock(logPath, lockWaitMs);
  const std::string fileName = ParamFileOf(logPath, true);
  if (lock.FolderNotWritable()) return TFileResult::Refused("write", fileName, UnableToWriteText(fileName));
  if (std::string why = LockRefusal(logPath, lock); !why.empty())
    return TFileResult::Refused("lock", logPath, std::move(why));
  // Its other keys would be lost.
  if (!CanReadFile(fileName))
    return TFileResult::Refused(
        "read", fileName,
        CoreText("LogCycle", QT_TRANSLATE_NOOP("LogCycle", "%1 cannot be read"), ExtractFileName(fileName)));
  const TConnectionChoice bounded = choice.Bounded();
  TIniFile ini(fileName);
  const bool hasSection = ini.ValueExists(Section, "Connections") || ini.ValueExists(Section, "AnyMetered");
  if (!bounded.Follows() && !hasSection) return {};
  std::string ids;
  for (const std::string& id : bounded.Ids) ids += (ids.empty() ? "" : ",") + id;
  ini.WriteString(Section, "Connections", ids);
  ini.WriteInteger(Section, "AnyMetered", bounded.AnyMetered ? 1 : 0);
  ini.WriteInteger(Section, "Timer", bounded.Timer + 1);
  ini.WriteInteger(Section, "Grace", bounded.GraceSeconds);
  ini.WriteInteger(Section, "Pending", bounded.LeavePending ? 1 : 0);
  return ini.UpdateFile();
}
