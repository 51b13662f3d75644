// Internal to the framework. A FIFO of bytes in fixed-size blocks: appended at the tail,
// never split across two blocks, consumed from the head; emptied blocks are kept on a
// free list for reuse. Used by one thread at a time (a send cache on its reactor thread,
// a cached flow under its owner's lock); nothing here locks. Owns every block.
#pragma once

namespace tavir_wux {

class CCacheList {
 public:
  // One block to start with plus preallocated blocks on the free list; the
  // preallocated count is also the most free blocks kept when popping with release. A
  // block's bytes are allocated when it is first written, not before.
  CCacheList(int blockSize, int preallocated);
  virtual ~CCacheList();
  CCacheList(const CCacheList&) = delete;
  CCacheList& operator=(const CCacheList&) = delete;

  // Stores a copy of length bytes in one block and returns where; null (nothing stored)
  // when they are longer than a block.
  char* PushBack(const void* data, int length);
  // The head block's unread bytes with *length cut to their number; null when there
  // are none. Never spans two blocks.
  char* GetData(int* length);
  // Consumes up to length bytes of the head block; an emptied head block with a
  // successor goes to the free list, or is freed when release is set and the free list
  // already holds its limit. Returns the bytes consumed.
  int PopFront(int length, bool release);
  bool IsEmpty() const;
  // Drops every unread byte; the blocks are kept for reuse.
  void Clear();

  // Megabytes held by the allocated blocks (those beyond the first).
  const int* GetMemoryCounter() const { return &m_nMemoryCounter; }
  int GetBlockSize() const { return m_nBlockSize; }
  int GetBlockCount() const { return m_nBlockCount; }
  int GetFreeCount() const { return m_nFreeCount; }

 private:
  struct TBlock {
    int size;
    char* data;     // owned; size bytes, null until the block is first written
    int unread;     // bytes from readPos on
    char* readPos;  // first unread byte
    TBlock* next;
  };

  TBlock* NewBlock();
  static void DeleteBlock(TBlock* block);
  static void ResetBlock(TBlock* block);
  static char* CopyInto(TBlock* block, const void* data, int length);
  void PushFree(TBlock* block);
  void UpdateMemoryCounter();

  TBlock* m_pHead;  // never null: the list always holds one block
  TBlock* m_pTail;
  int m_nBlockSize;
  int m_nKeepLimit;  // most free blocks kept by a release pop
  TBlock* m_pFree;   // blocks ready for reuse, linked through next
  int m_nMemoryCounter;
  int m_nBlockCount;  // blocks allocated after the first
  int m_nFreeCount;
};

}  // namespace tavir_wux
