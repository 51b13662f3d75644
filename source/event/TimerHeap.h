// Reactor thread only (other threads only while it is not running). CTimerHeap keeps a
// dispatcher's timers ordered by expiry, in milliseconds relative to a base that moves
// forward once a day; every difference is taken in unsigned 32-bit arithmetic, so the
// wrap of the millisecond count needs no special case. Owns its nodes, not the handlers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <queue>
#include <vector>

namespace tavir_wux {

class CEventHandler;

struct CTimerHeapNode {
  CEventHandler* handler;  // null once removed; dropped when it comes due
  int32_t timerId;
  int32_t interval;  // milliseconds
  uint32_t expire;   // relative to the heap's base
  uint64_t order;    // registration order: breaks ties, see CheckTimer
};

// Earlier expiry first; among equal expiries the earlier registered.
struct CCompareTimerHeapNode {
  bool operator()(const CTimerHeapNode& a, const CTimerHeapNode& b) const {
    return a.expire != b.expire ? a.expire > b.expire : a.order > b.order;
  }
};

class CTimerQueue {
 public:
  virtual void RegisterTimer(CEventHandler* handler, int timerId, int interval) = 0;
  virtual void RemoveTimer(CEventHandler* handler, int timerId) = 0;
  virtual void CheckTimer(uint32_t now) = 0;
  virtual bool IsTimerDue(uint32_t now) = 0;
  virtual ~CTimerQueue() = default;
};

class CTimerHeap : public CTimerQueue,
                   private std::priority_queue<CTimerHeapNode, std::vector<CTimerHeapNode>, CCompareTimerHeapNode> {
 public:
  // now: the dispatcher's millisecond count, the base of relative times.
  explicit CTimerHeap(uint32_t now);

  // Adds a timer due one interval after the last check. Does not look for an existing one
  // with the same id (the dispatcher removes before it adds).
  void RegisterTimer(CEventHandler* handler, int timerId, int interval) override;
  // Silences the handler's timer timerId, or all its timers for id 0.
  void RemoveTimer(CEventHandler* handler, int timerId) override;
  // Fires every due timer once (missed periods are not made up) and re-arms it one
  // interval after this check. The node is back in the heap before OnTimer runs, so the
  // handler may remove its timers or be destroyed inside OnTimer.
  void CheckTimer(uint32_t now) override;
  // Whether a timer was due at the last check and is still waiting.
  bool IsTimerDue(uint32_t now) override;

  // Number of nodes held, removed ones included.
  size_t GetNodeCount() const { return c.size(); }

 private:
  void Rebase(uint32_t now);

  uint32_t m_nRelativeTime;  // of the last check
  uint32_t m_nBase;
  uint64_t m_nNextOrder;
};

}  // namespace tavir_wux
