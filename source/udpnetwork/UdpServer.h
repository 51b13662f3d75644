// Framework-internal. The "udp" receiver: binds any-address:P at construction (or stops
// the process) and hands out one channel on that socket, sending to host:P+1. Used on
// the thread that made it. Owns its own parsed copy of the service name; the socket
// belongs to the channel once handed out (an unhanded socket is closed with the server).
#pragma once

#include "network/ServerBase.h"

namespace tavir_wux {

class CServiceName;

class CUdpServer : public CServerBase {
 public:
  explicit CUdpServer(CServiceName* name);
  ~CUdpServer() override;

  // The one channel on the first call, null afterwards.
  CChannel* Accept() override;
  // Nothing to watch for connections: -1.
  int GetId() override { return -1; }

 private:
  int m_nSocket;              // owned until handed out
  CServiceName* m_pOwnName;   // owned; deleted in the destructor only
  bool m_bHandedOut;
};

}  // namespace tavir_wux
