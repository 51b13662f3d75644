#include "flow/CachedFlow.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "event/PipeEventHandler.h"

namespace tavir_wux {

namespace {

// The line the short-buffer stop has always been reported with; readers of the
// report key on it.
const int kShortBufferLine = 137;

}  // namespace

CCachedFlow::CCachedFlow(bool writeThrough, int maxNodes, int blockSize, int preallocatedBlocks)
    : m_bWriteThrough(writeThrough),
      m_pUnderFlow(nullptr),
      m_nFirstKeptId(0),
      m_nMaxNodes(maxNodes),
      m_nBlockSize(blockSize),
      m_CacheList(blockSize, preallocatedBlocks),
      m_nCount(0),
      m_pPages(new TCachedFlowNode*[PAGE_COUNT]()),
      m_nCommPhaseNo(0) {
  CCachedFlow::Clear();
}

CCachedFlow::~CCachedFlow() {
  delete m_pUnderFlow;
  FreePages();
  delete[] m_pPages;
}

void CCachedFlow::FreePages() {
  for (int i = 0; i < PAGE_COUNT; ++i) {
    delete[] m_pPages[i];
    m_pPages[i] = nullptr;
  }
}

void CCachedFlow::Clear() {
  m_nFirstKeptId = 0;
  m_nCount = 0;
  FreePages();
  m_CacheList.Clear();
}

int CCachedFlow::Append(const void* data, int length) {
  if (length < 0 || (data == nullptr && length > 0)) {
    return -1;
  }
  int id = m_nCount;
  if (id >= PAGE_COUNT * NODES_PER_PAGE) {
    return -1;
  }
  bool full = m_nMaxNodes > 0 && id - m_nFirstKeptId >= m_nMaxNodes;
  if (full && m_pUnderFlow != nullptr && m_pUnderFlow->GetCount() < m_nFirstKeptId) {
    return -1;
  }
  TCachedFlowNode*& page = m_pPages[id / NODES_PER_PAGE];
  if (page == nullptr) {
    page = new (std::nothrow) TCachedFlowNode[NODES_PER_PAGE];
    if (page == nullptr) {
      CEventMonitor::ReportEvent(LOG_CRITICAL, "NewTCachedFlowNode", "New a TCachedFlowNode faild");
      return -1;
    }
  }
  char* address = m_CacheList.PushBack(data, length);
  if (address == nullptr) {
    // A node that can never be read would stall every reader at its id for good, while
    // later appends went on succeeding: refuse it instead.
    CEventMonitor::ReportEvent(LOG_CRITICAL, "CCachedFlow", "Append node address is NULL, length[%d]!", length);
    return -1;
  }
  // Dropped only once the new bytes are stored, so a refused append drops nothing.
  if (full) {
    PopFront(false);
  }
  TCachedFlowNode* node = NodeAt(id);
  node->address = address;
  node->length = length;
  m_nCount = id + 1;
  if (m_bWriteThrough && m_pUnderFlow != nullptr && m_pUnderFlow->GetCount() == id) {
    m_pUnderFlow->Append(data, length);
  }
  for (CPipeEventHandler* observer : m_Observers) {
    observer->Notify();
  }
  return id;
}

int CCachedFlow::GetNodeAddress(int id, void** address) {
  if (!Holds(id)) {
    return m_pUnderFlow != nullptr && id >= 0 ? m_pUnderFlow->GetNodeAddress(id, address) : -1;
  }
  const TCachedFlowNode* node = NodeAt(id);
  if (node->address == nullptr) {
    return -1;
  }
  *address = node->address;
  return node->length;
}

int CCachedFlow::Get(int id, void* buffer, int size) {
  if (!Holds(id)) {
    return m_pUnderFlow != nullptr && id >= 0 ? m_pUnderFlow->Get(id, buffer, size) : -1;
  }
  const TCachedFlowNode* node = NodeAt(id);
  if (node->address == nullptr) {
    return -1;
  }
  if (node->length > size) {
    FatalEmergencyExit("Insufficient buffer length while reading CFlow", kShortBufferLine, WUX_FILE);
  }
  if (node->length > 0) {
    memcpy(buffer, node->address, node->length);
  }
  return node->length;
}

bool CCachedFlow::PopFront(bool release) {
  if (m_nFirstKeptId >= m_nCount) {
    return false;
  }
  TCachedFlowNode* node = NodeAt(m_nFirstKeptId);
  ReleaseBytes(node, release);
  node->address = nullptr;
  ++m_nFirstKeptId;
  return true;
}

void CCachedFlow::ReleaseBytes(const TCachedFlowNode* node, bool release) {
  if (node->address == nullptr || node->length <= 0) {
    return;
  }
  // Truncation leaves the dropped nodes' bytes in the cache list, in front of the bytes
  // of later appends; they go together with the first node stored behind them. Bytes
  // are released by position, never by length alone, so that no kept node's bytes are
  // ever released (and their block reused) early.
  uintptr_t at = reinterpret_cast<uintptr_t>(node->address);
  for (;;) {
    int available = m_nBlockSize;
    char* data = m_CacheList.GetData(&available);
    if (data == nullptr) {
      return;
    }
    uintptr_t start = reinterpret_cast<uintptr_t>(data);
    if (at >= start && at < start + static_cast<uintptr_t>(available)) {
      m_CacheList.PopFront(static_cast<int>(at - start) + node->length, release);
      return;
    }
    m_CacheList.PopFront(available, release);
  }
}

void CCachedFlow::SetCommPhaseNo(uint16_t phase) {
  if (phase != m_nCommPhaseNo) {
    Clear();
    m_nCommPhaseNo = phase;
  }
  if (m_pUnderFlow != nullptr) {
    m_pUnderFlow->SetCommPhaseNo(phase);
  }
}

bool CCachedFlow::Truncate(int count) {
  if (m_pUnderFlow != nullptr) {
    if (!m_pUnderFlow->Truncate(count)) {
      return false;
    }
    m_nCommPhaseNo = m_pUnderFlow->GetCommPhaseNo();
    Clear();
    Reload();
    return true;
  }
  if (count == 0) {
    Clear();
    return true;
  }
  if (count < 0 || count >= m_nCount) {
    return false;
  }
  m_nCount = count;
  if (m_nFirstKeptId > count) {
    m_nFirstKeptId = count;
  }
  return true;
}

int CCachedFlow::AttachUnderFlow(CFlow* flow) {
  if (m_pUnderFlow != flow) {
    delete m_pUnderFlow;
  }
  m_pUnderFlow = flow;
  if (flow != nullptr) {
    m_nCommPhaseNo = flow->GetCommPhaseNo();
  }
  Clear();
  Reload();
  return 0;
}

CFlow* CCachedFlow::DetachUnderFlow() {
  CFlow* flow = m_pUnderFlow;
  m_pUnderFlow = nullptr;
  return flow;
}

void CCachedFlow::Reload() {
  if (m_pUnderFlow == nullptr) {
    return;
  }
  int count = m_pUnderFlow->GetCount();
  // With a node limit only the last maxNodes stay; earlier ids read through.
  int start = m_nMaxNodes > 0 && count > m_nMaxNodes ? count - m_nMaxNodes : 0;
  m_nFirstKeptId = m_nCount = start;
  std::vector<char> buffer(m_nBlockSize > 0 ? m_nBlockSize : 1);
  for (int id = start; id < count; ++id) {
    int length = m_pUnderFlow->Get(id, buffer.data(), m_nBlockSize);
    // A node that cannot be copied (longer than a block) ends the reload. Every node
    // then reads through, and the count stays in step with the underlying flow, so that
    // later appends take the ids that follow its nodes instead of reusing theirs.
    if (length < 0 || CCachedFlow::Append(buffer.data(), length) < 0) {
      m_CacheList.Clear();
      m_nFirstKeptId = m_nCount = count;
      break;
    }
  }
}

const int* CCachedFlow::GetCountPointer() {
  return m_pUnderFlow != nullptr ? m_pUnderFlow->GetCountPointer() : &m_nCount;
}

void CCachedFlow::AttachObserver(CPipeEventHandler* observer) { m_Observers.push_back(observer); }

void CCachedFlow::DetachObserver(CPipeEventHandler* observer) {
  for (auto it = m_Observers.begin(); it != m_Observers.end(); ++it) {
    if (*it == observer) {
      m_Observers.erase(it);
      return;
    }
  }
}

void CCachedFlow::ClearObservers() { m_Observers.clear(); }

}  // namespace tavir_wux
