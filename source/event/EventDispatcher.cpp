#include "event/EventDispatcher.h"

#include <cassert>

#include "event/EventHandler.h"
#include "platform/Clock.h"
#include "platform/ProcessIds.h"

namespace tavir_wux {

namespace {

uint32_t ReadMilliCount(CClockSource* clock) {
  uint32_t seconds;
  int32_t millis;
  clock->ReadClock(&seconds, &millis);
  return seconds * 1000u + static_cast<uint32_t>(millis);
}

// Hands the event to the dispatcher thread, lets go of the lock that guard holds and
// waits until the event was handled; returns the handler's result.
int SendAndWait(CEventQueue* queue, CLockGuard* guard, const CEventRecord& event) {
  CSyncEventNode node;
  node.event = event;
  node.semaphore.Create(0);
  node.result = 0;
  node.next = nullptr;
  queue->SendEvent(&node);
  guard->Release();
  node.semaphore.Wait();
  return node.result;
}

}  // namespace

CEventDispatcher::CEventDispatcher(CClockSource* clock)
    : m_pClock(clock != nullptr ? clock : CSystemClockSource::Instance()),
      m_nClockMillis(0),
      m_nClockSeconds(0),
      m_nMilliCount(0),
      m_nMonotonicSeconds(0),
      m_EventQueue(kDispatcherQueueSize),
      m_TimerHeap(ReadMilliCount(m_pClock)),
      m_nStopCode(0),
      m_bStopping(false),
      m_bRun(false),
      m_bInLoop(false),
      m_nSteppingThread(0) {
  RefreshClock();
}

CEventDispatcher::~CEventDispatcher() { FreeQueuedRequests(); }

void CEventDispatcher::FreeQueuedRequests() {
  CEventRecord record;
  while (m_EventQueue.PeekEvent(&record)) {
    if (record.sync != nullptr) {
      // Cannot happen once the loop has ended; answered so that no sender hangs.
      record.sync->result = 0;
      record.sync->semaphore.Release();
    } else if (record.handler == nullptr &&
               (record.id == EVENT_DISPATCHER_ADD_TIMER || record.id == EVENT_DISPATCHER_REMOVE_TIMER)) {
      delete static_cast<CTimerRequest*>(record.param);
    }
  }
}

void CEventDispatcher::RefreshClock() {
  uint32_t seconds;
  int32_t millis;
  m_pClock->ReadClock(&seconds, &millis);
  m_nClockMillis.store(millis);
  m_nClockSeconds.store(seconds);
  m_nMilliCount.store(seconds * 1000u + static_cast<uint32_t>(millis));
  m_nMonotonicSeconds.store(static_cast<uint32_t>(platform::MonotonicMillis() / 1000));
}

bool CEventDispatcher::OnDispatcherThread() const {
  uint32_t self = platform::CurrentThreadId();
  return IsCurrentThread() || m_nSteppingThread.load() == self;
}

void CEventDispatcher::AssertLoopOwner() const { assert(OnDispatcherThread() || !m_bInLoop.load()); }

void CEventDispatcher::Run() {
  bool stoppedEarly;
  {
    CLockGuard guard(&m_Lock);
    // Stop sets m_bStopping before it takes the lock, so a stop that came before this
    // point is seen here, and one that comes later finds the run flag set.
    stoppedEarly = m_bStopping.load();
    m_bRun.store(!stoppedEarly);
  }
  m_bInLoop.store(true);
  if (stoppedEarly) {
    // As after a stop event: what was queued before the stop is still handled.
    DrainQueue();
  }
  while (m_bRun.load()) {
    Pass();
  }
  m_bInLoop.store(false);
}

void CEventDispatcher::RunOnePass() {
  assert(!m_bInLoop.load());
  m_nSteppingThread.store(platform::CurrentThreadId());
  Pass();
  m_nSteppingThread.store(0);
}

void CEventDispatcher::Pass() {
  DispatchIOs();
  RefreshClock();
  if (!m_bStopping.load()) {
    m_TimerHeap.CheckTimer(GetMilliCount());
  }
  DrainQueue();
}

void CEventDispatcher::DrainQueue() {
  CEventRecord record;
  while (m_EventQueue.PeekEvent(&record)) {
    int result = record.handler != nullptr ? record.handler->HandleEvent(record.id, record.dw, record.param)
                                           : DispatcherEvent(record.id, record.dw, record.param);
    if (record.sync != nullptr) {
      record.sync->result = result;
      record.sync->semaphore.Release();  // the node is the sender's again after this
    }
  }
}

int CEventDispatcher::DispatcherEvent(int id, uint32_t dw, void* param) {
  switch (id) {
    case EVENT_DISPATCHER_STOP: {
      CLockGuard guard(&m_Lock);
      m_bRun.store(false);
      return 1;
    }
    case EVENT_DISPATCHER_ADD_TIMER:
    case EVENT_DISPATCHER_REMOVE_TIMER:
      ApplyTimerRequest(id, static_cast<CTimerRequest*>(param));
      return 1;
    default:
      return HandleEvent(id, dw, param);
  }
}

int CEventDispatcher::HandleEvent(int id, uint32_t dw, void* param) {
  if (!OnDispatcherThread()) {
    return 0;
  }
  switch (id) {
    case EVENT_DISPATCHER_STOP:
    case EVENT_DISPATCHER_ADD_TIMER:
    case EVENT_DISPATCHER_REMOVE_TIMER:
      return DispatcherEvent(id, dw, param);
    default:
      return 0;
  }
}

void CEventDispatcher::ApplyTimerRequest(int id, CTimerRequest* request) {
  if (request->handler != nullptr) {
    if (id == EVENT_DISPATCHER_ADD_TIMER) {
      m_TimerHeap.RegisterTimer(request->handler, request->timerId, request->interval);
    } else {
      m_TimerHeap.RemoveTimer(request->handler, request->timerId);
    }
  }
  delete request;
}

bool CEventDispatcher::PostEvent(CEventHandler* handler, int id, uint32_t dw, void* param) {
  return m_EventQueue.PostEvent(handler, id, dw, param);
}

int CEventDispatcher::SendEvent(CEventHandler* handler, int id, uint32_t dw, void* param) {
  CLockGuard guard(&m_Lock);
  if (OnDispatcherThread() || !m_bRun.load()) {
    // Runs with the lock held: the loop cannot start handing over meanwhile, and the
    // handler may send again (the lock is recursive).
    return handler != nullptr ? handler->HandleEvent(id, dw, param) : HandleEvent(id, dw, param);
  }
  return SendAndWait(&m_EventQueue, &guard, CEventRecord{handler, id, dw, param, nullptr});
}

void CEventDispatcher::RegisterTimer(CEventHandler* handler, int timerId, int interval) {
  if (m_bStopping.load()) {
    return;
  }
  // Remove first, so that an id already running is replaced rather than doubled.
  CTimerRequest* remove = new CTimerRequest{handler, timerId, interval};
  if (!m_EventQueue.PostEvent(nullptr, EVENT_DISPATCHER_REMOVE_TIMER, 0, remove)) {
    delete remove;
  }
  CTimerRequest* add = new CTimerRequest{handler, timerId, interval};
  if (!m_EventQueue.PostEvent(nullptr, EVENT_DISPATCHER_ADD_TIMER, 0, add)) {
    delete add;
  }
}

void CEventDispatcher::RemoveTimer(CEventHandler* handler, int timerId) {
  if (m_bStopping.load()) {
    return;
  }
  CTimerRequest* remove = new CTimerRequest{handler, timerId, 0};
  if (!m_EventQueue.PostEvent(nullptr, EVENT_DISPATCHER_REMOVE_TIMER, 0, remove)) {
    delete remove;
  }
}

void CEventDispatcher::RemoveHandlerTimers(CEventHandler* handler) {
  AssertLoopOwner();
  m_TimerHeap.RemoveTimer(handler, 0);
  // A request still queued names the handler only inside its parameter, out of reach of
  // CEventQueue::ClearHandler; without this a destroyed handler could get OnTimer.
  m_EventQueue.VisitPending([handler](CEventRecord& record) {
    if (record.handler == nullptr &&
        (record.id == EVENT_DISPATCHER_ADD_TIMER || record.id == EVENT_DISPATCHER_REMOVE_TIMER)) {
      CTimerRequest* request = static_cast<CTimerRequest*>(record.param);
      if (request->handler == handler) {
        request->handler = nullptr;
      }
    }
  });
}

void CEventDispatcher::Stop(int code) {
  m_nStopCode.store(code);
  m_bStopping.store(true);
  CLockGuard guard(&m_Lock);
  if (OnDispatcherThread()) {
    DispatcherEvent(EVENT_DISPATCHER_STOP, 0, nullptr);
    return;
  }
  if (!m_bRun.load()) {
    // Not running yet (Run will see m_bStopping) or already ended.
    return;
  }
  SendAndWait(&m_EventQueue, &guard, CEventRecord{nullptr, EVENT_DISPATCHER_STOP, 0, nullptr, nullptr});
}

}  // namespace tavir_wux
