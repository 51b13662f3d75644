// Internal to the framework. The byte array under one or more packages. Used by one
// thread at a time (that of the packages viewing it); nothing here locks. Owns its array
// when created with owns set; deleted through Release when the last viewer lets go.
#pragma once

namespace tavir_wux {

class CPackageBuffer {
 public:
  // Takes the array of length bytes; frees it on destruction when owns is set.
  // The reference count starts at 1, held by the creator.
  CPackageBuffer(char* data, int length, bool owns);
  virtual ~CPackageBuffer();
  CPackageBuffer(const CPackageBuffer&) = delete;
  CPackageBuffer& operator=(const CPackageBuffer&) = delete;

  char* Data() const { return m_pData; }
  int GetLength() const { return m_nLength; }
  int GetRefCount() const { return m_nRefCount; }

  void AddRef() { ++m_nRefCount; }
  // Drops one reference; deletes the buffer when none is left. Returns the count left.
  int Release();

 private:
  char* m_pData;    // owned when m_bOwns; freed in the destructor only
  int m_nLength;    // bytes in the array: payload room plus reserve
  int m_nRefCount;  // packages viewing this buffer
  bool m_bOwns;
};

}  // namespace tavir_wux
