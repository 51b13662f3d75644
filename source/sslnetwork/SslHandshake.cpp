#include "sslnetwork/SslHandshake.h"

#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <cstdint>

#include "event/EventMonitor.h"
#include "platform/Clock.h"
#include "platform/Socket.h"
#include "sslnetwork/SslChannel.h"

namespace tavir_wux {

namespace {

const char kNoPeerCertificate[] = "Get perr certificate error";
const char kNoCommonName[] = "Get certificate common name error";

std::atomic<int> g_nHandshakeTimeoutMs{5000};

enum EHandshakeEnd { HANDSHAKE_DONE, HANDSHAKE_FAILED, HANDSHAKE_TIMED_OUT };

EHandshakeEnd RunHandshake(SSL* ssl, int socket, bool accept) {
  uint64_t deadline = platform::MonotonicMillis() + static_cast<uint64_t>(CSslHandshake::GetTimeout());
  for (;;) {
    // SSL_get_error reads this thread's error queue; a stale entry would read as failure.
    ERR_clear_error();
    int result = accept ? SSL_accept(ssl) : SSL_connect(ssl);
    if (result > 0) return HANDSHAKE_DONE;
    int kind;
    switch (SSL_get_error(ssl, result)) {
      case SSL_ERROR_WANT_READ:
        kind = platform::kSocketReadable;
        break;
      case SSL_ERROR_WANT_WRITE:
        kind = platform::kSocketWritable;
        break;
      default:
        return HANDSHAKE_FAILED;
    }
    // One deadline for the whole handshake, not one per wait: each wait gets what is left.
    uint64_t now = platform::MonotonicMillis();
    if (now >= deadline) return HANDSHAKE_TIMED_OUT;
    if (platform::WaitSocket(socket, kind, static_cast<int>(deadline - now)) == 0) return HANDSHAKE_TIMED_OUT;
    // Readiness, and also a failed wait, lead to the next step of the handshake, which
    // tells a broken socket by itself.
  }
}

// The peer's subject common name into name (NUL-terminated); null when no certificate was
// presented, else the text of the failure or null on success.
const char* TakeCommonName(SSL* ssl, char* name, int size) {
  X509* peer = SSL_get1_peer_certificate(ssl);
  if (peer == nullptr) return kNoPeerCertificate;
  int length = X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, name, size);
  X509_free(peer);
  return length < 0 ? kNoCommonName : nullptr;
}

}  // namespace

CSslChannel* CSslHandshake::Complete(SSL* ssl, int socket, bool accept, const SslHandshakeTexts& texts,
                                     const char** error) {
  const char* failure = nullptr;
  char commonName[200];
  bool keepName = false;
  switch (RunHandshake(ssl, socket, accept)) {
    case HANDSHAKE_FAILED:
      failure = texts.failedError;
      break;
    case HANDSHAKE_TIMED_OUT:
      failure = texts.timeoutError;
      break;
    case HANDSHAKE_DONE:
      CEventMonitor::ReportEvent(LOG_INFO, "sslnetwork", "%s SSL %s Version[%s]", texts.functionName, texts.role,
                                 SSL_get_version(ssl));
      if (SSL_CTX_get_verify_mode(SSL_get_SSL_CTX(ssl)) != SSL_VERIFY_NONE) {
        failure = TakeCommonName(ssl, commonName, sizeof commonName);
        keepName = failure == nullptr;
      }
      break;
  }
  if (failure != nullptr) {
    *error = failure;
    platform::CloseSocket(socket);
    SSL_free(ssl);
    return nullptr;
  }
  *error = nullptr;
  return new CSslChannel(ssl, keepName ? commonName : nullptr, socket);
}

void CSslHandshake::SetTimeout(int milliseconds) { g_nHandshakeTimeoutMs.store(milliseconds); }

int CSslHandshake::GetTimeout() { return g_nHandshakeTimeoutMs.load(); }

}  // namespace tavir_wux
