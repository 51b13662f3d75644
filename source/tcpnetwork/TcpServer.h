// Framework-internal. A TCP listener on the service name's host and port, opened at
// construction (a socket that cannot be opened, bound or listened on stops the process).
// Used on the thread that made it. Owns its listening socket until destruction; accepted
// sockets belong to the channels made from them. The TLS listener derives from it.
#pragma once

#include "network/ServerBase.h"

namespace tavir_wux {

class CTcpServer : public CServerBase {
 public:
  // For port 0 the port the system chose is written into the service name before this
  // returns. The service name is read only here.
  explicit CTcpServer(CServiceName* name);
  ~CTcpServer() override;

  // A channel for one waiting connection; null at once when none waits or accept fails.
  CChannel* Accept() override;
  // The listening socket.
  int GetId() override { return m_nSocket; }

  // Turns an accepted socket into a channel and takes it over; called through this slot.
  virtual CChannel* CreateChannel(int socket);

 protected:
  void ListenV4(CServiceName* name);
  void ListenV6(CServiceName* name);

 private:
  int m_nSocket;  // owned; closed in the destructor only
};

}  // namespace tavir_wux
