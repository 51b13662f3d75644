#include "platform/CountingSemaphore.h"

namespace tavir_wux {
namespace platform {

CountingSemaphore::CountingSemaphore(int initialCount, int maximumCount)
    : m_nCount(initialCount), m_nMaximum(maximumCount) {}

void CountingSemaphore::Wait() {
  std::unique_lock<std::mutex> guard(m_Lock);
  m_Available.wait(guard, [this] { return m_nCount > 0; });
  --m_nCount;
}

bool CountingSemaphore::TryWait() {
  std::lock_guard<std::mutex> guard(m_Lock);
  if (m_nCount <= 0) {
    return false;
  }
  --m_nCount;
  return true;
}

bool CountingSemaphore::Release() {
  // Notified under the lock: the waiter may destroy the semaphore as soon as it returns,
  // and it cannot return before the lock is given back.
  std::lock_guard<std::mutex> guard(m_Lock);
  if (m_nCount >= m_nMaximum) {
    return false;
  }
  ++m_nCount;
  m_Available.notify_one();
  return true;
}

}  // namespace platform
}  // namespace tavir_wux
