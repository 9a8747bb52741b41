#include "platform/savefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <string_view>

#include "platform/coretexts.h"

// Plain POSIX calls, so that tickwell-log, which saves through this, needs no
// Qt library at run time.

namespace {

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string TempPrefix(std::string_view fileName) { return "." + std::string(fileName) + ".tickwell-"; }

// The directory part of path ("." for a bare name) and its last component.
void SplitPath(const std::string& path, std::string& dir, std::string& name) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    dir = ".";
    name = path;
  } else {
    dir = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

std::string JoinPath(const std::string& dir, std::string_view name) {
  std::string joined = dir;
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

// The text of the link at path, nullopt when it is no link or cannot be read.
std::optional<std::string> LinkText(const std::string& path, const struct stat& info) {
  std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
  for (;;) {
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);  // the link grew since lstat
  }
}

// Whether the link (whose owner is linkOwner) in folder dir may be followed.
bool MayFollow(const std::string& dir, uid_t linkOwner) {
  struct stat folder {};
  if (stat(dir.c_str(), &folder) != 0) return true;  // the file behind it cannot be reached either
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || linkOwner == geteuid() || linkOwner == folder.st_uid;
}

// As the kernel's limit of links in one path.
constexpr int MaxLinks = 40;

// A temporary of this file whose writer was killed before it could rename or
// remove it. One whose process still runs is another writer's, and stays.
void RemoveStaleTemporaries(const std::string& dir, const std::string& fileName) {
  const std::string prefix = TempPrefix(fileName);
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name(entry->d_name);
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = name.substr(prefix.size());
    long long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0 || pid == getpid()) continue;
    const std::string path = JoinPath(dir, name);
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    if (kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) unlink(path.c_str());
  }
  closedir(listing);
}

// 0, or the system's error number; a write that takes nothing is a full disk.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Writes bytes to a new file named tempName and flushes them to disk. The
// data goes first to a file without a name where the file system has them:
// nothing is left of it when the process is killed, and it gets its name only
// once it is complete and on disk. The system's error number, with no file of
// that name left, when the bytes could not be written; 0 when they were.
int WriteTemporary(const std::string& dir, const std::string& tempName, std::string_view bytes, const mode_t* mode) {
  bool unnamed = true;
  // Never wider than the file will be while its bytes go in.
  const mode_t createMode = mode != nullptr ? 0600 : 0666;
  for (;;) {
    int fd = unnamed ? open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode) : -1;
    if (fd < 0) {
      unnamed = false;
      const auto create = [&] { return open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode); };
      fd = create();
      if (fd < 0 && errno == EEXIST) {
        unlink(tempName.c_str());  // one of this process's own, from a write that was interrupted
        fd = create();
      }
      if (fd < 0) return errno;
    }
    // Keeping the mode is a courtesy; a file system without modes still saves.
    if (mode != nullptr) static_cast<void>(fchmod(fd, *mode));
    // The data and the size reach the disk before the rename makes them the
    // file's; the same guarantee as fsync for what a reader gets back.
    int error = WriteAll(fd, bytes);
    if (error == 0 && fdatasync(fd) != 0) error = errno;
    bool named = !unnamed;
    bool retryNamed = false;
    if (error == 0 && unnamed) {
      const std::string self = "/proc/self/fd/" + std::to_string(fd);
      const auto link = [&] { return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempName.c_str(), AT_SYMLINK_FOLLOW); };
      int linked = link();
      if (linked != 0 && errno == EEXIST) {
        unlink(tempName.c_str());
        linked = link();
      }
      named = linked == 0;
      // Without /proc, or where such a file cannot be linked, the data is
      // written again under its name.
      retryNamed = !named;
    }
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && named) return 0;
    if (named) unlink(tempName.c_str());
    if (!retryNamed) return error;
    unnamed = false;
  }
}

}  // namespace

TFileTarget ResolveFile(const std::string& path) {
  TFileTarget target;
  target.Path = path;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (lstat(target.Path.c_str(), &info) != 0) return target;  // nothing there (or nothing to be reached)
    if (!S_ISLNK(info.st_mode)) {
      target.Exists = true;
      target.Mode = info.st_mode;
      if (!S_ISREG(info.st_mode)) {
        target.Refusal = TFileRefusal::NotRegular;
        target.RefusedPath = target.Path;
        return target;
      }
      target.ReadOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                        faccessat(AT_FDCWD, target.Path.c_str(), W_OK, AT_EACCESS) != 0;
      return target;
    }
    std::string dir, name;
    SplitPath(target.Path, dir, name);
    if (links == MaxLinks) {
      target.Exists = true;
      target.Refusal = TFileRefusal::NotRegular;
      target.RefusedPath = path;
      return target;
    }
    if (!MayFollow(dir, info.st_uid)) {
      target.Exists = true;
      target.Refusal = TFileRefusal::PlantedLink;
      target.RefusedPath = target.Path;
      return target;
    }
    const std::optional<std::string> text = LinkText(target.Path, info);
    if (!text || text->empty()) return target;
    // A link is taken from its own folder when relative; the file it names is
    // what is read and replaced, and the link stays.
    target.Path = text->front() == '/' ? *text : JoinPath(dir, *text);
  }
}

