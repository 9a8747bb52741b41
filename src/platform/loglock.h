#pragma once

#include <string>

#include "platform/fileresult.h"

// Keeps two programs (the windows and tickwell-log, or two tickwell-log runs)
// from rewriting one log at the same time, so that neither reads the log
// while the other is replacing it and loses its session. The lock is an flock
// on the folder of the file the log's path names once its links are followed,
// so a log reached through a link and through its own path has one lock. The
// system lets the lock go when its holder dies; no file is made for it.
//
// Within one process the lock is re-entrant: a second lock on the same folder
// (tickwell-log stop holds it while it reads its state file and updates) is
// held at once and lets go with the last of them. Where the folder cannot be
// opened or locked (a folder that may not be read, a file system without
// locks), the lock counts as held and the caller meets any failure in its own
// words.
class TLogLock {
 public:
  // Waits up to waitMs for another holder to let go.
  TLogLock(const std::string& logPath, int waitMs);
  ~TLogLock();
  TLogLock(const TLogLock&) = delete;
  TLogLock& operator=(const TLogLock&) = delete;

  // Another program still held the lock when the wait was over.
  bool Busy() const { return Busy_; }
  // Why the folder could not be opened ("open") or locked ("lock"), when the
  // lock only counts as held; done when it is held or Busy.
  const TFileResult& Unlocked() const { return Unlocked_; }

 private:
  bool Busy_ = false;
  TFileResult Unlocked_;
  bool Counted_ = false;
  unsigned long long Device_ = 0;
  unsigned long long Inode_ = 0;
};
