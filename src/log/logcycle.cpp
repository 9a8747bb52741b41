#include "log/logcycle.h"

#include <memory>

#include "log/logreader.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

const std::string Caption = "Tickwell";

// Texts of these boxes that are built from a file name are cut to this.
constexpr int MaxMessageChars = 79;

TEntryTable& Table(TSharedState& state) {
  if (!state.EntryTable) state.EntryTable = std::make_unique<TEntryTable>();
  return *state.EntryTable;
}

int CurrentYear(IClock& clock) {
  int year = 0, month = 0, day = 0;
  DecodeDate(clock.Now(), year, month, day);
  return year;
}

}  // namespace

bool UpdateLog(const std::string& path, TLogContext& context, TUpdateFailure* failure) {
  const auto fail = [failure](TUpdateFailure why) {
    if (failure != nullptr) *failure = why;
    return false;
  };
  if (failure != nullptr) *failure = TUpdateFailure::None;
  TSharedState& state = context.State;
  TEntryTable& table = Table(state);
  state.EntryCount = 0;
  // Counting stops here; the part of a second not yet completed is not counted.
  state.ActiveTimer = -1;
  if (state.SessionStart > 0.0) {
    table[0] = MakeSessionEntry(context.Host.UserName(), state.SessionStart, state.TimerSecs);
    state.EntryCount = 1;
  }

  // The log is rewritten in the separators it was written in; only a new
  // log takes those of the settings.
  TRegional form = context.Regional;
  if (FileExists(path)) {
    TReadContext read{context.Messages, context.Regional, CurrentYear(context.Clock)};
    try {
      ReadLog(path, table, state.EntryCount, read);
    } catch (const EDamagedLog& error) {
      context.Messages.Error(Caption, error.Message());
      return fail(TUpdateFailure::NothingWritten);
    } catch (const EInOutError& error) {
      context.Messages.Error(Caption, error.Message());
      return fail(TUpdateFailure::NothingWritten);
    }
    form = read.Form;
  }

  bool ok = false;
  try {
    ok = WriteLog(path, table, state.EntryCount, context.Host.Snapshot(), form);
  } catch (const EInOutError& error) {
    // The report holds the session already; only its parameter file is behind.
    state.SessionStart = 0.0;
    context.Messages.Error(Caption, error.Message());
    return true;
  }
  if (!ok) {
    context.Messages.Error(Caption, CutText("An error occurred writing " + ExtractFileName(path), MaxMessageChars));
    return fail(TUpdateFailure::ReportNotWritten);
  }
  state.SessionStart = 0.0;
  return true;
}

bool CreateLog(const std::string& path, TLogContext& context) {
  if (FileExists(path) &&
      !context.Messages.Question(
          Caption, CutText(ExtractFileName(path) + " already exists. Do you want to overwrite it?", MaxMessageChars))) {
    return true;
  }
  TSharedState& state = context.State;
  TEntryTable& table = Table(state);
  state.EntryCount = 0;
  try {
    if (!WriteLog(path, table, 0, context.Host.Snapshot(), context.Regional)) return false;
  } catch (const EInOutError& error) {
    // The report is there but not the parameters it was made with: the log
    // is not made current.
    context.Messages.Error(Caption, error.Message());
    return false;
  }
  context.Host.LoadLogParams(path);
  return true;
}
