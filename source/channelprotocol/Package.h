// Internal to the framework. A byte package: a view (head, tail, limit) over a
// reference-counted CPackageBuffer, with room in front of the head so that each protocol
// layer pushes its header without copying, and pops it again on the way up. Used by one
// thread at a time (its session's reactor thread, or a request's thread under the
// engine's lock); nothing here locks. Holds one reference on the buffer it views; bytes
// bound with BindData are viewed, never owned.
#pragma once

namespace tavir_wux {

class CPackageBuffer;

class CPackage {
 public:
  CPackage();
  CPackage(const CPackage&) = delete;
  CPackage& operator=(const CPackage&) = delete;

  // Which upper protocol receives this package. Base: 0.
  virtual int GetUpperId();
  // Decodes the header at the head: the whole package's length when head..tail holds
  // one, -1 when more bytes are needed, below -1 when malformed. Sets the header length.
  // Base: header length 0, the package's length.
  virtual int ValidPackage();
  // Completes the header once the content is final; negative on failure. Base: 0.
  virtual int MakePackage();
  virtual ~CPackage();

  // Gives the package a new zeroed buffer of size + reserve bytes and leaves it empty,
  // positioned at the buffer's end. Drops the buffer held before.
  void ConstructAllocate(int size, int reserve);
  // Re-opens the whole buffer behind the reserve for writing; returns the head, or null
  // (and changes nothing) without a buffer.
  char* AllocateMax();

  char* Address() const { return m_pHead; }
  int Length() const { return static_cast<int>(m_pTail - m_pHead); }
  int GetHeaderLength() const { return m_nHeaderLength; }
  int GetReserve() const { return m_nReserve; }
  CPackageBuffer* GetPackageBuffer() const { return m_pPackageBuffer; }

  // Shortens the content to n bytes; never lengthens it.
  void Truncate(int n);
  // Copies len bytes at the tail when they fit before the limit; false (nothing
  // changed) otherwise.
  bool AppendData(const void* data, int len);
  // Strips n bytes at the head: returns where they start, or null (nothing changed)
  // when the package holds fewer.
  char* Pop(int n);
  // Opens n bytes in front of the head inside the package's own buffer and returns the
  // new head; null (nothing changed) when n <= 0, there is not enough room, or the
  // package views bound bytes.
  char* Push(int n);
  // Shares other's buffer and view (head, tail, limit); reserve and header length stay.
  void Attach(CPackage* other);
  // Drops the buffer reference and clears the view.
  void ReleaseBuffer();
  // Views len outside bytes; they are neither owned nor freed, and nothing can be
  // pushed in front of them. The buffer reference is kept.
  void BindData(char* data, int len);
  // Drops one reference on the package object; deletes it at 0.
  void Release();

 protected:
  CPackageBuffer* m_pPackageBuffer;  // one reference held; null when none
  char* m_pHead;
  char* m_pTail;
  char* m_pLimit;
  int m_nRefCount;      // references on this package object
  int m_nReserve;       // room kept in front of the head by AllocateMax
  int m_nHeaderLength;  // set by ValidPackage
  bool m_bBound;        // the view is on outside bytes, not on m_pPackageBuffer
};

}  // namespace tavir_wux
