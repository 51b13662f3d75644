/*
 * Implements the locked two-part queue: PostEvent fills the ring, SendEvent links a caller's node
 * onto the synchronous list, and PeekEvent drains the list before the ring. One ring slot always
 * stays empty, so read equal to write means empty and the write index's successor equal to read
 * means full.
 */
#include "event/EventQueue.h"

namespace tavir_wux {

CEventQueue::CEventQueue(int size)
    : m_pRing(new CEventRecord[size]()),
      m_nSize(size),
      m_nRead(0),
      m_nWrite(0),
      m_pSyncHead(nullptr),
      m_pSyncTail(nullptr) {}

CEventQueue::~CEventQueue() { delete[] m_pRing; }

bool CEventQueue::PostEvent(CEventHandler* handler, int id, uint32_t dw, void* param) {
  CLockGuard guard(&m_Lock);
  int32_t write = m_nWrite.load();
  int32_t next = Next(write);
  // Example: size 4, read 0, write 3: Next gives 0, equal to read, so the fourth post is refused.
  if (next == m_nRead.load()) {
    return false;
  }
  m_pRing[write] = CEventRecord{handler, id, dw, param, nullptr};
  m_nWrite.store(next);
  return true;
}

bool CEventQueue::SendEvent(CSyncEventNode* node) {
  CLockGuard guard(&m_Lock);
  node->next = nullptr;
  if (m_pSyncTail == nullptr) {
    m_pSyncHead.store(node);
  } else {
    m_pSyncTail->next = node;
  }
  m_pSyncTail = node;
  return true;
}

bool CEventQueue::PeekEvent(CEventRecord* out) {
  CLockGuard guard(&m_Lock);
  CSyncEventNode* node = m_pSyncHead.load();
  if (node != nullptr) {
    *out = node->event;
    out->sync = node;
    m_pSyncHead.store(node->next);
    // The last node was taken: the tail is reset so that the next SendEvent sets the head again.
    if (node->next == nullptr) {
      m_pSyncTail = nullptr;
    }
    return true;
  }
  int32_t read = m_nRead.load();
  if (read == m_nWrite.load()) {
    return false;
  }
  *out = m_pRing[read];
  out->sync = nullptr;
  m_nRead.store(Next(read));
  return true;
}

void CEventQueue::ClearHandler(CEventHandler* handler) {
  VisitPending([handler](CEventRecord& record) {
    if (record.handler == handler) {
      record.handler = nullptr;
    }
  });
}

bool CEventQueue::IsEmpty() const { return m_pSyncHead.load() == nullptr && m_nRead.load() == m_nWrite.load(); }

}  // namespace tavir_wux
