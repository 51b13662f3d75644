// CReactor: a dispatcher with the list of handlers whose sockets it watches and a list of
// idle handlers. The lists are the loop's: changed on the reactor thread, or by other
// threads only while the loop does not run (checked in debug builds). Owns the lists, not
// the handlers in them.
#pragma once

#include <atomic>
#include <list>
#include <vector>

#include "event/EventDispatcher.h"

namespace tavir_wux {

class CEventHandler;

class CIdleHandler {
 public:
  virtual ~CIdleHandler() = default;
  // True when it has work and the reactor must not wait.
  virtual bool IsBusy() = 0;
};

class CReactor : public CEventDispatcher {
 public:
  explicit CReactor(CClockSource* clock = nullptr);
  ~CReactor() override;

  // Appends the handler; a handler registered twice is served twice.
  virtual void RegisterIO(CEventHandler* handler);
  // Nulls every entry of the handler; the entries are unlinked before the next wait.
  virtual void RemoveIO(CEventHandler* handler);
  // Any thread. Raised by the wake-up pipe at every notification; the loop does not read it.
  virtual void SetWakeupFlag(bool flag) { m_bWakeup.store(flag); }
  virtual bool GetWakeupFlag() { return m_bWakeup.load(); }
  virtual void RegisterIdleHandler(CIdleHandler* handler);
  // Whether the next wait must not block: a busy idle handler (all are asked), a
  // non-empty queue, or a timer that was due at the last check.
  virtual bool HasWork();

 protected:
  std::list<CEventHandler*> m_IOList;  // registration order; null entries await unlinking
  bool m_bDirty;                       // an entry was nulled
  std::atomic<bool> m_bWakeup;
  std::vector<CIdleHandler*> m_IdleList;
};

}  // namespace tavir_wux
