// Internal to the framework. The in-memory flow: message bytes in a cache list of
// fixed-size blocks (a message must fit in one block), an index of nodes in pages of
// 65,536, an optional node limit, an optional underlying flow that it mirrors, and
// observers told of every append. Locks nothing: an owner sharing it between threads
// wraps count, node address, copy, truncate and append in its own lock. Owns its cache
// list, its node pages and the underlying flow; does not own its observers.
#pragma once

#include <cstdint>
#include <vector>

#include "datastruct/CacheList.h"
#include "flow/Flow.h"

namespace tavir_wux {

struct TCachedFlowNode {
  char* address;   // the message bytes in the cache list; null once dropped
  int32_t length;
};

class CCachedFlow : public CFlow {
 public:
  enum : int {
    NODES_PER_PAGE = 65536,
    PAGE_COUNT = 32767,
  };

  // blockSize bounds a message; preallocatedBlocks is also the most free blocks kept
  // when nodes are dropped. maxNodes <= 0: no limit on the nodes kept in memory.
  CCachedFlow(bool writeThrough, int maxNodes, int blockSize, int preallocatedBlocks);
  ~CCachedFlow() override;
  CCachedFlow(const CCachedFlow&) = delete;
  CCachedFlow& operator=(const CCachedFlow&) = delete;

  int GetCount() override { return m_nCount; }
  uint16_t GetCommPhaseNo() override { return m_nCommPhaseNo; }
  // A node this flow no longer (or not yet) holds goes to the underlying flow, else -1.
  int GetNodeAddress(int id, void** address) override;
  // Stops the process when the node is longer than size.
  int Get(int id, void* buffer, int size) override;

  // A different phase clears the flow; the phase is passed to the underlying flow.
  void SetCommPhaseNo(uint16_t phase) override;
  bool Truncate(int count) override;
  // Refused (-1) when the message is longer than a block, when the node limit is
  // reached while the underlying flow lags behind the kept nodes, and when the index
  // is full.
  int Append(const void* data, int length) override;
  const int* GetCountPointer() override;
  // The same observer may be attached twice; it is then notified twice.
  void AttachObserver(CPipeEventHandler* observer) override;
  void DetachObserver(CPipeEventHandler* observer) override;
  void ClearObservers() override;
  const int* GetMemoryCounter() override { return m_CacheList.GetMemoryCounter(); }

  // Takes the flow (owned from now on; a different one held before is deleted), adopts
  // its phase and reloads its nodes. Returns 0.
  virtual int AttachUnderFlow(CFlow* flow);
  // Hands the underlying flow back to the caller.
  virtual CFlow* DetachUnderFlow();
  virtual void Clear();
  // Drops the oldest kept node from memory; false when none is kept.
  virtual bool PopFront(bool release);

  int GetFirstKeptId() const { return m_nFirstKeptId; }

 protected:
  TCachedFlowNode* NodeAt(int id) const { return &m_pPages[id / NODES_PER_PAGE][id % NODES_PER_PAGE]; }
  // Whether this flow holds node id itself.
  bool Holds(int id) const { return id >= m_nFirstKeptId && id < m_nCount; }
  // Releases the node's bytes from the front of the cache list, together with any
  // bytes of truncated nodes lying in front of them.
  void ReleaseBytes(const TCachedFlowNode* node, bool release);
  // Appends every node of the underlying flow (the last maxNodes of them with a limit).
  void Reload();
  void FreePages();

  bool m_bWriteThrough;
  CFlow* m_pUnderFlow;  // owned; deleted in the destructor unless detached
  int m_nFirstKeptId;   // nodes below have been dropped from memory
  int m_nMaxNodes;
  int m_nBlockSize;
  CCacheList m_CacheList;
  int m_nCount;
  TCachedFlowNode** m_pPages;  // owned: PAGE_COUNT slots, each page owned when allocated
  uint16_t m_nCommPhaseNo;
  std::vector<CPipeEventHandler*> m_Observers;  // not owned, in attach order
};

}  // namespace tavir_wux
