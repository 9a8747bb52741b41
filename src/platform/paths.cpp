#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace {

#ifdef _WIN32
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
// The file name starts after the last separator or a drive's colon.
bool EndsDirectory(char c) { return IsSeparator(c) || c == ':'; }
constexpr char Separator = '\\';
#else
bool IsSeparator(char c) { return c == '/'; }
bool EndsDirectory(char c) { return IsSeparator(c); }
constexpr char Separator = '/';
#endif

// Position just after the last separator: where the file name begins.
std::size_t FileNameStart(std::string_view path) {
  std::size_t pos = path.size();
  while (pos > 0 && !EndsDirectory(path[pos - 1])) --pos;
  return pos;
}

bool IsAbsolute(std::string_view path) {
#ifdef _WIN32
  return path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]);
#else
  return !path.empty() && IsSeparator(path[0]);
#endif
}

// Resolves "." and ".." in an absolute path by its text alone, as the file's
// name is what the user gave (a symbolic link is not followed).
std::string Normalise(std::string_view absolute) {
  std::string root;
#ifdef _WIN32
  root = std::string(absolute.substr(0, 2)) + Separator;
  absolute.remove_prefix(3);
#else
  root = std::string(1, Separator);
  absolute.remove_prefix(1);
#endif
  std::vector<std::string_view> parts;
  std::size_t pos = 0;
  while (pos <= absolute.size()) {
    std::size_t end = pos;
    while (end < absolute.size() && !IsSeparator(absolute[end])) ++end;
    const std::string_view part = absolute.substr(pos, end - pos);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    pos = end + 1;
  }
  std::string result = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result += Separator;
    result += parts[i];
  }
  return result;
}

}  // namespace

std::string ExpandFileName(std::string_view path) {
  // An absolute path needs no current directory, and asking the system for it costs a call.
  return IsAbsolute(path) ? Normalise(path) : ExpandFileName(path, GetCurrentDir());
}

std::string ExpandFileName(std::string_view path, std::string_view currentDirectory) {
  if (IsAbsolute(path)) return Normalise(path);
  std::string joined(currentDirectory);
  if (!IsAbsolute(joined)) {
    // A relative directory is taken from the process's own; with none known, from the root.
    const std::string process = GetCurrentDir();
    joined = (IsAbsolute(process) ? process : std::string(1, Separator)) + Separator + joined;
  }
  joined += Separator;
  joined += path;
  return Normalise(joined);
}

std::string ExtractFileName(std::string_view path) { return std::string(path.substr(FileNameStart(path))); }

std::string ExtractFileDir(std::string_view path) {
  std::size_t end = FileNameStart(path);
  // The separator before the name goes, unless it is the root's own.
  if (end > 1 && IsSeparator(path[end - 1]) && !EndsDirectory(path[end - 2])) --end;
  return std::string(path.substr(0, end));
}

std::string ParamFileName(std::string_view logPath) {
  // A name that begins with a dot (".log") is all extension, as on the system
  // this file layout comes from: it becomes ".lgi".
  const std::size_t nameStart = FileNameStart(logPath);
  const std::size_t dot = logPath.rfind('.');
  const std::size_t stem = dot != std::string_view::npos && dot >= nameStart ? dot : logPath.size();
  return std::string(logPath.substr(0, stem)) + ".lgi";
}

namespace {

// The file type at path, following symbolic links; 0 when there is nothing.
mode_t FileType(std::string_view path) {
  struct stat info {};
  return !path.empty() && stat(std::string(path).c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

}  // namespace

bool FileExists(std::string_view path) { return FileType(path) == S_IFREG; }

bool DirectoryExists(std::string_view path) { return FileType(path) == S_IFDIR; }

TFileResult DeleteFile(std::string_view path) {
  if (path.empty()) return TFileResult::Failed("remove", path, ENOENT);
  std::error_code error;
  const std::filesystem::path target(path);
  if (std::filesystem::is_directory(std::filesystem::symlink_status(target, error)))
    return TFileResult::Failed("remove", path, EISDIR);
  if (std::filesystem::remove(target, error)) return {};
  return TFileResult::Failed("remove", path,
                             error ? error : std::make_error_code(std::errc::no_such_file_or_directory));
}

// getcwd itself, as std::filesystem::current_path calls it: every start asks
// for the folder, and the C++ library's path code behind current_path would
// be resident from then on for this one call.
std::string GetCurrentDir() {
  const std::unique_ptr<char, decltype(&std::free)> current(getcwd(nullptr, 0), &std::free);
  return current ? std::string(current.get()) : std::string();
}

TFileResult SetCurrentDir(std::string_view path) {
  std::error_code error;
  std::filesystem::current_path(std::filesystem::path(path), error);
  if (!error) return {};
  return TFileResult::Failed("change to", path, error);
}
