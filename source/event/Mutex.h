// Any thread. The framework's lock: a recursive mutex behind the CBaseLock interface, and
// the two scope guards. The owning thread may lock again; the mutex is free after as
// many UnLock calls as Lock calls.
#pragma once

#include <mutex>

namespace tavir_wux {

class CBaseLock {
 public:
  virtual ~CBaseLock() = default;
  virtual int Lock() = 0;
  virtual int UnLock() = 0;
};

class CMutex : public CBaseLock {
 public:
  CMutex() = default;
  CMutex(const CMutex&) = delete;
  CMutex& operator=(const CMutex&) = delete;
  int Lock() override {
    m_Mutex.lock();
    return 1;
  }
  int UnLock() override {
    m_Mutex.unlock();
    return 1;
  }

 private:
  std::recursive_mutex m_Mutex;
};

// Locks when made; unlocks at scope end unless the holder released it early.
class CLockGuard {
 public:
  explicit CLockGuard(CBaseLock* lock) : m_pLock(lock), m_bReleased(false) { m_pLock->Lock(); }
  ~CLockGuard() {
    if (!m_bReleased) m_pLock->UnLock();
  }
  CLockGuard(const CLockGuard&) = delete;
  CLockGuard& operator=(const CLockGuard&) = delete;
  // Unlocks now; the destructor then does nothing.
  void Release() {
    if (!m_bReleased) {
      m_bReleased = true;
      m_pLock->UnLock();
    }
  }

 private:
  CBaseLock* m_pLock;  // not owned
  bool m_bReleased;
};

// For a lock already taken: unlocks it at scope end.
class CScopedLock {
 public:
  explicit CScopedLock(CBaseLock* lock) : m_pLock(lock) {}
  ~CScopedLock() { m_pLock->UnLock(); }
  CScopedLock(const CScopedLock&) = delete;
  CScopedLock& operator=(const CScopedLock&) = delete;

 private:
  CBaseLock* m_pLock;  // not owned
};

}  // namespace tavir_wux
