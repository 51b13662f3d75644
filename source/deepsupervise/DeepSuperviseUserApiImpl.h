// Internal to the terminal-information component. The exported object: a thin shell over
// the inner CDeepSuperviseApi, with its own bodies for local system information, offline
// information and decryption. One caller at a time. Owns the inner object and the
// source of local system values; deletes both in the destructor.
#pragma once

#include "deepsupervise/DeepSuperviseApi.h"
#include "deepsupervise/DeepSuperviseUserApi.h"
#include "deepsupervise/LocalSystemSource.h"

namespace tavir_deep_supervise {

class CDeepSuperviseUserApiImpl : public CDeepSuperviseUserApi {
 public:
  // Takes ownership of both.
  CDeepSuperviseUserApiImpl(CDeepSuperviseApi* inner, CLocalSystemSource* source);
  ~CDeepSuperviseUserApiImpl() override;
  CDeepSuperviseUserApiImpl(const CDeepSuperviseUserApiImpl&) = delete;
  CDeepSuperviseUserApiImpl& operator=(const CDeepSuperviseUserApiImpl&) = delete;

  int PrepareUserCertificate(const DS_APP_INFO* app, char* output, int outputLen, int* producedLen) override;
  int RegisterRspUserCertificate(const char* response) override;
  int GetUserLocalSystemInfo(char* output, int outputLen, int* producedLen, char* status) override;
  int GetOfflineInfo(char* output, int outputLen, int* producedLen, const char* firstText,
                     const char* secondText) override;
  int GetUserLocalSystemInfoWithKeyInfo(char* output, int outputLen, int* producedLen, char* status,
                                        char keyFlag) override;
  int EncryptAdditionalInfo(const DS_ADDITIONAL_INFO* record, char* output, int outputLen,
                            int* producedLen) override;
  int EncryptOfflineInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen, int* producedLen) override;
  int SubmitInfoToStream(char* stream, int streamLen, const char* value, int valueLen) override;
  bool VerifyAdditionalEncryptedInfo(char* text, int* remainingLen, DS_KEY_INFO* keyInfo) override;
  int CheckProxyUserCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen,
                                int* producedLen) override;
  int CheckSourceEncryptCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen,
                                    int* producedLen) override;
  int RegisterSourcePubKey(const DS_SOURCE_PUB_KEY* key) override;
  int ReservedOperation() override;
  int EncryptData(const char* data, int dataLen, DS_ENCRYPT_TYPE type, char* output, int outputLen,
                  int& producedLen) override;
  int GetVersionInfo(char* output, int outputLen) override;
  bool DecryptData(const char* text, char* output, int outputLen) override;

 private:
  CDeepSuperviseApi* m_pInner;          // owned; deleted in the destructor only
  CLocalSystemSource* m_pSystemSource;  // owned; deleted in the destructor only
};

}  // namespace tavir_deep_supervise
