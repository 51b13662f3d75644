// CEventDispatcher: a CThread that runs the event loop and owns its clock, its event queue
// and its timer heap. PostEvent, SendEvent, RegisterTimer, RemoveTimer and Stop may be
// called from any thread; everything else belongs to the dispatcher's thread, or to any
// thread while the loop does not run. Handlers run on the dispatcher's thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "event/ClockSource.h"
#include "event/EventQueue.h"
#include "event/Mutex.h"
#include "event/Thread.h"
#include "event/TimerHeap.h"

namespace tavir_wux {

class CEventHandler;

// The dispatcher's own events, carried with a null handler.
constexpr int32_t EVENT_DISPATCHER_STOP = static_cast<int32_t>(0xff000001u);
constexpr int32_t EVENT_DISPATCHER_ADD_TIMER = static_cast<int32_t>(0xff000002u);
constexpr int32_t EVENT_DISPATCHER_REMOVE_TIMER = static_cast<int32_t>(0xff000003u);

// Size of every dispatcher's posted-event ring (one entry stays free).
constexpr int kDispatcherQueueSize = 4096;

// The parameter of a timer event: allocated by the requester, freed by the dispatcher.
struct CTimerRequest {
  CEventHandler* handler;  // null once the handler was destroyed: the request does nothing
  int32_t timerId;
  int32_t interval;
};

class CEventDispatcher : public CThread {
 public:
  // clock: where the clock reads the time (not owned); null for the system clock.
  explicit CEventDispatcher(CClockSource* clock = nullptr);
  // Frees the timer requests still queued.
  ~CEventDispatcher() override;

  // The loop: passes until the stop event is taken. A stop requested before the loop
  // began ends it at once, after the queue has been drained once.
  void Run() override;
  // The dispatcher's own events; on another thread than the dispatcher's returns 0 and
  // does nothing. Ids it does not handle are answered 0.
  virtual int HandleEvent(int id, uint32_t dw, void* param);
  // One wait for socket readiness and its delivery.
  virtual void DispatchIOs() = 0;

  // Any thread. False when the queue is full (the event is lost).
  bool PostEvent(CEventHandler* handler, int id, uint32_t dw, void* param);
  // Any thread. Runs the handler's HandleEvent (the dispatcher's own for a null handler)
  // and returns its result: at once, on the calling thread, when called on the
  // dispatcher's thread or while the loop does not run; otherwise waits until the
  // dispatcher's thread has handled it.
  int SendEvent(CEventHandler* handler, int id, uint32_t dw, void* param);

  // Any thread; through the queue. Ignored once a stop has begun.
  void RegisterTimer(CEventHandler* handler, int timerId, int interval);
  void RemoveTimer(CEventHandler* handler, int timerId);
  // Removes the handler's timers from the heap at once and neutralises its timer requests
  // still in the queue.
  void RemoveHandlerTimers(CEventHandler* handler);

  // Any thread. From now on no timer fires and timer requests are ignored; the loop ends
  // after the pass that takes the stop. From another thread returns once the stop was
  // handled; does not wait for Run to return (join the thread for that).
  void Stop(int code);
  bool IsStopping() const { return m_bStopping.load(); }
  int GetStopCode() const { return m_nStopCode.load(); }

  // The clock as of the last refresh; readable from any thread.
  uint32_t GetClockSeconds() const { return m_nClockSeconds.load(); }
  int GetClockMillis() const { return m_nClockMillis.load(); }
  // seconds * 1000 + millis in 32 bits: wraps.
  uint32_t GetMilliCount() const { return m_nMilliCount.load(); }
  // Whole seconds of the system's monotonic clock (never goes back, whatever the clock
  // source does), read at the same refresh: one clock read per pass serves every
  // package of the pass.
  uint32_t GetMonotonicSeconds() const { return m_nMonotonicSeconds.load(); }

  CEventQueue* GetEventQueue() { return &m_EventQueue; }
  CTimerHeap* GetTimerQueue() { return &m_TimerHeap; }

  // Test and driver seam: one pass of the loop (readiness, clock, timers, queue) on the
  // calling thread, which counts as the dispatcher's thread during the pass. Only while
  // the dispatcher's own thread does not run the loop.
  void RunOnePass();

 protected:
  void RefreshClock();
  // The calling thread is the one running the loop (or stepping it).
  bool OnDispatcherThread() const;
  // Debug check of the rule for loop-owned state: the loop's thread, or no loop running.
  void AssertLoopOwner() const;

 private:
  void Pass();
  // Takes every record, including those that arrive while draining.
  void DrainQueue();
  // A record with a null handler.
  int DispatcherEvent(int id, uint32_t dw, void* param);
  void ApplyTimerRequest(int id, CTimerRequest* request);
  void FreeQueuedRequests();

  CClockSource* m_pClock;  // not owned; outlives the dispatcher
  std::atomic<int32_t> m_nClockMillis;
  std::atomic<uint32_t> m_nClockSeconds;
  std::atomic<uint32_t> m_nMilliCount;
  std::atomic<uint32_t> m_nMonotonicSeconds;
  CEventQueue m_EventQueue;
  CTimerHeap m_TimerHeap;  // loop-owned: no lock
  std::atomic<int32_t> m_nStopCode;  // kept for the owner; nothing reads it
  std::atomic<bool> m_bStopping;  // set by Stop, never cleared
  std::atomic<bool> m_bRun;       // written under m_Lock; read freely by the loop
  std::atomic<bool> m_bInLoop;    // Run is between its first and last pass
  std::atomic<uint32_t> m_nSteppingThread;  // thread inside RunOnePass, 0 when none
  CMutex m_Lock;  // guards m_bRun changes with the hand-over of synchronous events, and
                  // the direct handling of a sent event on the calling thread
};

}  // namespace tavir_wux
