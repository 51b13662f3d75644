/*
 * Wraps the cached queue flow with its own mutex, a node limit that refuses new packages instead
 * of dropping old ones, and an atomic copy of the count. Each call that changes the queue does so
 * under m_Mutex and then stores the new count, so the publisher can poll GetCount without locking.
 * Application threads append; the reactor thread reads with Get and drops each package once read.
 */
#include "vimboapi/zenquserapi/UserDialogFlow.h"

namespace tavir_wux {

CFtdcUserDialogFlow::CFtdcUserDialogFlow(bool popRead, int maxNodes, int blockSize, int preallocatedBlocks)
    : CQueueCachedFlow(popRead, maxNodes, blockSize, preallocatedBlocks), m_nCachedCount(0) {}

CFtdcUserDialogFlow::~CFtdcUserDialogFlow() = default;

bool CFtdcUserDialogFlow::HasRoomFor(int count) {
  // The cached flow would drop its oldest node to make room: an unsent request must not be
  // lost, so a new one is refused instead.
  return m_nMaxNodes < 1 || CCachedFlow::GetCount() - GetFirstKeptId() <= m_nMaxNodes - count;
}

int CFtdcUserDialogFlow::Append(const void* data, int length) {
  CLockGuard guard(&m_Mutex);
  if (!HasRoomFor(1)) {
    return -1;
  }
  int id = CQueueCachedFlow::Append(data, length);
  m_nCachedCount.store(CCachedFlow::GetCount());
  return id;
}

int CFtdcUserDialogFlow::AppendAll(const std::vector<std::string>& packages) {
  CLockGuard guard(&m_Mutex);
  // Room is checked once for the whole set under one lock, so a request's packages are either all
  // queued together or none are.
  if (!HasRoomFor(static_cast<int>(packages.size()))) {
    return -1;
  }
  for (const std::string& package : packages) {
    CQueueCachedFlow::Append(package.data(), static_cast<int>(package.size()));
  }
  m_nCachedCount.store(CCachedFlow::GetCount());
  return 0;
}

int CFtdcUserDialogFlow::Get(int id, void* buffer, int size) {
  CLockGuard guard(&m_Mutex);
  int length = CQueueCachedFlow::Get(id, buffer, size);
  // The package is dropped right after it is copied out; a second Get for the same id cannot count
  // on finding it.
  PopFront(true);
  m_nCachedCount.store(CCachedFlow::GetCount());
  return length;
}

int CFtdcUserDialogFlow::GetNodeAddress(int id, void** address) {
  CLockGuard guard(&m_Mutex);
  int length = CQueueCachedFlow::GetNodeAddress(id, address);
  m_nCachedCount.store(CCachedFlow::GetCount());
  return length;
}

bool CFtdcUserDialogFlow::Truncate(int count) {
  CLockGuard guard(&m_Mutex);
  bool done = CQueueCachedFlow::Truncate(count);
  m_nCachedCount.store(CCachedFlow::GetCount());
  return done;
}

}  // namespace tavir_wux
