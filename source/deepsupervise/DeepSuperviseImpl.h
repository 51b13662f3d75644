// Internal to the terminal-information component. One caller at a time (no lock). Holds
// the generated key pair of the last certificate request and the registered public key
// with which records are encrypted; prints each failure as one line on standard output.
#pragma once

#include "deepsupervise/CertificateStream.h"
#include "deepsupervise/DeepSuperviseApi.h"

namespace tavir_deep_supervise {

class CDeepSuperviseImpl : public CDeepSuperviseApi {
 public:
  CDeepSuperviseImpl();
  ~CDeepSuperviseImpl() override;
  CDeepSuperviseImpl(const CDeepSuperviseImpl&) = delete;
  CDeepSuperviseImpl& operator=(const CDeepSuperviseImpl&) = delete;

  int PrepareUserCertificate(const DS_APP_INFO* app, char* output, int outputLen, int* producedLen) override;
  int RegisterRspUserCertificate(const char* response) override;
  void UseBuiltinPublicKey(char keyFlag) override;
  int AddAdditionalKeyInfo(char* text, int bufferLen, int* producedLen, const char* status, char keyFlag) override;
  int CheckProxyUserCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen,
                                int* producedLen) override;
  int CheckSourceEncryptCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen,
                                    int* producedLen) override;
  int RegisterSourcePubKey(const DS_SOURCE_PUB_KEY* key) override;
  int GetVersionInfo(char* output, int outputLen) override;
  const char* ReservedText() override;
  int EncryptData(const char* data, int dataLen, DS_ENCRYPT_TYPE type, char* output, int outputLen,
                  int* producedLen) override;
  int EncryptLocalSysInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen, int* producedLen) override;
  int EncryptLocalSysInfo(const DS_SYSTEM_INFO_A* record, char* output, int outputLen, int* producedLen) override;
  int EncryptLocalSysInfo(const DS_SYSTEM_INFO_B* record, char* output, int outputLen, int* producedLen) override;
  int EncryptLocalSysInfo(const DS_SYSTEM_INFO_C* record, char* output, int outputLen, int* producedLen) override;
  int EncryptLocalSysInfo(const DS_WIN_LOCAL_SYSTEM_INFO* record, char* output, int outputLen,
                          int* producedLen) override;
  int EncryptLocalSysInfo(const DS_SYSTEM_INFO_D* record, char* output, int outputLen, int* producedLen) override;
  int EncryptAdditionalInfo(const DS_ADDITIONAL_INFO* record, char* output, int outputLen,
                            int* producedLen) override;
  int EncryptOfflineInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen, int* producedLen) override;
  int SubmitInfoToStream(char* stream, int streamLen, const char* value, int valueLen) override;
  int AddAdditionalEncryptedInfo(char* text, int bufferLen) override;
  bool VerifyAdditionalEncryptedInfo(char* text, int* remainingLen, DS_KEY_INFO* keyInfo) override;

  // The answering side's check of a request: fills response with the key encrypted
  // under the requester's public key. 0, -1 or -3 (authorisation digest mismatch).
  int CheckKernelUserCertificate(const DS_APP_INFO* app, const DS_USER_CERT_REQUEST* request,
                                 const DS_SOURCE_PUB_KEY* key, DS_USER_CERT_RESPONSE* response);

  // Reads the key-information suffix at the end of text; with cut, removes it.
  static bool ParseAdditionalKeyInfo(char* text, DS_KEY_INFO* keyInfo, bool cut);
  // snprintf of the version text from a build date "Mmm dd yyyy" and time text.
  static int FormatVersionInfo(char* output, int outputLen, const char* buildDate, const char* buildTime);
  // The 16 tag characters of the first length characters of text.
  static void ComputeTag(const char* text, int length, char tag[16]);

 private:
  template <class Record>
  int EncryptRecord(const Record* record, char* output, int outputLen, int* producedLen, const char* function,
                    bool tagged);
  int CheckCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen, int* producedLen,
                       bool requireKey, const char* function, const char* failure);
  int RegisterResponse(const DS_USER_CERT_RESPONSE& response, const char* function);
  bool HasRegisteredKey() const { return m_RegisteredKey[0] != '\0'; }

  char m_GeneratedPublicKey[4096];   // PKCS#1 PEM of the last generated pair; empty until then
  char m_GeneratedPrivateKey[4096];  // its private half; cleansed in the destructor
  char m_RegisteredKey[4096];        // PEM with which records are encrypted; empty: none
  char m_RegisteredKeyType;          // padding of every record encryption
  char m_RegisteredKeyID[64];
  int m_nSourceKeyRegistrations;  // RegisterSourcePubKey is refused once this is 1
  const int m_nChunkSize;         // plain bytes per RSA block
};

}  // namespace tavir_deep_supervise
