#include "sslnetwork/SslClient.h"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "platform/Socket.h"
#include "sslnetwork/SslChannel.h"
#include "sslnetwork/SslHandshake.h"
#include "sslnetwork/SslSocketBio.h"

namespace tavir_wux {

namespace {

const char kFailedText[] = "client SSL_new error";

const SslHandshakeTexts kClientTexts = {
    "Can not connect to SSL server due to timeout",
    kFailedText,
    "Client",
    "tavir_wux::CSslClient::CreateChannel",
};

bool IsAddressText(const char* host) {
  unsigned char address[16];
  return inet_pton(AF_INET, host, address) == 1 || inet_pton(AF_INET6, host, address) == 1;
}

// The server's certificate must carry the host: as an IP address entry when the host is an
// address, else as a DNS name. An empty host could never be checked and fails.
bool RequireHost(SSL* ssl, const std::string& host) {
  if (host.empty()) return false;
  SSL_set_verify(ssl, SSL_VERIFY_PEER, nullptr);
  if (IsAddressText(host.c_str())) {
    return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
  }
  SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  return SSL_set1_host(ssl, host.c_str()) == 1;
}

}  // namespace

CSslClient::CSslClient(SSL_CTX* context, const char* host)
    : m_pContext(context), m_Host(host != nullptr ? host : "") {
  SSL_CTX_up_ref(m_pContext);
}

CSslClient::~CSslClient() { SSL_CTX_free(m_pContext); }

CChannel* CSslClient::CreateChannel(int socket) {
  SSL* ssl = SSL_new(m_pContext);
  if (ssl == nullptr) {
    m_pLastError = kFailedText;
    platform::CloseSocket(socket);
    return nullptr;
  }
  // The one context of the process may have been made for the server side first.
  if (SSL_set_ssl_method(ssl, TLS_client_method()) != 1 || !CSslSocketBio::Attach(ssl, socket) ||
      !RequireHost(ssl, m_Host)) {
    m_pLastError = kFailedText;
    platform::CloseSocket(socket);
    SSL_free(ssl);
    return nullptr;
  }
  SSL_set_connect_state(ssl);
  const char* error = nullptr;
  CSslChannel* channel = CSslHandshake::Complete(ssl, socket, false, kClientTexts, &error);
  m_pLastError = error;
  return channel;
}

}  // namespace tavir_wux
