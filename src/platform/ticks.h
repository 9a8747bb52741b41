#pragma once

#include <cstdint>

// A millisecond tick count from a monotonic clock, as an unsigned 32-bit count
// that wraps after about 49.7 days.
class ITickSource {
 public:
  virtual ~ITickSource() = default;
  virtual std::uint32_t GetTickCount() = 0;
};

// The machine's monotonic clock.
class TSystemTicks : public ITickSource {
 public:
  std::uint32_t GetTickCount() override;
};

// later - earlier taken modulo 2^32 as a signed 32-bit value: well defined at
// the wrap, negative when later is in fact earlier.
std::int32_t TickDiff(std::uint32_t later, std::uint32_t earlier);
