// Framework-internal. Opens one outgoing TCP connection for a service name and waits at
// most the connect time-out (5 s) for it; made for one connect on the connecting thread
// (the connect reactor's) and destroyed right after. Keeps no socket: a failed connect
// closes it, a successful one hands it to the channel made by CreateChannel.
#pragma once

#include "network/ClientBase.h"

namespace tavir_wux {

class CTcpClient : public CClientBase {
 public:
  CTcpClient();
  ~CTcpClient() override;

  // IPv6 form when the service name is flagged so, else the plain form (numeric IPv4
  // host only). A channel, or null with the last error set; a host name that cannot be
  // resolved is a failed connect. Port 0 stops the process ("Invalid port").
  CChannel* Connect(CServiceName* name) override;

  // Turns a connected socket into a channel and takes it over; called through this slot
  // by Connect so that derived connectors (TLS) add their handshake.
  virtual CChannel* CreateChannel(int socket);

  // How long a connect waits for the peer, in milliseconds (5000). A test seam: tests of
  // the time-out set a short wait instead of sleeping 5 s. Any thread; read per connect.
  static void SetConnectTimeout(int milliseconds);
  static int GetConnectTimeout();

 protected:
  CChannel* ConnectV4(CServiceName* name);
  CChannel* ConnectV6(CServiceName* name);

 private:
  // Waits for the started connect of socket and turns it into a channel, or closes the
  // socket and returns null with the last error set.
  CChannel* FinishConnect(int socket, bool connected);

  char m_ErrorText[512];  // holds a formatted last error
};

}  // namespace tavir_wux
