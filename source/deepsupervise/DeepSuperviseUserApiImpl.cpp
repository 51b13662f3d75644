/*
 * Most calls go straight to the owned inner API object with their arguments unchanged. The methods
 * with their own bodies build a record first and then hand it to the inner object's encryption.
 * Local system information is gathered by a short-lived CLocalSystemCollector reading from the
 * owned source, and offline information is stamped with the local time and the two caller texts.
 * The key-info variant selects a built-in public key on the inner object, collects, and then
 * appends key information to the same output. Decryption runs the other way: the inner object
 * checks and strips the key information, and the rest is Base64-decoded and RSA-decrypted block by
 * block with the key read from the configured file.
 */
#include "deepsupervise/DeepSuperviseUserApiImpl.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "deepsupervise/CryptoPrimitives.h"
#include "deepsupervise/KeyConfig.h"
#include "deepsupervise/LocalSystemCollector.h"

namespace tavir_deep_supervise {

namespace {

// Limits of decryption: the text's work area and the plain text's area.
const size_t kDecryptWorkArea = 4096;
const size_t kMaxPlain = 2048;

// Copies at most max bytes of from and always terminates, so to must hold max + 1 bytes. A null
// source leaves to untouched.
void CopyTruncated(char* to, const char* from, size_t max) {
  if (from == nullptr) return;
  size_t n = strnlen(from, max);
  memcpy(to, from, n);
  to[n] = '\0';
}

}  // namespace

CDeepSuperviseUserApiImpl::CDeepSuperviseUserApiImpl(CDeepSuperviseApi* inner, CLocalSystemSource* source)
    : m_pInner(inner), m_pSystemSource(source) {}

CDeepSuperviseUserApiImpl::~CDeepSuperviseUserApiImpl() {
  // The copy operations are deleted in the header, so no second object can delete these two
  // pointers again.
  delete m_pInner;
  delete m_pSystemSource;
}

int CDeepSuperviseUserApiImpl::PrepareUserCertificate(const DS_APP_INFO* app, char* output, int outputLen,
                                                      int* producedLen) {
  return m_pInner->PrepareUserCertificate(app, output, outputLen, producedLen);
}

int CDeepSuperviseUserApiImpl::RegisterRspUserCertificate(const char* response) {
  return m_pInner->RegisterRspUserCertificate(response);
}

int CDeepSuperviseUserApiImpl::GetUserLocalSystemInfo(char* output, int outputLen, int* producedLen, char* status) {
  DS_WIN_LOCAL_SYSTEM_INFO record;
  memset(&record, 0, sizeof(record));
  // The collector is built for each call around the owned source, and it zeroes and fills the
  // record itself; nothing is carried over from earlier calls.
  CLocalSystemCollector(m_pSystemSource).CollectLocalSystemInfo(&record);
  int ret = m_pInner->EncryptLocalSysInfo(&record, output, outputLen, producedLen);
  if (ret != 0) {
    printf("%s failed. retVal [%d]\n", "tavir_deep_supervise::CDeepSuperviseUserApiImpl::GetUserLocalSystemInfo", ret);
    fflush(stdout);
  }
  // The collection status is reported even when encryption failed, so a caller can see what was
  // missing either way.
  if (status != nullptr) *status = record.CollectStatus;
  return ret;
}

int CDeepSuperviseUserApiImpl::GetOfflineInfo(char* output, int outputLen, int* producedLen, const char* firstText,
                                              const char* secondText) {
  DS_OFFLINE_INFO record;
  memset(&record, 0, sizeof(record));
  record.RecordType = '6';
  time_t now = time(nullptr);
  struct tm local;
  // When the clock or the conversion fails, CollectTime stays empty from the memset rather than
  // holding a partial time.
  if (now != static_cast<time_t>(-1) && localtime_r(&now, &local) != nullptr) {
    strftime(record.CollectTime, sizeof(record.CollectTime), "%Y-%m-%d %H:%M:%S", &local);
  }
  // A missing text is sent as an empty one.
  CopyTruncated(record.FirstText, firstText, 20);
  CopyTruncated(record.SecondText, secondText, 18);
  record.FinalChar = '2';
  int ret = m_pInner->EncryptLocalSysInfo(&record, output, outputLen, producedLen);
  if (ret != 0) {
    printf("%s failed. retVal [%d]\n", "tavir_deep_supervise::CDeepSuperviseUserApiImpl::GetOfflineInfo", ret);
    fflush(stdout);
  }
  return ret;
}

int CDeepSuperviseUserApiImpl::GetUserLocalSystemInfoWithKeyInfo(char* output, int outputLen, int* producedLen,
                                                                 char* status, char keyFlag) {
  // The key choice is made on the inner object before collection, so the encryption inside
  // GetUserLocalSystemInfo already uses it.
  m_pInner->UseBuiltinPublicKey(keyFlag);
  char collected = '3';
  int ret = GetUserLocalSystemInfo(output, outputLen, producedLen, &collected);
  if (status != nullptr) *status = collected;
  // Only negative results stop here. Zero or a positive result goes on to append the key
  // information to the produced output, and the caller gets the result of that append.
  if (ret < 0) return ret;
  return m_pInner->AddAdditionalKeyInfo(output, outputLen, producedLen, &collected, keyFlag);
}

int CDeepSuperviseUserApiImpl::EncryptAdditionalInfo(const DS_ADDITIONAL_INFO* record, char* output, int outputLen,
                                                     int* producedLen) {
  return m_pInner->EncryptAdditionalInfo(record, output, outputLen, producedLen);
}

int CDeepSuperviseUserApiImpl::EncryptOfflineInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen,
                                                  int* producedLen) {
  return m_pInner->EncryptOfflineInfo(record, output, outputLen, producedLen);
}

