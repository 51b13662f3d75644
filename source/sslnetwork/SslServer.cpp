/*
 * Accepts TLS connections on a TCP listener. It makes each accepted socket non-blocking, attaches
 * it to a new connection set to the server side, and hands it to CSslHandshake::Complete. On every
 * failure path the socket is closed and the last error is set.
 */
#include "sslnetwork/SslServer.h"

#include <openssl/ssl.h>

#include "event/FatalError.h"
#include "platform/Socket.h"
#include "sslnetwork/SslChannel.h"
#include "sslnetwork/SslHandshake.h"
#include "sslnetwork/SslSocketBio.h"

namespace tavir_wux {

namespace {

const char kFailedText[] = "client SSL_new error";

const SslHandshakeTexts kServerTexts = {
    "Can not accpet SSL client due to timeout",
    kFailedText,
    "Server",
    "tavir_wux::CSslServer::CreateChannel",
};

}  // namespace

CSslServer::CSslServer(CServiceName* name, SSL_CTX* context) : CTcpServer(name), m_pContext(context) {
  if (!platform::SetNonBlocking(GetId())) {
    RuntimeError("Can not set FIONBIO for socket");
  }
  // The factory frees its own reference right after construction, so this one keeps the context
  // alive.
  SSL_CTX_up_ref(m_pContext);
}

CSslServer::~CSslServer() { SSL_CTX_free(m_pContext); }

CChannel* CSslServer::CreateChannel(int socket) {
  // The handshake waits on the socket with its own deadline, so a blocking socket could stall
  // beyond the time-out.
  if (!platform::SetNonBlocking(socket)) {
    RuntimeError("Can not set FIONBIO\n");
  }
  SSL* ssl = SSL_new(m_pContext);
  if (ssl == nullptr) {
    m_pLastError = kFailedText;
    platform::CloseSocket(socket);
    return nullptr;
  }
  // The one context of the process may have been made for the client side first.
  if (SSL_set_ssl_method(ssl, TLS_server_method()) != 1 || !CSslSocketBio::Attach(ssl, socket)) {
    m_pLastError = kFailedText;
    // The socket BIO never closes its socket, so each failure path closes it here.
    platform::CloseSocket(socket);
    SSL_free(ssl);
    return nullptr;
  }
  SSL_set_accept_state(ssl);
  const char* error = nullptr;
  CSslChannel* channel = CSslHandshake::Complete(ssl, socket, true, kServerTexts, &error);
  m_pLastError = error;
  return channel;
}

}  // namespace tavir_wux
