// Internal to the library. Whether framework threads other than the caller still run,
// seen from the system's thread list: framework threads carry the name the framework gives
// them, the process-wide prefix (empty) and "." before their own name, or no name at all.
// Any thread. Owns nothing.
#pragma once

namespace tavir_wux {

// Threads of the process, the calling one excepted, that are named as framework threads
// name them; -1 when the thread list cannot be read.
int CountOtherFrameworkThreads();

}  // namespace tavir_wux
