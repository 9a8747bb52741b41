#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <cstring>
#include <string>

// Files that are not regular files, and links in shared folders, made in a
// test's temporary folder (never under /dev).

// The kinds of file MakeSpecialFile makes.
inline QStringList SpecialFileKinds() { return {"directory", "FIFO", "socket", "device"}; }

// Makes a file of the kind at path; false when the system does not let this
// user make one (a device where the user is not root).
inline bool MakeSpecialFile(const QString& kind, const std::string& path) {
  if (kind == "directory") return mkdir(path.c_str(), 0755) == 0;
  if (kind == "FIFO") return mkfifo(path.c_str(), 0644) == 0;
  if (kind == "device") return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // a null device
  if (kind == "socket") {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);  // the socket file stays
    return bound;
  }
  return false;
}

// The file type at path, not following a link; 0 when there is nothing.
inline mode_t FileKindAt(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// Another user's id, for links planted by someone else (nobody's).
constexpr uid_t OtherUser = 65534;
constexpr uid_t ThirdUser = 65533;

// A folder that everybody may write, with the sticky bit (as /tmp), inside
// parent; owner is its owner, -1 for this user. False when it cannot be made
// so (changing the owner needs root).
inline bool MakeSharedFolder(const QString& path, bool sticky, int owner) {
  const std::string name = path.toStdString();
  if (mkdir(name.c_str(), 0777) != 0 || chmod(name.c_str(), sticky ? 01777 : 0777) != 0) return false;
  return owner < 0 || chown(name.c_str(), static_cast<uid_t>(owner), static_cast<gid_t>(-1)) == 0;
}

// A link at link to target, owned by owner (-1 for this user).
inline bool MakeLinkOwnedBy(const std::string& target, const std::string& link, int owner) {
  if (symlink(target.c_str(), link.c_str()) != 0) return false;
  return owner < 0 || lchown(link.c_str(), static_cast<uid_t>(owner), static_cast<gid_t>(-1)) == 0;
}
