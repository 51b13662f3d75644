// CEventHandler: the base of everything a reactor drives (sessions, protocols, session
// factories, the wake-up pipe). Its callbacks run on the reactor's thread. PostEvent,
// SendEvent, SetTimer and KillTimer may be called from any thread; construction and
// destruction belong to the reactor thread, or to any thread while the reactor does not
// run. Does not own its reactor.
#pragma once

#include <cstdint>

namespace tavir_wux {

class CReactor;

class CEventHandler {
 public:
  explicit CEventHandler(CReactor* reactor);
  // Removes its timers (pending timer requests included), its I/O registrations and the
  // handler of its pending events; afterwards no callback reaches it.
  virtual ~CEventHandler();
  CEventHandler(const CEventHandler&) = delete;
  CEventHandler& operator=(const CEventHandler&) = delete;

  // The read id is ready (or negative and something was ready). Result unused.
  virtual int HandleInput() { return 0; }
  // The write id is ready (or negative and something was ready). Result unused.
  virtual int HandleOutput() { return 0; }
  virtual void OnTimer(int timerId) { (void)timerId; }
  // The result goes back to a synchronous sender.
  virtual int HandleEvent(int id, uint32_t dw, void* param) {
    (void)id;
    (void)dw;
    (void)param;
    return 0;
  }
  // The sockets to watch; the reactor sets both to 0 before it asks. 0: not watched;
  // positive: the socket; negative: called in every pass in which anything was ready.
  virtual void GetIds(int* readId, int* writeId) {
    (void)readId;
    (void)writeId;
  }

  // A timer of interval milliseconds; setting a running id again replaces it. Takes
  // effect when the reactor thread drains its queue.
  void SetTimer(int timerId, int interval);
  // Removes timer timerId, or all the handler's timers for id 0 (through the queue).
  void KillTimer(int timerId);
  // False when the queue was full (the event is lost).
  bool PostEvent(int id, uint32_t dw, void* param);
  // Runs HandleEvent on the reactor thread and returns its result: at once when called on
  // the reactor thread or while the loop does not run, else after waiting for it.
  int SendEvent(int id, uint32_t dw, void* param);

  CReactor* GetReactor() const { return m_pReactor; }

 protected:
  CReactor* m_pReactor;  // not owned; outlives the handler
};

}  // namespace tavir_wux
