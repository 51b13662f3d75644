// Framework-internal. The socket BIO under every TLS connection of the framework: OpenSSL's
// own socket BIO writes with write(), which raises SIGPIPE on a broken connection in any
// thread that has not blocked it (an application thread may end up writing); this one sends
// with MSG_NOSIGNAL. Any thread; a BIO belongs to the TLS connection it is attached to and
// never closes its socket.
#pragma once

#include <openssl/types.h>

namespace tavir_wux {

class CSslSocketBio {
 public:
  // A new BIO over the socket (the caller owns it, normally by SSL_set_bio), or null when
  // it cannot be allocated.
  static BIO* Create(int socket);

  // Attaches a new BIO over the socket to the connection as its read and write side.
  // False when the BIO cannot be allocated.
  static bool Attach(SSL* ssl, int socket);
};

}  // namespace tavir_wux
