#pragma once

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
