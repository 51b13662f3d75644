/*
 * Frames XMP packages over a package view inherited from CPackage. On receive, ValidPackage checks
 * the first package in the view, points m_pHeader and m_pExtension into the viewed bytes and cuts
 * the view to that one package. On send, EncodeHeader and EncodeExtHeader lay out the header and
 * extension, and MakePackage later fills in their length fields from the view. Both pointers
 * borrow the view's bytes, so ClearHeader must run before the same object frames other bytes.
 */
#include "xmpprotocol/XMPPackage.h"

#include <cstring>

#include "event/FatalError.h"

namespace tavir_wux {

CXMPPackage::CXMPPackage() : m_pHeader(nullptr), m_pExtension(nullptr) {}

CXMPPackage::~CXMPPackage() = default;

// Returns -1 until ValidPackage or EncodeHeader has set a header.
int CXMPPackage::GetUpperId() { return m_pHeader != nullptr ? m_pHeader[0] : -1; }

int CXMPPackage::ValidPackage() {
  // Both pointers are reset first, so a failed decode never leaves pointers into an earlier
  // package.
  m_pHeader = nullptr;
  m_pExtension = nullptr;
  int length = Length();
  if (length < XMP_HEADER_LENGTH) return -1;
  uint8_t* header = reinterpret_cast<uint8_t*>(m_pHead);
  m_pHeader = header;
  // Example: header bytes 03 06 00 10 give content 16, extension 6 and a total of 4 + 6 + 16 = 26.
  int contentLength = (header[2] << 8) | header[3];
  if (contentLength > XMP_MAX_CONTENT_LENGTH) return -2;
  int extLength = header[1];
  // An extension is at least its tag and length bytes, so 1 cannot be a valid length.
  if (extLength >= 128 || extLength == 1) return -3;
  if (extLength != 0) m_pExtension = header + XMP_HEADER_LENGTH;
  int total = XMP_HEADER_LENGTH + extLength + contentLength;
  if (length < total) return -1;
  m_nHeaderLength = XMP_HEADER_LENGTH + extLength;
  m_pTail = m_pHead + total;  // the package never takes bytes of the next one
  return total;
}

int CXMPPackage::MakePackage() {
  int contentLength;
  // A zero tag counts as no extension. Example: tag 5 with 4 data bytes writes 6 as the extension
  // length, and the content is whatever follows the 4 + 6 bytes.
  if (m_pExtension != nullptr && m_pExtension[0] != 0) {
    int dataLength = m_pExtension[1];
    m_pHeader[1] = static_cast<uint8_t>(dataLength + 2);
    contentLength = Length() - dataLength - 6;
  } else {
    m_pHeader[1] = 0;
    contentLength = Length() - XMP_HEADER_LENGTH;
  }
  m_pHeader[2] = static_cast<uint8_t>(contentLength >> 8);
  m_pHeader[3] = static_cast<uint8_t>(contentLength);
  return 0;
}

uint8_t* CXMPPackage::EncodeHeader(char* position) {
  if (position == nullptr) EmergencyExit("[uxw_frame] Error: EncodeHeader, pBuf is NULL !");
  m_pHeader = reinterpret_cast<uint8_t*>(position);
  memset(m_pHeader, 0, XMP_HEADER_LENGTH);
  return m_pHeader;
}

void CXMPPackage::EncodeExtHeader(uint8_t tag, const void* data, uint8_t length) {
  // Push grows the view at the front, so the extension lands before anything already viewed.
  char* room = Push(length + 2);
  if (room == nullptr) EmergencyExit("[uxw_frame] Error: EncodeHeader, pBuf is NULL !");
  m_pExtension = reinterpret_cast<uint8_t*>(room);
  m_pExtension[0] = tag;
  m_pExtension[1] = length;
  if (length != 0) memcpy(m_pExtension + 2, data, length);
}

void CXMPPackage::ClearHeader() {
  m_pHeader = nullptr;
  m_pExtension = nullptr;
}

}  // namespace tavir_wux
