/*
 * Reads the realtime and monotonic clocks with clock_gettime and cuts each reading down to whole
 * milliseconds.
 */
#include "platform/Clock.h"

#include <time.h>

namespace tavir_wux {
namespace platform {

WallTime WallClockNow() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  // Nanoseconds are divided down, so 999999999 ns gives 999 and never 1000.
  return WallTime{static_cast<int64_t>(ts.tv_sec), static_cast<int32_t>(ts.tv_nsec / 1000000L)};
}

uint64_t MonotonicMillis() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

}  // namespace platform
}  // namespace tavir_wux
