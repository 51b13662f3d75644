#include "flow/QueueCachedFlow.h"

namespace tavir_wux {

CQueueCachedFlow::CQueueCachedFlow(bool popRead, int maxNodes, int blockSize, int preallocatedBlocks)
    : CCachedFlow(false, maxNodes, blockSize, preallocatedBlocks), m_nLastReadId(-1), m_bPopRead(popRead) {}

int CQueueCachedFlow::Append(const void* data, int length) {
  if (m_bPopRead) {
    // Bounded, so that an append never does unbounded work.
    for (int i = 0; i < MAX_POPS_PER_APPEND && m_nFirstKeptId < m_nLastReadId; ++i) {
      if (!PopFront(true)) {
        break;
      }
    }
  }
  return CCachedFlow::Append(data, length);
}

int CQueueCachedFlow::GetNodeAddress(int id, void** address) {
  int length = CCachedFlow::GetNodeAddress(id, address);
  if (length >= 0) {
    m_nLastReadId = id - 1;
  }
  return length;
}

int CQueueCachedFlow::Get(int id, void* buffer, int size) {
  int length = CCachedFlow::Get(id, buffer, size);
  if (length >= 0) {
    m_nLastReadId = id;
  }
  return length;
}

bool CQueueCachedFlow::Truncate(int count) {
  if (!CCachedFlow::Truncate(count)) {
    return false;
  }
  if (m_nLastReadId > count) {
    m_nLastReadId = count - 1;
  }
  return true;
}

void CQueueCachedFlow::Clear() {
  CCachedFlow::Clear();
  m_nLastReadId = -1;
}

}  // namespace tavir_wux
