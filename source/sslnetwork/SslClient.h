// Framework-internal. Opens one TLS connection: the TCP connect of CTcpClient, then the TLS
// client handshake on the connected socket. Made by the TLS network factory for one connect
// on the connecting (reactor) thread and destroyed right after. Holds a reference to the
// factory's TLS context for its own life, so a context the factory replaces meanwhile
// stays valid; keeps no socket.
#pragma once

#include <openssl/types.h>

#include <string>

#include "tcpnetwork/TcpClient.h"

namespace tavir_wux {

class CSslClient : public CTcpClient {
 public:
  // host is the front's host as located (a numeric address or a name); the server's
  // certificate must name it.
  CSslClient(SSL_CTX* context, const char* host);
  ~CSslClient() override;

  // Runs the client handshake on a connected non-blocking socket and takes the socket over:
  // a channel, or null with the last error set and the socket closed. The server's chain
  // is always verified (against the registered CA file, else the default trust store) and
  // its certificate must name the host.
  CChannel* CreateChannel(int socket) override;

  // The context this client connects on.
  SSL_CTX* GetContext() const { return m_pContext; }

 private:
  SSL_CTX* m_pContext;  // one reference owned; released in the destructor
  std::string m_Host;
};

}  // namespace tavir_wux
