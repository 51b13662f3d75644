/*
 * Keeps appended byte runs in a chain of fixed-size blocks from m_pHead to m_pTail, each run
 * copied whole into one block. PushBack writes into the tail, or links a block that is taken from
 * the free list or newly made. GetData and PopFront read and consume only the head block, and a
 * drained head with a successor moves to the free list or is deleted. m_nBlockCount and the
 * megabyte counter track the blocks made beyond the first.
 */
#include "datastruct/CacheList.h"

#include <cstring>

#include "event/EventMonitor.h"
#include "event/FatalError.h"

namespace tavir_wux {

CCacheList::CCacheList(int blockSize, int preallocated)
    : m_pHead(nullptr),
      m_pTail(nullptr),
      m_nBlockSize(blockSize),
      m_nKeepLimit(preallocated),
      m_pFree(nullptr),
      m_nMemoryCounter(0),
      m_nBlockCount(0),
      m_nFreeCount(0) {
  if (blockSize <= 0 || preallocated < 0) {
    DesignError("Invalid cache list size");
  }
  m_pHead = m_pTail = NewBlock();
  for (int i = 0; i < preallocated; ++i) {
    PushFree(NewBlock());
  }
  // PushFree counts free blocks but not made ones, so the made count is set here; the first block
  // is not included.
  m_nBlockCount = preallocated;
  UpdateMemoryCounter();
}

CCacheList::~CCacheList() {
  // The tail lies on the head chain, so these two lists together reach every block.
  TBlock* lists[] = {m_pHead, m_pFree};
  for (TBlock* block : lists) {
    while (block != nullptr) {
      TBlock* next = block->next;
      DeleteBlock(block);
      block = next;
    }
  }
}

CCacheList::TBlock* CCacheList::NewBlock() {
  TBlock* block = new TBlock;
  block->size = m_nBlockSize;
  // The bytes come with the first write into the block: a thousand preallocated blocks
  // that are never used cost no memory.
  block->data = nullptr;
  ResetBlock(block);
  return block;
}

void CCacheList::DeleteBlock(TBlock* block) {
  delete[] block->data;
  delete block;
}

void CCacheList::ResetBlock(TBlock* block) {
  block->unread = 0;
  block->readPos = block->data;
  block->next = nullptr;
}

char* CCacheList::CopyInto(TBlock* block, const void* data, int length) {
  if (block->data == nullptr) {
    block->data = new char[block->size];
    block->readPos = block->data;
  }
  // used is the offset just past the last stored byte. Take a 100-byte block with readPos at 80
  // and nothing unread: 30 bytes do not fit after offset 80, so the block rewinds and they go at
  // offset 0. With bytes still unread, the caller needs another block instead.
  int used = static_cast<int>(block->readPos - block->data) + block->unread;
  if (length > block->size - used) {
    if (block->unread != 0 || length > block->size) {
      return nullptr;
    }
    // Nothing unread: the whole block is free again.
    block->readPos = block->data;
    used = 0;
  }
  char* at = block->data + used;
  if (length > 0) {
    memcpy(at, data, length);
  }
  block->unread += length;
  return at;
}

void CCacheList::PushFree(TBlock* block) {
  ResetBlock(block);
  block->next = m_pFree;
  m_pFree = block;
  ++m_nFreeCount;
}

void CCacheList::UpdateMemoryCounter() {
  long long bytes = static_cast<long long>(m_nBlockSize + static_cast<int>(sizeof(TBlock))) * m_nBlockCount;
  // Whole mebibytes, rounded down: 300 blocks of 4096 bytes plus their headers come to just over
  // 1.2 MiB and give 1.
  m_nMemoryCounter = static_cast<int>(bytes / 1048576);
}

char* CCacheList::PushBack(const void* data, int length) {
  if (length < 0 || (data == nullptr && length > 0)) {
    return nullptr;
  }
  // Refused before a block is taken: an empty block linked behind a drained head would
  // hide every later byte from GetData and IsEmpty.
  if (length > m_nBlockSize) {
    CEventMonitor::ReportEvent(LOG_ERROR, "wux_frame",
                               "CacheList:PushBack, Data lost as it is too big, dataLen[%d], bufferLen[%d]!!!", length,
                               m_nBlockSize);
    return nullptr;
  }
  char* at = CopyInto(m_pTail, data, length);
  if (at != nullptr) {
    return at;
  }
  // The tail is full, so a reused or new block becomes the tail. The length was already checked
  // against the block size, so the copy into this empty block succeeds.
  TBlock* block = m_pFree;
  if (block != nullptr) {
    m_pFree = block->next;
    --m_nFreeCount;
    ResetBlock(block);
  } else {
    block = NewBlock();
    ++m_nBlockCount;
    UpdateMemoryCounter();
  }
  m_pTail->next = block;
  m_pTail = block;
  return CopyInto(block, data, length);
}

char* CCacheList::GetData(int* length) {
  if (m_pHead->unread <= 0 || m_pHead->readPos == nullptr) {
    return nullptr;
  }
  // *length is the amount wanted on entry and the amount available in this block on return.
  if (*length > m_pHead->unread) {
    *length = m_pHead->unread;
  }
  return m_pHead->readPos;
}

int CCacheList::PopFront(int length, bool release) {
  TBlock* head = m_pHead;
  int consumed = length < head->unread ? length : head->unread;
  if (consumed < 0) {
    consumed = 0;
  }
  head->readPos += consumed;
  head->unread -= consumed;
  // An emptied last block stays as both head and tail, so the list keeps its one block.
  if (head->unread > 0 || head->next == nullptr) {
    return consumed;
  }
  m_pHead = head->next;
  if (release && m_nFreeCount >= m_nKeepLimit) {
    DeleteBlock(head);
    --m_nBlockCount;
    UpdateMemoryCounter();
  } else {
    PushFree(head);
  }
  return consumed;
}

bool CCacheList::IsEmpty() const { return m_pHead->unread <= 0 || m_pHead->readPos == nullptr; }

void CCacheList::Clear() {
  // Only the last block stays linked; the others go to the free list without the keep limit being
  // applied.
  while (m_pHead->unread > 0) {
    m_pHead->readPos += m_pHead->unread;
    m_pHead->unread = 0;
    TBlock* next = m_pHead->next;
    if (next == nullptr) {
      break;
    }
    PushFree(m_pHead);
    m_pHead = next;
  }
}

}  // namespace tavir_wux
