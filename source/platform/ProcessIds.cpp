#include "platform/ProcessIds.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace tavir_wux {
namespace platform {

uint32_t CurrentThreadId() {
  // Cached per thread: the id never changes while the thread lives.
  thread_local uint32_t id = static_cast<uint32_t>(syscall(SYS_gettid));
  return id;
}

int32_t CurrentProcessId() { return static_cast<int32_t>(getpid()); }

}  // namespace platform
}  // namespace tavir_wux
