// Internal to the framework. A cached flow used as a queue: with pop-read set, nodes a
// reader has consumed are dropped before each append, at most 10 per append. Locks
// nothing (see CCachedFlow); the engine's request flows derive from it and add a lock.
#pragma once

#include "flow/CachedFlow.h"

namespace tavir_wux {

class CQueueCachedFlow : public CCachedFlow {
 public:
  enum : int { MAX_POPS_PER_APPEND = 10 };

  // Never writes through to an underlying flow.
  CQueueCachedFlow(bool popRead, int maxNodes, int blockSize, int preallocatedBlocks);

  int Append(const void* data, int length) override;
  // Records id - 1 as read: the node's bytes stay in use by the caller.
  int GetNodeAddress(int id, void** address) override;
  // Records id as read: the node was copied out.
  int Get(int id, void* buffer, int size) override;
  bool Truncate(int count) override;
  void Clear() override;

  int GetLastReadId() const { return m_nLastReadId; }

 protected:
  int m_nLastReadId;  // nodes below it may be dropped; -1 when none was read
  bool m_bPopRead;
};

}  // namespace tavir_wux
