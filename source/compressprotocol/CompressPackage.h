// Internal to the framework. The package of the compression layer: a 2-byte header (the
// upper layer's protocol id, the compression method) in front of the body, which takes
// the rest of the view. Used by one thread at a time, like every package.
#pragma once

#include <cstdint>

#include "channelprotocol/Package.h"

namespace tavir_wux {

constexpr int COMPRESS_HEADER_LENGTH = 2;
constexpr uint8_t COMPRESS_METHOD_NONE = 0;
constexpr uint8_t COMPRESS_METHOD_ZERO_RUN_E0 = 3;
constexpr uint8_t COMPRESS_METHOD_ZERO_RUN_FF = 6;

class CCompressPackage : public CPackage {
 public:
  CCompressPackage();
  ~CCompressPackage() override;

  // The upper-id byte.
  int GetUpperId() override;
  // -1 below two bytes; otherwise the header is the first two bytes and the package is
  // the whole view.
  int ValidPackage() override;

  // Pushes the two header bytes in front of the head and writes them. No room stops the
  // process.
  void EncodeHeader(uint8_t upperId, uint8_t method);

  uint8_t GetMethod() const { return m_pHeader != nullptr ? m_pHeader[1] : 0; }

 private:
  uint8_t* m_pHeader;  // into the viewed bytes; not owned
};

}  // namespace tavir_wux
