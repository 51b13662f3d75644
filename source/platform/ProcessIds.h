// Any thread. Process and thread ids in the 32-bit forms the framework prints and compares.
#pragma once

#include <cstdint>

namespace tavir_wux {
namespace platform {

// The kernel's id of the calling thread; unique among the process's live threads.
uint32_t CurrentThreadId();

int32_t CurrentProcessId();

}  // namespace platform
}  // namespace tavir_wux
