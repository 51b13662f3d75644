// Framework-internal. A TLS listener: the TCP listener of CTcpServer, with the TLS server
// handshake run on each accepted socket. Used on the thread that made it, which each
// handshake blocks. Holds a reference to its TLS context for its own life; owns its
// listening socket through CTcpServer.
#pragma once

#include <openssl/types.h>

#include "tcpnetwork/TcpServer.h"

namespace tavir_wux {

class CSslServer : public CTcpServer {
 public:
  // Listens at once as CTcpServer does; the context is the one the handshakes run on.
  CSslServer(CServiceName* name, SSL_CTX* context);
  ~CSslServer() override;

  // Runs the server handshake on an accepted socket and takes the socket over: a channel,
  // or null with the last error set and the socket closed. A socket that cannot be made
  // non-blocking stops the process.
  CChannel* CreateChannel(int socket) override;

 private:
  SSL_CTX* m_pContext;  // one reference owned; released in the destructor
};

}  // namespace tavir_wux
