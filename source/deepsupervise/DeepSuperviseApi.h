// Internal to the terminal-information component. The inner interface behind the
// exported shell; CDeepSuperviseImpl is its only implementation. One caller at a time.
#pragma once

#include "deepsupervise/DeepSuperviseUserApi.h"

namespace tavir_deep_supervise {

// Every method is pure virtual, so only a derived class can be instantiated, and each call reaches
// the implementation through the vtable.
class CDeepSuperviseApi {
 public:
  virtual int PrepareUserCertificate(const DS_APP_INFO* app, char* output, int outputLen, int* producedLen) = 0;
  virtual int RegisterRspUserCertificate(const char* response) = 0;
  virtual void UseBuiltinPublicKey(char keyFlag) = 0;
  virtual int AddAdditionalKeyInfo(char* text, int bufferLen, int* producedLen, const char* status,
                                   char keyFlag) = 0;
  virtual int CheckProxyUserCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen,
                                        int* producedLen) = 0;
  virtual int CheckSourceEncryptCertificate(const DS_APP_INFO* app, const char* request, char* output,
                                            int outputLen, int* producedLen) = 0;
  virtual int RegisterSourcePubKey(const DS_SOURCE_PUB_KEY* key) = 0;
  virtual int GetVersionInfo(char* output, int outputLen) = 0;
  virtual const char* ReservedText() = 0;
  virtual int EncryptData(const char* data, int dataLen, DS_ENCRYPT_TYPE type, char* output, int outputLen,
                          int* producedLen) = 0;
  // EncryptLocalSysInfo has six overloads told apart only by the record's pointer type and
  // resolved at compile time. A bare nullptr argument matches them all and does not compile, so a
  // null record needs a typed pointer.
  virtual int EncryptLocalSysInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen, int* producedLen) = 0;
  virtual int EncryptLocalSysInfo(const DS_SYSTEM_INFO_A* record, char* output, int outputLen,
                                  int* producedLen) = 0;
  virtual int EncryptLocalSysInfo(const DS_SYSTEM_INFO_B* record, char* output, int outputLen,
                                  int* producedLen) = 0;
  virtual int EncryptLocalSysInfo(const DS_SYSTEM_INFO_C* record, char* output, int outputLen,
                                  int* producedLen) = 0;
  virtual int EncryptLocalSysInfo(const DS_WIN_LOCAL_SYSTEM_INFO* record, char* output, int outputLen,
                                  int* producedLen) = 0;
  virtual int EncryptLocalSysInfo(const DS_SYSTEM_INFO_D* record, char* output, int outputLen,
                                  int* producedLen) = 0;
  virtual int EncryptAdditionalInfo(const DS_ADDITIONAL_INFO* record, char* output, int outputLen,
                                    int* producedLen) = 0;
  virtual int EncryptOfflineInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen, int* producedLen) = 0;
  virtual int SubmitInfoToStream(char* stream, int streamLen, const char* value, int valueLen) = 0;
  virtual int AddAdditionalEncryptedInfo(char* text, int bufferLen) = 0;
  // Unlike the other int-returning methods, this one answers with bool. Its pointers are
  // non-const, so it may write to text, remainingLen and keyInfo.
  virtual bool VerifyAdditionalEncryptedInfo(char* text, int* remainingLen, DS_KEY_INFO* keyInfo) = 0;
  // Virtual and defaulted, so deleting an implementation through a CDeepSuperviseApi pointer runs
  // the derived destructor.
  virtual ~CDeepSuperviseApi() = default;
};

}  // namespace tavir_deep_supervise
