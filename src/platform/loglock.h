#pragma once

#include <string>

#include "platform/savefile.h"

// Keeps two programs (the windows and tickwell-log, or two tickwell-log runs)
// from rewriting one log at the same time, so that neither reads the log
// while the other is replacing it and loses its session.
//
// The lock is an flock on a lock file beside the file the log's path names
// once its links are followed, named after it ("JUNE.LOG.lock"), so a log
// reached through a link and through its own path has one lock, and a folder
// that may be written but not listed is locked like any other. The lock file
// is made when it is missing (readable and writable as the log is, or by its
// owner alone when there is no log yet) and removed by its holder before it
// lets go; one that is waited on meanwhile is seen to have lost its name and
// made again, so a killed holder leaves a harmless file at worst. A link or
// anything but a regular file in its place is never followed or used.
//
// Where the file system refuses advisory locks (flock fails with ENOLCK or
// EOPNOTSUPP), the lock is the existence of a second file, "JUNE.LOG.lock.owner",
// made with O_EXCL and holding the host's name and the holder's process id;
// the holder removes it when it lets go. Such a file is stale, and removed by
// the next who wants the lock, when it names this host and no process of that
// id runs here, or when it holds no owner and is more than a minute old. One
// that names another host is never taken for stale: the one who is refused is
// told which process holds it, to remove it by hand if that one is gone.
//
// Within one process the lock is re-entrant: a second lock on the same log
// (tickwell-log stop holds it while it reads its state file and updates) is
// held at once and lets go with the last of them.
class TLogLock {
 public:
  // Waits up to waitMs for another holder to let go.
  TLogLock(const std::string& logPath, int waitMs);
  // The same for the log's file as a command found it (ResolveFile): its
  // links are not followed again.
  TLogLock(const TFileTarget& log, int waitMs);
  ~TLogLock();
  TLogLock(const TLogLock&) = delete;
  TLogLock& operator=(const TLogLock&) = delete;

  // The log may be rewritten.
  bool Held() const { return Counted_; }
  // Another program still held the lock when the wait was over.
  bool Busy() const { return Busy_; }
  // Not held: why, in words that name the lock file ("cannot make JUNE.LOG.lock
  // in /srv/logs: Read-only file system", "JUNE.LOG.lock.owner is held by
  // process 812 on host pat-laptop"); empty when held.
  const std::string& Why() const { return Why_; }
  // Not held because the lock file could not be made in the log's folder (a
  // missing folder, one this user may not write, a read-only or full file
  // system): no file can be written there, the log included.
  bool FolderNotWritable() const { return FolderNotWritable_; }
  // Busy on a file system without locks: who the owner file names, for the
  // user to judge ("JUNE.LOG.lock.owner is held by process 812 on host ...").
  // Empty otherwise.
  const std::string& Holder() const { return Holder_; }

  // The lock file of the log whose links are followed to target, and the
  // owner file of the file systems without locks.
  static std::string LockFileName(const std::string& target);
  static std::string OwnerFileName(const std::string& target);

 private:
  bool Busy_ = false;
  bool FolderNotWritable_ = false;
  std::string Why_;
  std::string Holder_;
  bool Counted_ = false;
  unsigned long long Device_ = 0;
  unsigned long long Inode_ = 0;
};
