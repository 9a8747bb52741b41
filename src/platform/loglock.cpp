#include "platform/loglock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/convert.h"
#include "platform/coretexts.h"
#include "platform/fileresult.h"
#include "platform/paths.h"
#include "platform/savefile.h"

namespace {

// An flock belongs to the open file description: a second open of the same
// lock file in this process would wait for the first. So each lock file is
// opened and locked once, and counted.
struct THeld {
  int Fd = -1;
  int Count = 0;
  std::string LockFile;
  // Held through the owner file, on a file system without locks: its path
  // and what this process wrote into it.
  std::string OwnerFile;
  std::string OwnerText;
};

using TKey = std::pair<unsigned long long, unsigned long long>;

std::mutex& HeldMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<TKey, THeld>& HeldLocks() {
  static std::map<TKey, THeld> held;
  return held;
}

bool HeldHere(const TKey& key) {
  const std::lock_guard<std::mutex> guard(HeldMutex());
  return HeldLocks().count(key) != 0;
}

constexpr int PollMs = 20;
// An owner file that names no owner (its maker was ended between making it
// and writing it) is stale once it is this old.
constexpr int NamelessStaleSeconds = 60;

std::string Reason(int error, const std::string& path) { return TFileResult::Failed("", path, error).Reason(); }

std::string Said(const char* source, std::initializer_list<std::string> arguments) {
  return CoreText("LogLock", source, arguments);
}

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "localhost";
  return name;
}

bool IsFolderError(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ENOENT || error == ENOTDIR ||
         error == ENOSPC || error == EDQUOT;
}

// The lock file, made when missing with mode, never through a link; info is
// what it is. -1 with why set when it cannot be had, and folderError when it
// could not be made.
int OpenLockFile(const std::string& name, mode_t mode, std::string& why, bool& folderError, bool& created,
                 struct stat& info) {
  constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | Flags, mode);
  created = fd >= 0;
  if (fd < 0 && errno == EEXIST) {
    fd = open(name.c_str(), O_RDWR | Flags);
    // Another user's lock file that this user may only read locks as well.
    if (fd < 0 && errno == EACCES) fd = open(name.c_str(), O_RDONLY | Flags);
    if (fd < 0 && errno != ELOOP && errno != EISDIR && errno != ENXIO) {
      // There, but not to be opened by this user.
      why = Said(QT_TRANSLATE_NOOP("LogLock", "cannot open %1: %2"), {ExtractFileName(name), Reason(errno, name)});
      return -1;
    }
  }
  if (fd < 0) {
    const int error = errno;
    if (error == ELOOP) {
      why = Said(QT_TRANSLATE_NOOP("LogLock", "%1 is a link; a lock file is never followed"), {ExtractFileName(name)});
    } else if (error == EISDIR || error == ENXIO) {
      why = Said(QT_TRANSLATE_NOOP("LogLock", "%1 is not a regular file"), {ExtractFileName(name)});
    } else {
      why = Said(QT_TRANSLATE_NOOP("LogLock", "cannot make %1 in %2: %3"),
                 {ExtractFileName(name), ExtractFileDir(name), Reason(error, name)});
      folderError = IsFolderError(error);
    }
    return -1;
  }
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = Said(QT_TRANSLATE_NOOP("LogLock", "%1 is not a regular file"), {ExtractFileName(name)});
    if (created) unlink(name.c_str());
    close(fd);
    return -1;
  }
  // Not as the umask would have it: whoever may write the log may lock it.
  if (created && (info.st_mode & 07777) != mode && fchmod(fd, mode) != 0) {
    // Kept as made; only other users' locking suffers.
  }
  return fd;
}

std::optional<std::string> ReadOwnerFile(const std::string& name) {
  const int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[512];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || text.size() > 4096) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

// "host pid\n", as the holder wrote it.
struct TOwner {
  std::string Host;
  long long Pid = 0;
};

std::optional<TOwner> ParseOwner(const std::string& text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos || blank == 0 || text.empty() || text.back() != '\n') return std::nullopt;
  const std::optional<std::int32_t> pid =
      TryStrToInt(std::string_view(text).substr(blank + 1, text.size() - blank - 2));
  if (!pid || *pid <= 0) return std::nullopt;
  return TOwner{text.substr(0, blank), *pid};
}

// Whether the owner file whose text is text was left by a holder that is gone.
bool IsStaleOwner(const std::string& name, const std::string& text, const TKey& key) {
  const std::optional<TOwner> owner = ParseOwner(text);
  if (!owner) {
    struct stat info {};
    if (lstat(name.c_str(), &info) != 0) return false;
    return std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(info.st_mtime) >
           std::chrono::seconds(NamelessStaleSeconds);
  }
  if (owner->Host != HostName()) return false;
  if (owner->Pid == getpid()) return !HeldHere(key);  // an earlier process of the same id
  return kill(static_cast<pid_t>(owner->Pid), 0) != 0 && errno == ESRCH;
}

std::string HolderText(const std::string& name, const std::string& text) {
  const std::optional<TOwner> owner = ParseOwner(text);
  if (!owner)
    return Said(QT_TRANSLATE_NOOP("LogLock", "%1 is held by a program that has not yet written its name"),
                {ExtractFileName(name)});
  return Said(QT_TRANSLATE_NOOP("LogLock",
                                "%1 is held by process %2 on host %3; if that program is no longer running, remove %4"),
              {ExtractFileName(name), std::to_string(owner->Pid), owner->Host, name});
}

enum class TOwnerResult { Taken, Busy, Failed };

