#pragma once

#include <sys/resource.h>

#include <csignal>

// Keeps the process's file size limit low for the length of a scope, with the
// signal that would end the process ignored, so a write fails part-way. This
// holds for root too, where permission bits stop nothing.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &Saved_);
    OldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = Saved_;
    limit.rlim_cur = bytes;
    Ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved_);
    std::signal(SIGXFSZ, OldHandler_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
  bool Ok() const { return Ok_; }

 private:
  rlimit Saved_{};
  void (*OldHandler_)(int) = nullptr;
  bool Ok_ = false;
};
