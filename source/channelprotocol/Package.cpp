/*
 * Keeps a package's view over a shared buffer: ConstructAllocate and AllocateMax place head, tail
 * and limit, Push and Pop move the head across the reserve as headers are added or stripped, and
 * Attach and ReleaseBuffer manage the buffer reference.
 */
#include "channelprotocol/Package.h"

#include <cstring>

#include "channelprotocol/PackageBuffer.h"
#include "event/FatalError.h"

namespace tavir_wux {

CPackage::CPackage()
    : m_pPackageBuffer(nullptr),
      m_pHead(nullptr),
      m_pTail(nullptr),
      m_pLimit(nullptr),
      m_nRefCount(1),
      m_nReserve(0),
      m_nHeaderLength(0),
      m_bBound(false) {}

CPackage::~CPackage() { ReleaseBuffer(); }

int CPackage::GetUpperId() { return 0; }

int CPackage::ValidPackage() {
  m_nHeaderLength = 0;
  return Length();
}

int CPackage::MakePackage() { return 0; }

void CPackage::ConstructAllocate(int size, int reserve) {
  // The last test keeps size plus reserve inside int; for example size 0x7fffffff with reserve 1
  // is refused.
  if (size < 0 || reserve < 0 || size > 0x7fffffff - reserve) {
    DesignError("Invalid package size");
  }
  ReleaseBuffer();
  int length = size + reserve;
  // A zero total still allocates one byte so data is a valid pointer, and the bytes start zeroed.
  char* data = new char[length > 0 ? length : 1]();
  m_pPackageBuffer = new CPackageBuffer(data, length, true);
  m_nReserve = reserve;
  // All three pointers start at the end, so the package is empty and Push can open up to size plus
  // reserve bytes in front.
  m_pHead = m_pTail = m_pLimit = data + length;
  m_bBound = false;
}

char* CPackage::AllocateMax() {
  if (m_pPackageBuffer == nullptr) {
    return nullptr;
  }
  char* data = m_pPackageBuffer->Data();
  int length = m_pPackageBuffer->GetLength();
  // A buffer taken over by Attach may be smaller than this package's own reserve.
  int reserve = m_nReserve < length ? m_nReserve : length;
  m_pHead = data + reserve;
  m_pTail = m_pLimit = data + length;
  m_bBound = false;
  return m_pHead;
}

void CPackage::Truncate(int n) {
  if (n >= 0 && n < Length()) {
    m_pTail = m_pHead + n;
  }
}

bool CPackage::AppendData(const void* data, int len) {
  // Length zero succeeds even with null data and copies nothing.
  if (len < 0 || (data == nullptr && len > 0) || m_pLimit - m_pTail < len) {
    return false;
  }
  if (len > 0) {
    memcpy(m_pTail, data, len);
    m_pTail += len;
  }
  return true;
}

char* CPackage::Pop(int n) {
  if (n < 0 || n > Length()) {
    return nullptr;
  }
  char* old = m_pHead;
  m_pHead += n;
  return old;
}

char* CPackage::Push(int n) {
  // Room is the head's distance from the buffer start, so each layer's pushed header uses up part
  // of the space that AllocateMax or ConstructAllocate left in front.
  if (n <= 0 || m_pPackageBuffer == nullptr || m_bBound || m_pHead - m_pPackageBuffer->Data() < n) {
    return nullptr;
  }
  m_pHead -= n;
  return m_pHead;
}

void CPackage::Attach(CPackage* other) {
  // Without this return, ReleaseBuffer would drop the very buffer about to be shared.
  if (other == this) {
    return;
  }
  ReleaseBuffer();
  if (other == nullptr) {
    return;
  }
  m_pPackageBuffer = other->m_pPackageBuffer;
  // Each sharing package takes its own reference, so either one may release without affecting the
  // other.
  if (m_pPackageBuffer != nullptr) {
    m_pPackageBuffer->AddRef();
  }
  m_pHead = other->m_pHead;
  m_pTail = other->m_pTail;
  m_pLimit = other->m_pLimit;
  m_bBound = other->m_bBound;
}

void CPackage::ReleaseBuffer() {
  if (m_pPackageBuffer != nullptr) {
    m_pPackageBuffer->Release();
    m_pPackageBuffer = nullptr;
  }
  m_pHead = m_pTail = m_pLimit = nullptr;
  m_bBound = false;
}

void CPackage::BindData(char* data, int len) {
  if (len < 0 || (data == nullptr && len > 0)) {
    DesignError("Invalid package data");
  }
  m_pHead = data;
  m_pTail = m_pLimit = data + len;
  m_bBound = true;
}

void CPackage::Release() {
  // The count starts at 1, so one Release deletes a package that nothing else retained.
  if (--m_nRefCount <= 0) {
    delete this;
  }
}

}  // namespace tavir_wux