// The lock of a file system without locks: the owner file made with O_EXCL.
TOwnerResult TakeOwnerFile(const std::string& name, mode_t mode, const TKey& key,
                           std::chrono::steady_clock::time_point deadline, std::string& ownText, std::string& why) {
  ownText = HostName() + ' ' + std::to_string(getpid()) + '\n';
  for (;;) {
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      const ssize_t written = write(fd, ownText.data(), ownText.size());
      const int error = errno;
      if (close(fd) != 0 || written != static_cast<ssize_t>(ownText.size())) {
        unlink(name.c_str());
        why = Said(QT_TRANSLATE_NOOP("LogLock", "cannot write %1: %2"),
                   {ExtractFileName(name), Reason(written < 0 ? error : ENOSPC, name)});
        return TOwnerResult::Failed;
      }
      return TOwnerResult::Taken;
    }
    if (errno != EEXIST) {
      const int error = errno;
      why = Said(QT_TRANSLATE_NOOP("LogLock", "cannot make %1 in %2: %3"),
                 {ExtractFileName(name), ExtractFileDir(name), Reason(error, name)});
      return TOwnerResult::Failed;
    }
    const std::optional<std::string> text = ReadOwnerFile(name);
    if (!text) continue;  // let go meanwhile
    if (IsStaleOwner(name, *text, key)) {
      // Only the file found stale is removed, not one that took its place.
      if (ReadOwnerFile(name) == text) unlink(name.c_str());
      continue;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      why = HolderText(name, *text);
      return TOwnerResult::Busy;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
  }
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The lock file is removed before it is let go, so that nothing is left
// beside the log. Whoever was waiting on it then holds a file that no longer
// has its name, sees that, and makes a new one.
// key is the locked file's, as its descriptor showed it when it was locked.
void Release(THeld& held, const TKey& key) {
  if (!held.OwnerFile.empty() && ReadOwnerFile(held.OwnerFile) == held.OwnerText) unlink(held.OwnerFile.c_str());
  struct stat named {};
  if (lstat(held.LockFile.c_str(), &named) == 0 && named.st_dev == key.first && named.st_ino == key.second)
    unlink(held.LockFile.c_str());
  close(held.Fd);
}

}  // namespace

std::string TLogLock::LockFileName(const std::string& target) { return target + ".lock"; }

std::string TLogLock::OwnerFileName(const std::string& target) { return target + ".lock.owner"; }

TLogLock::TLogLock(const std::string& logPath, int waitMs) : TLogLock(ResolveFile(logPath), waitMs) {}

TLogLock::TLogLock(const TFileTarget& log, int waitMs) {
  const std::string target = ExpandFileName(log.Path);
  const mode_t mode = log.Exists && S_ISREG(log.Mode) ? (log.Mode & 0666) | 0600 : 0600;
  const std::string lockFile = LockFileName(target);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  THeld taken;
  taken.LockFile = lockFile;
  TKey key;
  for (bool locked = false; !locked;) {
    bool created = false;
    struct stat info {};
    const int fd = OpenLockFile(lockFile, mode, Why_, FolderNotWritable_, created, info);
    if (fd < 0) return;
    // Not held: a lock file made here is not left behind.
    const auto fail = [&] {
      if (created) unlink(lockFile.c_str());
      close(fd);
    };
    key = TKey{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
    {
      const std::lock_guard<std::mutex> guard(HeldMutex());
      const auto held = HeldLocks().find(key);
      if (held != HeldLocks().end()) {
        ++held->second.Count;
        close(fd);
        Counted_ = true;
        Device_ = key.first;
        Inode_ = key.second;
        return;
      }
    }
    taken.Fd = fd;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == ENOLCK || error == EOPNOTSUPP) {
        const std::string ownerFile = OwnerFileName(target);
        switch (TakeOwnerFile(ownerFile, mode, key, deadline, taken.OwnerText, Why_)) {
          case TOwnerResult::Taken:
            taken.OwnerFile = ownerFile;
            break;
          case TOwnerResult::Busy:
            Busy_ = true;
            Holder_ = Why_;
            [[fallthrough]];
          case TOwnerResult::Failed:
            fail();
            return;
        }
        break;
      }
      if (error != EWOULDBLOCK && error != EINTR) {
        Why_ = Said(QT_TRANSLATE_NOOP("LogLock", "cannot lock %1: %2"),
                    {ExtractFileName(lockFile), Reason(error, lockFile)});
        fail();
        return;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        fail();
        Busy_ = true;
        Why_ = Said(QT_TRANSLATE_NOOP("LogLock", "%1 is held by another program"), {ExtractFileName(lockFile)});
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
    }
    // The holder before removed the file meanwhile: this one locks nothing.
    struct stat named {};
    locked = !taken.OwnerFile.empty() || (lstat(lockFile.c_str(), &named) == 0 && SameFile(info, named));
    if (!locked) close(fd);
  }
  const std::lock_guard<std::mutex> guard(HeldMutex());
  THeld& held = HeldLocks()[key];
  if (held.Count > 0) {
    close(taken.Fd);  // another thread of this process locked it meanwhile
  } else {
    held = std::move(taken);
  }
  ++held.Count;
  Counted_ = true;
  Device_ = key.first;
  Inode_ = key.second;
}

TLogLock::~TLogLock() {
  if (!Counted_) return;
  const std::lock_guard<std::mutex> guard(HeldMutex());
  const auto held = HeldLocks().find(TKey{Device_, Inode_});
  if (held == HeldLocks().end() || --held->second.Count > 0) return;
  Release(held->second, held->first);
  HeldLocks().erase(held);
}
