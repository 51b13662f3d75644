/*
 * Sleeps with nanosleep, or yields when there is nothing to wait.
 */
#include "platform/Sleep.h"

#include <sched.h>
#include <time.h>

#include <cerrno>

namespace tavir_wux {
namespace platform {

void SleepMs(int ms) {
  if (ms <= 0) {
    sched_yield();
    return;
  }
  timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  // nanosleep stores the unslept time back into left, so an interrupted sleep resumes with only
  // the rest.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace platform
}  // namespace tavir_wux
