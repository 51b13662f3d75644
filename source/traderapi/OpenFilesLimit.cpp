/*
 * Raises the process's soft limit on open files toward a wanted count, capped at the hard limit,
 * then reads back the soft limit in force.
 */
#include "traderapi/OpenFilesLimit.h"

#include <sys/resource.h>

#include <climits>

namespace tavir_wux {

namespace {

int SoftLimit() {
  struct rlimit limit;
  // A failed read gives 0.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > static_cast<rlim_t>(INT_MAX)) return INT_MAX;
  return static_cast<int>(limit.rlim_cur);
}

}  // namespace

int RaiseOpenFilesLimit(int wanted) {
  struct rlimit limit;
  if (wanted > 0 && getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < static_cast<rlim_t>(wanted)) {
    rlim_t target = static_cast<rlim_t>(wanted);
    // With wanted 2048 and a hard limit of 1024, the target becomes 1024.
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < target) target = limit.rlim_max;
    if (target > limit.rlim_cur) {
      limit.rlim_cur = target;
      setrlimit(RLIMIT_NOFILE, &limit);
    }
  }
  // Read again, so a refused setrlimit shows in the result.
  return SoftLimit();
}

}  // namespace tavir_wux
