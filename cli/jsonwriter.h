#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A small JSON writer: objects with their keys in alphabetical order, four
// blanks of indent a level, as JSON tools print it.
class TJsonWriter {
 public:
  explicit TJsonWriter(std::string& out) : Out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key) {
    Item();
    String(key);
    Out_ += ": ";
    AfterKey_ = true;
  }
  void Value(std::string_view text) {
    Item();
    String(text);
  }
  void Value(std::int64_t number) {
    Item();
    Out_ += std::to_string(number);
  }
  // The shortest text that reads back as the same double; null for one that
  // is not finite.
  void Value(double number);
  template <typename T>
  void Values(const std::array<T, 4>& values) {
    BeginArray();
    for (const T value : values) Value(static_cast<std::int64_t>(value));
    EndArray();
  }

 private:
  void Open(char bracket) {
    Item();
    Out_ += bracket;
    Counts_.push_back(0);
  }
  void Close(char bracket) {
    Counts_.pop_back();
    Out_ += '\n';
    Indent();
    Out_ += bracket;
    if (Counts_.empty()) Out_ += '\n';
  }
  // Where a value or a key goes: after a key on its line, otherwise on a line
  // of its own after the comma of the one before.
  void Item() {
    if (AfterKey_) {
      AfterKey_ = false;
      return;
    }
    if (Counts_.empty()) return;
    if (Counts_.back()++ > 0) Out_ += ',';
    Out_ += '\n';
    Indent();
  }
  void Indent() { Out_.append(4 * Counts_.size(), ' '); }
  // UTF-8 passes through; bytes that are not UTF-8 become U+FFFD, so the
  // output is always valid JSON.
  void String(std::string_view text);

  std::string& Out_;
  std::vector<int> Counts_;  // per open object or array, the items written so far
  bool AfterKey_ = false;
};