std::string RefusalText(const TFileTarget& target, std::string_view name) {
  switch (target.Refusal) {
    case TFileRefusal::NotRegular:
      return CoreText("SaveFile", QT_TRANSLATE_NOOP("SaveFile", "%1 is not a regular file"), std::string(name));
    case TFileRefusal::PlantedLink:
      return CoreText(
          "SaveFile",
          QT_TRANSLATE_NOOP("SaveFile", "%1 is a link that another user made in a shared folder; it is not followed"),
          target.RefusedPath);
    case TFileRefusal::None:
      break;
  }
  return target.ReadOnly ? CoreText("SaveFile", QT_TRANSLATE_NOOP("SaveFile", "%1 is read-only"), std::string(name))
                         : std::string();
}

bool CanReadFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    close(fd);
    return true;
  }
  return errno != EACCES && errno != EPERM;
}

namespace {

// SaveFileWhole on the file target, found from path, which failures name.
TFileResult SaveFound(const TFileTarget& target, const std::string& path, std::string_view bytes, TSaveMode saveMode) {
  switch (target.Refusal) {
    case TFileRefusal::NotRegular:
      return TFileResult::Failed("write", path, IsDirectory(target.Path) ? EISDIR : EINVAL);
    case TFileRefusal::PlantedLink:
      return TFileResult::Failed("write", path, EACCES);
    case TFileRefusal::None:
      break;
  }
  if (target.ReadOnly) return TFileResult::Failed("write", path, EACCES);
  const std::string& finalName = target.Path;
  const bool exists = target.Exists;
  std::string dir, fileName;
  SplitPath(finalName, dir, fileName);
  RemoveStaleTemporaries(dir, fileName);
  const std::string tempName = JoinPath(dir, TempPrefix(fileName) + std::to_string(getpid()));
  const mode_t mode = saveMode == TSaveMode::Private ? mode_t{0600} : (target.Mode & 0777);
  const bool setMode = exists || saveMode == TSaveMode::Private;
  if (const int error = WriteTemporary(dir, tempName, bytes, setMode ? &mode : nullptr); error != 0)
    return TFileResult::Failed("write", path, error);
  if (std::rename(tempName.c_str(), finalName.c_str()) != 0) {
    const int error = errno;
    unlink(tempName.c_str());
    return TFileResult::Failed("rename", path, error);
  }
  return {};
}

// ReadFileWhole of the file target, found from path, which failures name.
std::optional<std::string> ReadFound(const TFileTarget& target, const std::string& path, TFileResult* result) {
  if (result != nullptr) *result = {};
  const auto fail = [&](int number) {
    if (result != nullptr) *result = TFileResult::Failed("read", path, number);
    return std::nullopt;
  };
  if (target.Refusal == TFileRefusal::PlantedLink) return fail(EACCES);
  if (target.Refusal == TFileRefusal::NotRegular) return fail(IsDirectory(target.Path) ? EISDIR : EINVAL);
  // Without waiting: a FIFO that took the file's place meanwhile is not read.
  const int fd = open(target.Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return fail(errno == ELOOP ? EINVAL : errno);
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int number = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    close(fd);
    return fail(number);
  }
  // One read for the file as it stands, one more to see its end; a file that
  // tells no size (as some system files) is read in growing steps.
  std::string bytes(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = read(fd, bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int number = errno;
      close(fd);
      return fail(number);
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  close(fd);
  bytes.resize(have);
  return bytes;
}

}  // namespace

TFileResult SaveFileWhole(const std::string& path, std::string_view bytes, TSaveMode mode) {
  return SaveFound(ResolveFile(path), path, bytes, mode);
}

TFileResult SaveFileWhole(const TFileTarget& file, std::string_view bytes, TSaveMode mode) {
  return SaveFound(file, file.Path, bytes, mode);
}

std::optional<std::string> ReadFileWhole(const std::string& path, TFileResult* result) {
  return ReadFound(ResolveFile(path), path, result);
}

std::optional<std::string> ReadFileWhole(const TFileTarget& file, TFileResult* result) {
  return ReadFound(file, file.Path, result);
}
