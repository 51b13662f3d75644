// Any thread. The two clocks: the wall clock with milliseconds (what the framework's
// clocks and timers are built on) and a monotonic clock for bounded waits.
#pragma once

#include <cstdint>

namespace tavir_wux {
namespace platform {

struct WallTime {
  int64_t seconds;  // since 1970-01-01 UTC
  int32_t millis;   // 0..999 within that second
};

WallTime WallClockNow();

// Milliseconds since an arbitrary start; never goes back.
uint64_t MonotonicMillis();

}  // namespace platform
}  // namespace tavir_wux
