#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

// Text for standard output or standard error, gathered and written with the
// system's calls: the C++ streams would set up the whole of the library's
// locale machinery at every start of a command that a hook may run at every
// connection. A write that fails leaves it failed, as a stream's bad state.
class TToolOutput {
 public:
  // lineByLine: every line goes out as soon as it is complete (the errors).
  explicit TToolOutput(int fd, bool lineByLine = false) : Fd_(fd), LineByLine_(lineByLine) {}
  ~TToolOutput() { flush(); }
  TToolOutput(const TToolOutput&) = delete;
  TToolOutput& operator=(const TToolOutput&) = delete;

  TToolOutput& operator<<(std::string_view text) { return Put(text); }
  TToolOutput& operator<<(char c) { return Put(std::string_view(&c, 1)); }
  template <std::integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) TToolOutput& operator<<(T value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    return Put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
  }

  // Writes what is gathered; false from then on when a write failed.
  TToolOutput& flush();
  explicit operator bool() const { return !Failed_; }

 private:
  TToolOutput& Put(std::string_view text);

  int Fd_;
  bool LineByLine_;
  bool Failed_ = false;
  std::string Buffer_;
};
