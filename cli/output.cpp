#include "cli/output.h"

#include <unistd.h>

#include <cerrno>

TToolOutput& TToolOutput::Put(std::string_view text) {
  Buffer_.append(text);
  // Large output (an export) goes out in pieces; the errors line by line.
  if (Buffer_.size() >= 1 << 16 || (LineByLine_ && !Buffer_.empty() && Buffer_.back() == '\n')) flush();
  return *this;
}

TToolOutput& TToolOutput::flush() {
  std::string_view rest(Buffer_);
  while (!rest.empty() && !Failed_) {
    const ssize_t written = write(Fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      Failed_ = true;
      break;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  Buffer_.clear();
  return *this;
}