int CDeepSuperviseUserApiImpl::SubmitInfoToStream(char* stream, int streamLen, const char* value, int valueLen) {
  return m_pInner->SubmitInfoToStream(stream, streamLen, value, valueLen);
}

bool CDeepSuperviseUserApiImpl::VerifyAdditionalEncryptedInfo(char* text, int* remainingLen, DS_KEY_INFO* keyInfo) {
  return m_pInner->VerifyAdditionalEncryptedInfo(text, remainingLen, keyInfo);
}

int CDeepSuperviseUserApiImpl::CheckProxyUserCertificate(const DS_APP_INFO* app, const char* request, char* output,
                                                         int outputLen, int* producedLen) {
  return m_pInner->CheckProxyUserCertificate(app, request, output, outputLen, producedLen);
}

int CDeepSuperviseUserApiImpl::CheckSourceEncryptCertificate(const DS_APP_INFO* app, const char* request,
                                                             char* output, int outputLen, int* producedLen) {
  return m_pInner->CheckSourceEncryptCertificate(app, request, output, outputLen, producedLen);
}

int CDeepSuperviseUserApiImpl::RegisterSourcePubKey(const DS_SOURCE_PUB_KEY* key) {
  return m_pInner->RegisterSourcePubKey(key);
}

// Reports success without calling the inner object.
int CDeepSuperviseUserApiImpl::ReservedOperation() { return 0; }

int CDeepSuperviseUserApiImpl::EncryptData(const char* data, int dataLen, DS_ENCRYPT_TYPE type, char* output,
                                           int outputLen, int& producedLen) {
  // The reference is passed on as a pointer to the same int, so the inner object writes the
  // caller's length directly.
  return m_pInner->EncryptData(data, dataLen, type, output, outputLen, &producedLen);
}

int CDeepSuperviseUserApiImpl::GetVersionInfo(char* output, int outputLen) {
  return m_pInner->GetVersionInfo(output, outputLen);
}

bool CDeepSuperviseUserApiImpl::DecryptData(const char* text, char* output, int outputLen) {
  if (text == nullptr || output == nullptr) return false;
  // A zero or negative length becomes size zero, so every snprintf below writes nothing to output
  // and only the false result reports the failure.
  size_t outputSize = outputLen > 0 ? static_cast<size_t>(outputLen) : 0;
  // A text with no terminator in the first kDecryptWorkArea bytes is refused, so the copy in work
  // always keeps at least one trailing zero byte.
  size_t length = strnlen(text, kDecryptWorkArea);
  if (length >= kDecryptWorkArea) {
    snprintf(output, outputSize, "decode failed!");
    return false;
  }
  char work[kDecryptWorkArea] = {0};
  memcpy(work, text, length);
  DS_KEY_INFO keyInfo;
  memset(&keyInfo, 0, sizeof(keyInfo));
  // The check fills remaining, which bounds how much of work is Base64-decoded below.
  int remaining = 0;
  // The key information names the padding; a text without it is refused.
  if (!m_pInner->VerifyAdditionalEncryptedInfo(work, &remaining, &keyInfo) || keyInfo.KeyType == 0) {
    snprintf(output, outputSize, "decode failed!");
    return false;
  }
  std::vector<unsigned char> cipher;
  if (!Base64Decode(work, remaining, &cipher)) {
    snprintf(output, outputSize, "Base64Decode failed !");
    return false;
  }
  std::string key = CKeyConfig::ReadDecryptKey();
  // One block of room beyond kMaxPlain lets each block be written at plainLen before its length is
  // checked. plainLen never exceeds kMaxPlain before a call, and an RSA block's plain text is
  // never longer than the block.
  unsigned char plain[kMaxPlain + kRsaBlockSize];
  size_t plainLen = 0;
  bool ok = true;
  // Only whole blocks are decrypted, and bytes after the last full block are not read. The loop
  // stops at the first block that fails or would push the total past kMaxPlain.
  for (size_t i = 0; ok && i < cipher.size() / kRsaBlockSize; ++i) {
    int n = RsaPrivateDecryptBlock(cipher.data() + i * kRsaBlockSize, kRsaBlockSize, key.c_str(), plain + plainLen,
                                   keyInfo.KeyType);
    ok = n >= 0 && plainLen + n <= kMaxPlain;
    if (ok) plainLen += n;
  }
  // The key text and the plain buffer are wiped on every path after the loop, whether decryption
  // succeeded or not.
  OPENSSL_cleanse(&key[0], key.size());
  if (!ok) {
    snprintf(output, outputSize, "decode failed!");
  } else if (outputSize < plainLen + 1) {
    // Example: 300 decrypted bytes need outputLen of at least 301. With 300, the message reports
    // min size[301] and none of the plain text is copied.
    snprintf(output, outputSize, "Output Buffer too short, min size[%d] !", static_cast<int>(plainLen + 1));
    ok = false;
  } else {
    memcpy(output, plain, plainLen);
    output[plainLen] = '\0';
  }
  OPENSSL_cleanse(plain, sizeof(plain));
  return ok;
}

}  // namespace tavir_deep_supervise
