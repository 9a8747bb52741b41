#pragma once

#include <optional>
#include <string>
#include <string_view>

// Replaces the whole file at path with bytes, atomically: the bytes go to a
// temporary file beside it (".<name>.tickwell-<pid>", named only once the
// bytes are on disk where the file system allows), are flushed to disk and
// renamed over the file, whose permissions they keep. A failure leaves the
// file as it was and removes the temporary. Temporaries that a killed process
// left behind (their process is gone) are removed first, so they never pile
// up. Returns false when the file could not be replaced.
bool SaveFileWhole(const std::string& path, std::string_view bytes);

// The whole of the regular file at path, as it stands when read (a file that
// grows meanwhile is read to its end). nullopt when there is no such file, it
// is not a regular file, or it cannot be read; then error (when given) is the
// system's error number: EISDIR for a directory, EINVAL for another kind of
// file.
std::optional<std::string> ReadFileWhole(const std::string& path, int* error = nullptr);
