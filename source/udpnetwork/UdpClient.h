// Framework-internal. The "udp" connector: binds any-address:P+1 and returns a channel
// sending to host:P at once (no handshake). Made for one connect on the connecting thread;
// the socket belongs to the channel it returns.
#pragma once

#include "network/ClientBase.h"

namespace tavir_wux {

class CUdpClient : public CClientBase {
 public:
  CUdpClient() = default;
  ~CUdpClient() override = default;

  // A bind that fails stops the process ("udp bind fail").
  CChannel* Connect(CServiceName* name) override;
};

}  // namespace tavir_wux
