/*
 * The compression layer's package keeps a pointer to its two header bytes at the head of the view.
 * On receipt, ValidPackage sets it; on send, EncodeHeader sets it after pushing room in front.
 */
#include "compressprotocol/CompressPackage.h"

#include "event/FatalError.h"

namespace tavir_wux {

CCompressPackage::CCompressPackage() : m_pHeader(nullptr) {}

CCompressPackage::~CCompressPackage() = default;

// -1 means no header was located, because ValidPackage clears the pointer before it checks the
// length.
int CCompressPackage::GetUpperId() { return m_pHeader != nullptr ? m_pHeader[0] : -1; }

int CCompressPackage::ValidPackage() {
  m_pHeader = nullptr;
  if (Length() < COMPRESS_HEADER_LENGTH) return -1;
  m_pHeader = reinterpret_cast<uint8_t*>(m_pHead);
  m_nHeaderLength = COMPRESS_HEADER_LENGTH;
  return Length();
}

void CCompressPackage::EncodeHeader(uint8_t upperId, uint8_t method) {
  char* room = Push(COMPRESS_HEADER_LENGTH);
  if (room == nullptr) EmergencyExit("[uxw_frame] Error: EncodeHeader, pBuf is NULL !");
  m_pHeader = reinterpret_cast<uint8_t*>(room);
  m_pHeader[0] = upperId;
  m_pHeader[1] = method;
}

}  // namespace tavir_wux
