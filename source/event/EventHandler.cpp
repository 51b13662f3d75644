/*
 * Implements CEventHandler by forwarding timers and events to its reactor, and does nothing (0 or
 * false) when it has none; the destructor undoes the handler's registrations.
 */
#include "event/EventHandler.h"

#include "event/Reactor.h"

namespace tavir_wux {

CEventHandler::CEventHandler(CReactor* reactor) : m_pReactor(reactor) {}

CEventHandler::~CEventHandler() {
  if (m_pReactor == nullptr) {
    return;
  }
  // Pending timer requests, I/O watches and queued events all name this object; each is cleared so
  // that none reaches it after destruction.
  m_pReactor->RemoveHandlerTimers(this);
  m_pReactor->RemoveIO(this);
  m_pReactor->GetEventQueue()->ClearHandler(this);
}

void CEventHandler::SetTimer(int timerId, int interval) {
  if (m_pReactor != nullptr) {
    m_pReactor->RegisterTimer(this, timerId, interval);
  }
}

void CEventHandler::KillTimer(int timerId) {
  if (m_pReactor != nullptr) {
    m_pReactor->RemoveTimer(this, timerId);
  }
}

bool CEventHandler::PostEvent(int id, uint32_t dw, void* param) {
  return m_pReactor != nullptr && m_pReactor->PostEvent(this, id, dw, param);
}

int CEventHandler::SendEvent(int id, uint32_t dw, void* param) {
  return m_pReactor != nullptr ? m_pReactor->SendEvent(this, id, dw, param) : 0;
}

}  // namespace tavir_wux
