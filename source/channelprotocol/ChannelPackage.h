// Internal to the framework. The receive buffer of a channel layer: the raw bytes read
// from a channel, including an incomplete package left over from the previous read. Used
// on the reactor thread of its session only. Owns its buffer; does not own the channel.
#pragma once

#include "channelprotocol/Package.h"

namespace tavir_wux {

class CChannel;

class CChannelPackage : public CPackage {
 public:
  // A buffer of size bytes, no reserve.
  explicit CChannelPackage(int size);
  ~CChannelPackage() override;

  // Reads what the channel has and returns the channel's result: bytes read, 0 when
  // nothing is available, negative on error. A stream read keeps the unread bytes (moved
  // to the front) and appends behind them; a datagram read drops them and takes one
  // datagram into the whole buffer.
  // asked (when given) receives the number of bytes the read asked for.
  int ReadFromChannel(CChannel* channel, int* asked = nullptr);
};

}  // namespace tavir_wux
