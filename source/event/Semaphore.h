// Any thread. CSemaphore: the counting semaphore (maximum count 1000) on which the sender
// of a synchronous event waits while the reactor thread handles it; released by another
// thread than the waiter. Allocates nothing, so it can live in the sender's frame.
#pragma once

#include <optional>

#include "platform/CountingSemaphore.h"

namespace tavir_wux {

class CSemaphore {
 public:
  static constexpr int kMaximumCount = 1000;

  CSemaphore() = default;
  CSemaphore(const CSemaphore&) = delete;
  CSemaphore& operator=(const CSemaphore&) = delete;

  // Makes the semaphore with that many units (a second Create replaces the first).
  void Create(int initialCount) {
    m_Semaphore.reset();
    m_Semaphore.emplace(initialCount, kMaximumCount);
  }
  // Takes one unit, waiting without time limit; false when the semaphore was never made.
  bool Wait() {
    if (!m_Semaphore) return false;
    m_Semaphore->Wait();
    return true;
  }
  // Adds one unit; false at the maximum or when the semaphore was never made.
  bool Release() { return m_Semaphore && m_Semaphore->Release(); }
  void Close() { m_Semaphore.reset(); }

 private:
  std::optional<platform::CountingSemaphore> m_Semaphore;
};

}  // namespace tavir_wux
