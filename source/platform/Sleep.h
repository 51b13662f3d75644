// Any thread. Suspends the calling thread.
#pragma once

namespace tavir_wux {
namespace platform {

// Sleeps at least ms milliseconds (resumed after signals); 0 or less yields the processor.
void SleepMs(int ms);

}  // namespace platform
}  // namespace tavir_wux
