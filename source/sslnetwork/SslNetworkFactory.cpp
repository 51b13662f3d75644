#include "sslnetwork/SslNetworkFactory.h"

#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>

#include "event/EventMonitor.h"
#include "network/ServiceName.h"
#include "platform/ThreadRandom.h"
#include "sslnetwork/SslClient.h"
#include "sslnetwork/SslServer.h"
#include "sslnetwork/StaticSslCertificateCallback.h"

namespace tavir_wux {

namespace {

const char kChannelName[] = "ssl";

std::mutex g_InstanceLock;                  // guards g_pInstance
CSslNetworkFactory* g_pInstance = nullptr;  // owned; deleted in DestroyInstance only

// Adds seed material to the TLS library's generator from the calling thread's own
// generator, seeded with the time (the library seeds itself from the system as well).
void SeedRandom() {
  platform::ThreadRandomSeed(static_cast<uint32_t>(time(nullptr)));
  int32_t material[100];
  for (int32_t& value : material) value = platform::ThreadRandomNext();
  RAND_seed(material, sizeof material);
}

bool IsKeyMismatch(unsigned long error) {
  return ERR_GET_LIB(error) == ERR_LIB_X509 &&
         (ERR_GET_REASON(error) == X509_R_KEY_VALUES_MISMATCH || ERR_GET_REASON(error) == X509_R_KEY_TYPE_MISMATCH);
}

}  // namespace

CSslNetworkFactory::CSslNetworkFactory()
    : m_pContext(nullptr), m_nContextSide(CONTEXT_NONE), m_pProvider(nullptr) {
  OPENSSL_init_ssl(0, nullptr);  // the result is not looked at: a failure shows at the first context
}

CSslNetworkFactory::~CSslNetworkFactory() {
  SSL_CTX_free(m_pContext);
  delete m_pProvider;
}

CServerBase* CSslNetworkFactory::CreateServer(CServiceName* name) {
  if (strcmp(name->GetChannel(), kChannelName) != 0) return CNetworkFactory::CreateServer(name);
  SSL_CTX* context;
  {
    CLockGuard guard(&m_Lock);
    context = AcquireContext(CONTEXT_SERVER);
  }
  if (context == nullptr) return nullptr;
  CSslServer* server = new CSslServer(name, context);
  SSL_CTX_free(context);  // the server holds its own reference
  return server;
}

CClientBase* CSslNetworkFactory::CreateClient(CServiceName* name) {
  if (strcmp(name->GetChannel(), kChannelName) != 0) return CNetworkFactory::CreateClient(name);
  SSL_CTX* context;
  {
    CLockGuard guard(&m_Lock);
    context = AcquireContext(CONTEXT_CLIENT);
  }
  if (context == nullptr) return nullptr;
  CSslClient* client = new CSslClient(context, name->GetHost());
  SSL_CTX_free(context);  // the client holds its own reference
  return client;
}

int CSslNetworkFactory::SetCertificate(bool verifyPeer, const char* certificateFile, const char* privateKeyFile,
                                       const char* caFile, const char* password) {
  CLockGuard guard(&m_Lock);
  delete m_pProvider;
  m_pProvider = new CStaticSslCertificateCallback(verifyPeer, certificateFile, privateKeyFile, caFile, password);
  if (m_pContext != nullptr) {
    // Connections may be handshaking on the live context on other threads, so the files go
    // into a fresh one that later handshakes take up.
    int result = -1;
    SSL_CTX* fresh = NewContext(m_nContextSide, &result);
    if (fresh == nullptr) return -1;  // the library cannot make a context: keep the live one
    SSL_CTX_free(m_pContext);
    m_pContext = fresh;
    return result;
  }
  // No context yet: only check the files; the first real context loads them again.
  SSL_CTX* probe = SSL_CTX_new(TLS_client_method());
  if (probe == nullptr) return -1;
  SSL_CTX_set_default_passwd_cb(probe, PasswordCallback);
  SSL_CTX_set_default_passwd_cb_userdata(probe, this);
  int result = LoadCertificates(probe);
  SSL_CTX_free(probe);
  return result;
}

int CSslNetworkFactory::PasswordCallback(char* buffer, int size, int rwflag, void* userData) {
  (void)rwflag;
  if (buffer == nullptr || size <= 0) return 0;
  CSslNetworkFactory* factory = static_cast<CSslNetworkFactory*>(userData);
  // Called from LoadCertificates, on the thread that already holds the (recursive) lock.
  CLockGuard guard(&factory->m_Lock);
  if (factory->m_pProvider == nullptr) {
    buffer[0] = '\0';
  } else {
    strncpy(buffer, factory->m_pProvider->GetPassword(), static_cast<size_t>(size));
    buffer[size - 1] = '\0';
  }
  return static_cast<int>(strlen(buffer));
}

SSL_CTX* CSslNetworkFactory::PeekContext() {
  CLockGuard guard(&m_Lock);
  return m_pContext;
}

SSL_CTX* CSslNetworkFactory::AcquireContext(EContextSide side) {
  if (m_pContext == nullptr) {
    int ignored;  // a failed load has been reported; the context is used as loaded
    m_pContext = NewContext(side, &ignored);
    if (m_pContext == nullptr) return nullptr;
    m_nContextSide = side;
  }
  SSL_CTX_up_ref(m_pContext);
  return m_pContext;
}

SSL_CTX* CSslNetworkFactory::NewContext(EContextSide side, int* loadResult) {
  bool client = side != CONTEXT_SERVER;
  SSL_CTX* context = SSL_CTX_new(client ? TLS_client_method() : TLS_server_method());
  if (context == nullptr) return nullptr;
  SSL_CTX_set_default_passwd_cb(context, PasswordCallback);
  SSL_CTX_set_default_passwd_cb_userdata(context, this);
  if (client) SeedRandom();
  *loadResult = LoadCertificates(context);
  if (client) {
    // The client always verifies the server (CSslClient): without a CA file of the
    // application's, against the system's trusted certificates. A CA file that was given but
    // failed to load leaves nothing trusted.
    if (m_pProvider == nullptr || m_pProvider->GetCAFile()[0] == '\0') {
      SSL_CTX_set_default_verify_paths(context);
    }
  } else if (SSL_CTX_set_cipher_list(context, "RC4-MD5") != 1) {
    // A list that cannot be set has already dropped the TLS 1.2 ciphers: put the library's
    // default back.
    SSL_CTX_set_cipher_list(context, OSSL_default_cipher_list());
  }
  return context;
}

int CSslNetworkFactory::LoadCertificates(SSL_CTX* context) {
  if (m_pProvider == nullptr) return 0;
  if (m_pProvider->IsVerifyPeer()) SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  const char* caFile = m_pProvider->GetCAFile();
  if (SSL_CTX_load_verify_file(context, caFile) <= 0) {
    CEventMonitor::ReportEvent(LOG_CRITICAL, "wux_frame", "SSL_CTX_load_verify_locations [%s] error\n", caFile);
    return -1;
  }
  const char* certificateFile = m_pProvider->GetCertificateFile();
  if (SSL_CTX_use_certificate_file(context, certificateFile, SSL_FILETYPE_PEM) <= 0) {
    CEventMonitor::ReportEvent(LOG_CRITICAL, "wux_frame", "SSL_CTX_use_certificate_file [%s] error\n",
                               certificateFile);
    return -2;
  }
  const char* keyFile = m_pProvider->GetPrivateKeyFile();
  ERR_clear_error();
  if (SSL_CTX_use_PrivateKey_file(context, keyFile, SSL_FILETYPE_PEM) <= 0) {
    // This library already refuses a key that does not match the certificate here; that is
    // still the mismatch, not an unreadable key.
    if (!IsKeyMismatch(ERR_peek_last_error())) {
      CEventMonitor::ReportEvent(LOG_CRITICAL, "wux_frame", "SSL_CTX_use_PrivateKey_file [%s] error\n", keyFile);
      return -3;
    }
  } else if (SSL_CTX_check_private_key(context) == 1) {
    return 0;
  }
  CEventMonitor::ReportEvent(LOG_CRITICAL, "wux_frame", "SSL_CTX_check_private_key error\n");
  return -4;
}

CSslNetworkFactory* CSslNetworkFactory::GetInstance() {
  std::lock_guard<std::mutex> guard(g_InstanceLock);
  if (g_pInstance == nullptr) g_pInstance = new CSslNetworkFactory();
  return g_pInstance;
}

void CSslNetworkFactory::DestroyInstance() {
  std::lock_guard<std::mutex> guard(g_InstanceLock);
  delete g_pInstance;
  g_pInstance = nullptr;
}

}  // namespace tavir_wux
