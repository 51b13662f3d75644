#include "sslnetwork/SslChannel.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cstdlib>
#include <cstring>

namespace tavir_wux {

namespace {

// Results of SSL_read and SSL_write in the channel's terms.
int ChannelResult(SSL* ssl, int result) {
  if (result > 0) return result;
  switch (SSL_get_error(ssl, result)) {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
      return 0;
    default:
      return -1;
  }
}

}  // namespace

CSslChannel::CSslChannel(SSL* ssl, const char* commonName, int socket)
    : CTcpChannel(socket), m_pSsl(ssl), m_pCommonName(commonName != nullptr ? strdup(commonName) : nullptr) {
  // The channel protocol retries a write that would block from its send cache, which may
  // have moved; the bytes are the same.
  SSL_set_mode(m_pSsl, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
}

CSslChannel::~CSslChannel() {
  SSL_free(m_pSsl);
  free(m_pCommonName);
  Disconnect();
}

bool CSslChannel::HasPendingInput() { return SSL_pending(m_pSsl) > 0; }

int CSslChannel::ReadImp(int size, char* buffer) {
  if (size <= 0) return 0;
  // SSL_get_error reads this thread's error queue: an entry left by another connection
  // would turn a would-block into a failure.
  ERR_clear_error();
  return ChannelResult(m_pSsl, SSL_read(m_pSsl, buffer, size));
}

int CSslChannel::WriteImp(int length, const char* data) {
  if (length <= 0) return 0;
  ERR_clear_error();
  return ChannelResult(m_pSsl, SSL_write(m_pSsl, data, length));
}

}  // namespace tavir_wux
