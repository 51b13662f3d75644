// Framework-internal. The handshake that the TLS client and server run on a freshly
// connected or accepted socket, on the thread that connects or accepts (a reactor thread,
// which it blocks). The whole handshake is bounded by one time-out, so a peer that trickles
// bytes cannot hold the thread longer than that. Owns nothing between calls.
#pragma once

#include <openssl/types.h>

namespace tavir_wux {

class CSslChannel;

// The texts one side of the handshake uses.
struct SslHandshakeTexts {
  const char* timeoutError;   // last error when the time-out passes
  const char* failedError;    // last error for any other handshake failure
  const char* role;           // "Client" or "Server", in the success report
  const char* functionName;   // the reporting function, in the success report
};

class CSslHandshake {
 public:
  // Runs the handshake of ssl, already attached to the non-blocking socket and set to the
  // connecting (accept false) or accepting side, then makes the channel. When the context
  // asks to verify the peer, the peer must have presented a certificate whose subject has a
  // common name, which the channel keeps. On failure returns null with *error set to one of
  // texts' errors or the certificate texts; ssl is freed and the socket closed.
  static CSslChannel* Complete(SSL* ssl, int socket, bool accept, const SslHandshakeTexts& texts,
                               const char** error);

  // How long a whole handshake may take, in milliseconds (5000). A test seam: tests of the
  // bound set a short one instead of waiting 5 s. Any thread; read per handshake.
  static void SetTimeout(int milliseconds);
  static int GetTimeout();
};

}  // namespace tavir_wux
