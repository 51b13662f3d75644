/*
 * Implements the reactor's list changes and its check whether the next wait may block.
 */
#include "event/Reactor.h"

namespace tavir_wux {

CReactor::CReactor(CClockSource* clock) : CEventDispatcher(clock), m_bDirty(false), m_bWakeup(false) {}

CReactor::~CReactor() = default;

void CReactor::RegisterIO(CEventHandler* handler) {
  AssertLoopOwner();
  m_IOList.push_back(handler);
}

void CReactor::RemoveIO(CEventHandler* handler) {
  AssertLoopOwner();
  // Only nulled: the reactor may be walking the list right now.
  for (CEventHandler*& entry : m_IOList) {
    if (entry == handler) {
      entry = nullptr;
      // The dirty flag makes PrepareIds unlink the null entries before the next wait.
      m_bDirty = true;
    }
  }
}

void CReactor::RegisterIdleHandler(CIdleHandler* handler) {
  AssertLoopOwner();
  m_IdleList.push_back(handler);
}

bool CReactor::HasWork() {
  bool busy = false;
  for (CIdleHandler* handler : m_IdleList) {
    // IsBusy is called before the or, so every idle handler is asked even after one has reported
    // busy.
    busy = handler->IsBusy() || busy;
  }
  if (busy) {
    return true;
  }
  if (!GetEventQueue()->IsEmpty()) {
    return true;
  }
  return GetTimerQueue()->IsTimerDue(GetMilliCount());
}

}  // namespace tavir_wux
