// Any thread may post, send and clear; only the dispatcher's thread peeks. CEventQueue
// carries events to a dispatcher: a fixed ring of posted events (size - 1 usable entries)
// and an unbounded list of synchronous events, whose nodes live in their waiting senders'
// frames. Owns the ring; owns neither the nodes nor the posted parameters.
#pragma once

#include <atomic>
#include <cstdint>

#include "event/Mutex.h"
#include "event/Semaphore.h"

namespace tavir_wux {

class CEventHandler;
struct CSyncEventNode;

struct CEventRecord {
  CEventHandler* handler;  // null: the dispatcher's own event, or its handler was destroyed
  int32_t id;
  uint32_t dw;
  void* param;
  CSyncEventNode* sync;  // null for a posted event
};

struct CSyncEventNode {
  CEventRecord event;  // its sync field is not used
  CSemaphore semaphore;
  int32_t result;  // written by the dispatcher before it releases the semaphore
  CSyncEventNode* next;
};

class CEventQueue {
 public:
  explicit CEventQueue(int size);
  virtual ~CEventQueue();
  CEventQueue(const CEventQueue&) = delete;
  CEventQueue& operator=(const CEventQueue&) = delete;

  // False, storing nothing, when the ring is full.
  bool PostEvent(CEventHandler* handler, int id, uint32_t dw, void* param);
  // Appends the node to the synchronous list; always true.
  bool SendEvent(CSyncEventNode* node);
  // Takes the oldest synchronous event (out->sync is its node) or else the oldest posted
  // one; false when both are empty. Synchronous events overtake every posted one.
  bool PeekEvent(CEventRecord* out);
  // Every pending record of the handler keeps its id and parameters but gets a null
  // handler, so it reaches the dispatcher instead (which answers a sender with 0).
  void ClearHandler(CEventHandler* handler);
  // A hint without the lock: may be stale by the time it is used.
  bool IsEmpty() const;

  // Calls visit on every pending record (synchronous ones first), under the lock. Visit
  // may change the record's fields but must not call back into the queue.
  template <typename Visit>
  void VisitPending(Visit visit) {
    CLockGuard guard(&m_Lock);
    for (CSyncEventNode* node = m_pSyncHead.load(); node != nullptr; node = node->next) {
      visit(node->event);
    }
    for (int32_t i = m_nRead.load(); i != m_nWrite.load(); i = Next(i)) {
      visit(m_pRing[i]);
    }
  }

 private:
  int32_t Next(int32_t index) const { return index + 1 == m_nSize ? 0 : index + 1; }

  CEventRecord* m_pRing;  // owned; deleted in the destructor only
  int32_t m_nSize;
  // The indexes and the list head are atomic only for IsEmpty's unlocked read; every
  // change is made under m_Lock.
  std::atomic<int32_t> m_nRead;
  std::atomic<int32_t> m_nWrite;
  std::atomic<CSyncEventNode*> m_pSyncHead;
  CSyncEventNode* m_pSyncTail;
  CMutex m_Lock;  // guards the ring, both indexes and the synchronous list
};

}  // namespace tavir_wux
