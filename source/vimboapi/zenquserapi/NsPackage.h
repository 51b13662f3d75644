// Internal to the user API engine. CNsPackage: one package of the name-server exchange,
// which travels on the connection without any other framing: a request (magic 0x1FFF0000
// and three texts: product, client, kind) or a response (magic 0x2FFF0000, the front text
// and the symbol); every number is 32-bit big-endian and every text has its length, which
// counts its NUL, in front of it. Used by one thread at a time, like every package.
#pragma once

#include <cstdint>

#include "channelprotocol/Package.h"

namespace tavir_wux {

constexpr uint32_t NS_REQUEST_MAGIC = 0x1FFF0000;
constexpr uint32_t NS_RESPONSE_MAGIC = 0x2FFF0000;

class CNsPackage : public CPackage {
 public:
  // No package is longer than the session's receive buffer.
  static constexpr int kMaxLength = 4096;
  // The longest front text a response may carry.
  static constexpr uint32_t kMaxFrontText = 4088;

  // The framing check of received bytes: the package's length when a whole one is at the
  // head (the view is then cut to it), -1 when more bytes are needed, -2 when malformed.
  // A package that could not fit the receive buffer is malformed: it would never come
  // whole.
  int ValidPackage() override;

  // The magic of a whole package.
  uint32_t GetMagic() const;
};

// The 32-bit big-endian number at bytes.
uint32_t ReadNsNumber(const char* bytes);

}  // namespace tavir_wux
