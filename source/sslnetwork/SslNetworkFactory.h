// Framework-internal. The process-wide network factory for the channel name "ssl": makes
// TLS clients and servers and owns the one TLS context of the process and the certificate
// provider. Created and registered by the ordered start-up (GetInstance, then
// CNetworkFactory::Register) and destroyed at unload (DestroyInstance).
//
// Any thread: the application's thread registers certificate files while reactor threads
// of several engines connect. One lock guards the context and the provider; a context that
// may be in use is never changed, it is replaced, and clients, servers and connections
// keep their own references to the one they started with.
#pragma once

#include <openssl/types.h>

#include "event/Mutex.h"
#include "network/NetworkFactory.h"

namespace tavir_wux {

class CSslCertificateCallback;

class CSslNetworkFactory : public CNetworkFactory {
 public:
  // Initialises the TLS library; no context and no provider yet.
  CSslNetworkFactory();
  // Releases the factory's reference to the context (connections keep theirs) and the
  // provider.
  ~CSslNetworkFactory() override;

  // A new CSslServer for "ssl" on the context (made for the server side when there is none
  // yet); other names go along the chain.
  CServerBase* CreateServer(CServiceName* name) override;
  // A new CSslClient for "ssl" on the context (made for the client side when there is none
  // yet), bound to the name's host; other names go along the chain.
  CClientBase* CreateClient(CServiceName* name) override;

  // Makes a provider of the flag and copies of the texts the factory's, in place of any
  // earlier one, whatever the result. With a context: replaces it by a new one of the same
  // side loaded with these files, for later handshakes (open connections keep theirs), and
  // returns the load result. Without: loads them into a temporary context only to check
  // them. 0, or -1 to -4 as LoadCertificates.
  int SetCertificate(bool verifyPeer, const char* certificateFile, const char* privateKeyFile, const char* caFile,
                     const char* password);

  // The TLS library's password callback; userData is the factory. Copies at most size - 1
  // characters of the provider's password (the empty text without one) and returns the
  // length copied.
  static int PasswordCallback(char* buffer, int size, int rwflag, void* userData);

  // The current context, null before the first client or server. Only for comparison: the
  // caller gets no reference.
  SSL_CTX* PeekContext();

  // The process-wide instance, created by the first call.
  static CSslNetworkFactory* GetInstance();
  // Destroys the instance (a later GetInstance makes a new one).
  static void DestroyInstance();

 private:
  enum EContextSide { CONTEXT_NONE, CONTEXT_CLIENT, CONTEXT_SERVER };

  // Under m_Lock: the context, made for side when there is none, with a reference for the
  // caller.
  SSL_CTX* AcquireContext(EContextSide side);
  // Under m_Lock: a new context for side loaded from the provider; *loadResult gets the
  // result of the load. Null when the TLS library cannot make one.
  SSL_CTX* NewContext(EContextSide side, int* loadResult);
  // Under m_Lock: loads the provider's files into context. 0 without a provider or on
  // success; -1 CA file, -2 certificate file, -3 private key, -4 key does not match, each
  // reported; the steps stop at the first failure.
  int LoadCertificates(SSL_CTX* context);

  CMutex m_Lock;                         // guards the three fields below
  SSL_CTX* m_pContext;                   // one reference owned; replaced, never changed while shared
  EContextSide m_nContextSide;           // the side m_pContext was made for
  CSslCertificateCallback* m_pProvider;  // owned; replaced by SetCertificate
};

}  // namespace tavir_wux
