#include "platform/loglock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/paths.h"
#include "platform/savefile.h"

namespace {

// An flock belongs to the open file description: a second open of the same
// folder in this process would wait for the first. So each folder is opened
// and locked once, and counted.
struct THeld {
  int Fd = -1;
  int Count = 0;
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

constexpr int PollMs = 20;

}  // namespace

TLogLock::TLogLock(const std::string& logPath, int waitMs) {
  const TFileTarget target = ResolveFile(logPath);
  std::string dir = ExtractFileDir(ExpandFileName(target.Path));
  if (dir.empty()) dir = "/";
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Unlocked_ = TFileResult::Failed("open", dir, errno);
    return;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    Unlocked_ = TFileResult::Failed("open", dir, errno);
    close(fd);
    return;
  }
  const TKey key{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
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
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      Unlocked_ = TFileResult::Failed("lock", dir, errno);
      close(fd);  // a file system without locks: as without the lock
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      close(fd);
      Busy_ = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
  }
  const std::lock_guard<std::mutex> guard(HeldMutex());
  THeld& held = HeldLocks()[key];
  if (held.Count > 0) {
    close(fd);  // another thread of this process locked it meanwhile
  } else {
    held.Fd = fd;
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
  close(held->second.Fd);
  HeldLocks().erase(held);
}
