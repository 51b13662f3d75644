// Internal to the framework. The package of the XMP framing layer: a 4-byte header (type,
// extension length, 16-bit big-endian content length), an optional extension (tag, data
// length, data) and the content. Used by one thread at a time, like every package.
#pragma once

#include <cstdint>

#include "channelprotocol/Package.h"

namespace tavir_wux {

constexpr int XMP_HEADER_LENGTH = 4;
constexpr int XMP_MAX_CONTENT_LENGTH = 4096;
constexpr uint8_t XMP_TAG_KEEPALIVE = 5;
constexpr uint8_t XMP_TAG_HEARTBEAT_TIMEOUT = 7;

class CXMPPackage : public CPackage {
 public:
  CXMPPackage();
  ~CXMPPackage() override;

  // The type byte: the protocol id of the upper layer that receives the content.
  int GetUpperId() override;
  // Decodes the first package of the view: its whole length (the view is cut to exactly
  // that package), -1 when more bytes are needed, -2 for content over 4096 bytes, -3 for
  // an extension length of 1 or above 127.
  int ValidPackage() override;
  // Writes the extension length and the content length from the view; 0.
  int MakePackage() override;

  // Makes the four bytes at position the header, all 0; returns them. A null position
  // (no header room) stops the process.
  uint8_t* EncodeHeader(char* position);
  // Pushes an extension of tag and length data bytes in front of the head. No room stops
  // the process.
  void EncodeExtHeader(uint8_t tag, const void* data, uint8_t length);
  // Forgets header and extension (before the package frames other bytes).
  void ClearHeader();

  uint8_t* GetHeader() const { return m_pHeader; }
  // The extension's tag byte, null when the package has none.
  uint8_t* GetExtension() const { return m_pExtension; }

 private:
  uint8_t* m_pHeader;     // into the viewed bytes; not owned
  uint8_t* m_pExtension;  // into the viewed bytes; not owned; null without extension
};

}  // namespace tavir_wux
