// Any thread. A counting semaphore with a maximum count: Release fails instead of raising
// the count past it. Waited on by one thread and released by another; lives wherever its
// owner puts it (a synchronous sender keeps one in its stack frame) and allocates nothing.
#pragma once

#include <condition_variable>
#include <mutex>

namespace tavir_wux {
namespace platform {

class CountingSemaphore {
 public:
  CountingSemaphore(int initialCount, int maximumCount);
  CountingSemaphore(const CountingSemaphore&) = delete;
  CountingSemaphore& operator=(const CountingSemaphore&) = delete;

  // Takes one unit, waiting without time limit until one is there.
  void Wait();
  // Takes one unit when one is there; never waits.
  bool TryWait();
  // Adds one unit; false (and nothing changes) when the count is at the maximum.
  bool Release();

 private:
  std::mutex m_Lock;  // guards m_nCount
  std::condition_variable m_Available;
  int m_nCount;
  const int m_nMaximum;
};

}  // namespace platform
}  // namespace tavir_wux
