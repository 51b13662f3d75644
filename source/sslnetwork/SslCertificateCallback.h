// Framework-internal. The certificate provider of the TLS network factory: whether to verify
// the peer and which files to load. Owned by the factory; read under the factory's lock.
#pragma once

namespace tavir_wux {

class CSslCertificateCallback {
 public:
  CSslCertificateCallback() = default;
  virtual ~CSslCertificateCallback() = default;
  CSslCertificateCallback(const CSslCertificateCallback&) = delete;
  CSslCertificateCallback& operator=(const CSslCertificateCallback&) = delete;

  virtual bool IsVerifyPeer() = 0;
  virtual const char* GetCertificateFile() = 0;
  virtual const char* GetPrivateKeyFile() = 0;
  virtual const char* GetCAFile() = 0;
  virtual const char* GetPassword() = 0;
};

}  // namespace tavir_wux
