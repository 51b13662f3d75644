#include "platform/ThreadRandom.h"

namespace tavir_wux {
namespace platform {

namespace {
thread_local uint32_t t_State = 1;
}  // namespace

void ThreadRandomSeed(uint32_t seed) { t_State = seed; }

int ThreadRandomNext() {
  // Linear congruential step; the low bits of the state repeat with short periods, so the
  // result is taken from bits 16..30.
  t_State = t_State * 214013u + 2531011u;
  return static_cast<int>((t_State >> 16) & kThreadRandomMax);
}

}  // namespace platform
}  // namespace tavir_wux
