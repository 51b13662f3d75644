// Test support: the seconds of CLOCK_REALTIME, which the wall clock and the channel log
// read. time() may read a coarser clock up to a tick behind it, and so name the previous
// second just after a turn: a window taken with time() can miss a later reading.
#pragma once

#include <time.h>

namespace wuxtest {

inline time_t RealtimeSeconds() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec;
}

}  // namespace wuxtest
