// Any thread; changes a process-wide limit. The trader library's stream limit: Linux has
// no separate limit on buffered streams, so the limit on open files stands in for it.
#pragma once

namespace tavir_wux {

// Raises the soft limit of open files (RLIMIT_NOFILE) to `wanted` when it is lower, never
// above the hard limit, and returns the soft limit in force afterwards (INT_MAX when it
// is unlimited or larger). A refused raise is not reported: the result shows the limit.
int RaiseOpenFilesLimit(int wanted);

}  // namespace tavir_wux
