// Framework-internal. A certificate provider holding fixed answers: the flag and its own
// copies of the four texts, taken when it is built. Immutable afterwards, so any thread
// may read it while its owner (the TLS network factory) keeps it.
#pragma once

#include <string>

#include "sslnetwork/SslCertificateCallback.h"

namespace tavir_wux {

class CStaticSslCertificateCallback : public CSslCertificateCallback {
 public:
  // A null text is kept as the empty text.
  CStaticSslCertificateCallback(bool verifyPeer, const char* certificateFile, const char* privateKeyFile,
                                const char* caFile, const char* password);
  ~CStaticSslCertificateCallback() override;

  bool IsVerifyPeer() override { return m_bVerifyPeer; }
  const char* GetCertificateFile() override { return m_CertificateFile.c_str(); }
  const char* GetPrivateKeyFile() override { return m_PrivateKeyFile.c_str(); }
  const char* GetCAFile() override { return m_CAFile.c_str(); }
  const char* GetPassword() override { return m_Password.c_str(); }

 private:
  bool m_bVerifyPeer;
  std::string m_CertificateFile;
  std::string m_PrivateKeyFile;
  std::string m_CAFile;
  std::string m_Password;
};

}  // namespace tavir_wux
