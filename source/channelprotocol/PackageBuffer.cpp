/*
 * Lifetime of a shared byte array: Release deletes the buffer once the count reaches zero, and the
 * destructor frees the array only when owned.
 */
#include "channelprotocol/PackageBuffer.h"

namespace tavir_wux {

CPackageBuffer::CPackageBuffer(char* data, int length, bool owns)
    : m_pData(data), m_nLength(length), m_nRefCount(1), m_bOwns(owns) {}

CPackageBuffer::~CPackageBuffer() {
  if (m_bOwns) {
    delete[] m_pData;
  }
}

int CPackageBuffer::Release() {
  int left = --m_nRefCount;
  if (left <= 0) {
    delete this;
  }
  // The count comes from the local, because after delete this no member may be read.
  return left;
}

}  // namespace tavir_wux
