// Framework-internal. A TLS connection over a connected TCP socket, used as a stream
// channel. Made by the TLS client or server once the handshake is done, then used on its
// session's reactor thread only. Owns its TLS connection (which holds its own reference to
// the TLS context), the peer's common name and, through the TCP channel, the socket.
#pragma once

#include <openssl/types.h>

#include "tcpnetwork/TcpChannel.h"

namespace tavir_wux {

class CSslChannel : public CTcpChannel {
 public:
  // Takes over the connection and the socket it is attached to. commonName is copied; null
  // when the peer was not verified.
  CSslChannel(SSL* ssl, const char* commonName, int socket);
  // Frees the connection without a closure alert, then closes the socket.
  ~CSslChannel() override;

  const char* GetCommonName() override { return m_pCommonName; }

  // Decrypted bytes of a record already taken off the socket wait inside the connection
  // when a read asked for fewer: the socket will not report them readable.
  bool HasPendingInput() override;
  bool KeepsInput() const override { return true; }

 protected:
  // Bytes transferred, 0 when the connection wants the socket first (either direction),
  // -1 on failure or closure (the peer's orderly TLS closure included).
  int ReadImp(int size, char* buffer) override;
  // The whole length or nothing: partial writes are not enabled.
  int WriteImp(int length, const char* data) override;

 private:
  SSL* m_pSsl;           // owned; freed in the destructor only
  char* m_pCommonName;   // owned copy, or null
};

}  // namespace tavir_wux
