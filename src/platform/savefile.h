#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/fileresult.h"

// Why a file is not read or replaced.
enum class TFileRefusal {
  None,
  NotRegular,   // a directory, a FIFO, a device or a socket (or a loop of links)
  PlantedLink,  // a link in a shared folder made by another user
};

// The file a path names once its links are followed. A link in a sticky
// folder that everybody may write (such as /tmp) is followed only when the
// user or the folder's owner made it: the rule of the kernel's
// protected_symlinks, kept here because the program follows links itself.
struct TFileTarget {
  std::string Path;  // the file itself (path when it is no link)
  bool Exists = false;
  TFileRefusal Refusal = TFileRefusal::None;
  std::string RefusedPath;  // the link or the file refused
  // The user may not write the file. A file without any write bit counts as
  // read-only for every user, root too, for whom the system's own test of
  // access always succeeds.
  bool ReadOnly = false;
  // The file's type and permissions (st_mode) as they were found; 0 when
  // nothing is there or a link was refused.
  unsigned Mode = 0;
};

TFileTarget ResolveFile(const std::string& path);

// What the user is told of a file that is refused, or is read-only: "<name>
// is not a regular file", "<name> is read-only", or that the link at its path
// is not followed. name is what the message calls the file.
std::string RefusalText(const TFileTarget& target, std::string_view name);

// False when the file at path (not followed if a link) is there and this user
// may not read it (mode 0200): a file that would be taken for empty and lose
// what it holds when rewritten. True for a missing file.
bool CanReadFile(const std::string& path);

enum class TSaveMode {
  Keep,     // a new file as the umask has it, an old one keeps its permissions
  Private,  // readable and writable by its owner alone (mode 600), old or new
};

// Replaces the whole file at path with bytes, atomically: the bytes go to a
// temporary file beside it (".<name>.tickwell-<pid>", named only once the
// bytes are on disk where the file system allows), are flushed to disk and
// renamed over the file, whose permissions they keep. A failure leaves the
// file as it was and removes the temporary. Temporaries that a killed process
// left behind (their process is gone) are removed first, so they never pile
// up. Links are followed as ResolveFile follows them. Refuses (writing
// nothing) a file that is not a regular file (EISDIR for a directory, EINVAL
// for another kind), is read-only or is reached through a planted link
// (EACCES). A failure names path and what failed: "write" (the temporary
// could not be made, written or flushed, or the file was refused) or "rename"
// (the temporary could not replace the file).
TFileResult SaveFileWhole(const std::string& path, std::string_view bytes, TSaveMode mode = TSaveMode::Keep);
// The same on the file that ResolveFile found, as it was found: its links are
// not followed again and its refusal and permissions are the target's. A
// failure names the file's own path.
TFileResult SaveFileWhole(const TFileTarget& file, std::string_view bytes, TSaveMode mode = TSaveMode::Keep);

// The whole of the regular file at path, as it stands when read (a file that
// grows meanwhile is read to its end). The file is opened without waiting (a
// FIFO with no writer does not hang the reader) and looked at before it is
// read. nullopt when there is no such file, it is not a regular file, it is
// reached through a planted link, or it cannot be read; then result (when
// given) is the failure to "read" path with the system's error number: EISDIR
// for a directory, EINVAL for another kind of file, EACCES for a planted link.
// result is done when the bytes are read.
std::optional<std::string> ReadFileWhole(const std::string& path, TFileResult* result = nullptr);
// The same for the file that ResolveFile found: its links are not followed
// again, and a link that has taken its place since is not read (EINVAL). A
// failure names the file's own path.
std::optional<std::string> ReadFileWhole(const TFileTarget& file, TFileResult* result = nullptr);
