#include "platform/ticks.h"

#include <chrono>

std::uint32_t TSystemTicks::GetTickCount() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  // Unsigned arithmetic keeps the low 32 bits: the count wraps as it should.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms.count()));
}

std::int32_t TickDiff(std::uint32_t later, std::uint32_t earlier) {
  // Conversion to a signed type is modular since C++20, so this is defined for every pair.
  return static_cast<std::int32_t>(later - earlier);
}
