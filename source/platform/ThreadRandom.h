// Any thread. A random-number generator with one state per thread, so that seeding on one
// thread does not disturb the sequence of another (the C library's rand shares one state).
#pragma once

#include <cstdint>

namespace tavir_wux {
namespace platform {

// Upper bound of ThreadRandomNext.
constexpr int kThreadRandomMax = 0x7fff;

// Seeds the calling thread's generator; a thread that never seeds starts from seed 1.
void ThreadRandomSeed(uint32_t seed);

// Next number of the calling thread's sequence, 0..kThreadRandomMax.
int ThreadRandomNext();

}  // namespace platform
}  // namespace tavir_wux
