#pragma once

#include <memory>
#include <string>

#include "log/costsofar.h"
#include "log/entries.h"
#include "log/logparams.h"
#include "log/openlog.h"
#include "platform/regional.h"

// The logged sessions of the current log, read again only when its file has
// changed (another size or modification time) or another log is asked for:
// the figures are asked for once a second while a timer runs.
class TLoggedSessions {
 public:
  TLoggedSessions();
  // The figures at now for the log at state.LogPath with the pending session
  // of state. A log that cannot be read counts as no sessions (Readable).
  TCostSoFar Figures(const TOpenLog& state, const TFeeSchedule& fees, const TRegional& regional, TDateTime now);
  bool Readable() const { return Readable_; }
  // Forget what was read: the next figures read the log again.
  void Forget() { Stamp_.clear(); }

 private:
  std::unique_ptr<TEntryTable> Table_;
  std::int16_t Count_ = 0;
  std::string Stamp_;  // path, size and modification time of the read
  bool Readable_ = true;
};
