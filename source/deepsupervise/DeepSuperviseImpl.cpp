/*
 * Implements the certificate exchange and the record encryption behind the public interface. A
 * requester calls PrepareUserCertificate to make an RSA pair and emit a request text. The
 * answering side (CheckProxyUserCertificate or CheckSourceEncryptCertificate) decodes that
 * request, checks the application ID and the authorisation digest, and encrypts its registered
 * public key under the requester's public key. RegisterRspUserCertificate then decrypts the answer
 * with the stored private half and makes the result the registered key. Records are serialised,
 * encrypted in chunks under the registered key, Base64-encoded and may get a 16-character tag,
 * which VerifyAdditionalEncryptedInfo checks and strips.
 */
#include "deepsupervise/DeepSuperviseImpl.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "datastruct/DateUtil.h"
#include "deepsupervise/CryptoPrimitives.h"
#include "deepsupervise/KeyConfig.h"
#include "deepsupervise/RecordStream.h"

namespace tavir_deep_supervise {

namespace {

const char kVersion[] = "Vimbo_DS_1.02.00";
const int kFailureLevel = 3;
// A delivered key fills at most eight RSA blocks.
const int kMaxCipherBlocks = 8;

// The tag's own order of the 62 letters and digits.
const char kTagAlphabet[] = "UZ2rm9lcbw1HPNIYjRuBLOJKGzWsTSthD6gvykQadAF4XCxp05oV38E7Meqfni";

// Each format takes the full function name as its first argument; kStreamFailed also takes the
// return value.
const char kNullParam[] = "CDeepSuperviseImpl::%s, input param is NULL !\n";
const char kNoKey[] = "CDeepSuperviseImpl::%s, public key is not registerd !\n";
const char kStreamFailed[] = "CDeepSuperviseImpl::%s, struct to stream failed. retVal [%d]\n";

// The attribute lets the compiler check each call's arguments against its format string.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
  // Failures are printed only when level 3 is enabled; otherwise the arguments are never read.
  if (!IsLogLevelEnabled(kFailureLevel)) return;
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  // Flushing makes each failure line appear at once, even when standard output is block-buffered.
  fflush(stdout);
}

// Accepts only the four DS_ENCRYPT_TYPE characters; the request, response and registered key types
// are all checked with it.
bool IsEncryptType(char type) { return type >= '1' && type <= '4'; }

// Copies at most max characters of a text of at most width bytes and terminates it.
void CopyText(char* to, size_t toSize, const char* from, size_t width) {
  // strnlen keeps the read inside a fixed field that may lack a terminator, and toSize - 1 leaves
  // room for the NUL, so toSize must be at least 1; for example, "ABCDEF" with toSize 4 becomes
  // "ABC".
  size_t n = std::min(strnlen(from, width), toSize - 1);
  memcpy(to, from, n);
  to[n] = '\0';
}

// Two lower-case digits per byte, high nibble first; for example, byte 0xA7 becomes "a7".
std::string Hex(const unsigned char* data, int length) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < length; ++i) {
    text.push_back(digits[data[i] >> 4]);
    text.push_back(digits[data[i] & 15]);
  }
  return text;
}

// Frames a stream as text into output: -2 when the text and its terminator do not fit.
int StreamToOutput(const std::vector<unsigned char>& stream, char* output, int outputLen, int* producedLen,
                   const char* function) {
  // Base64 text is always longer than its bytes, so a buffer smaller than the raw stream is
  // refused before encoding.
  if (static_cast<size_t>(outputLen) < stream.size()) {
    Log(kStreamFailed, function, -2);
    return -2;
  }
  std::string text;
  if (!EncodeLengthPrefixedBase64(stream.data(), static_cast<int>(stream.size()), &text)) return -1;
  // The +1 keeps a terminator; memset then zeroes every byte after the text.
  if (static_cast<size_t>(outputLen) < text.size() + 1) {
    Log(kStreamFailed, function, -2);
    return -2;
  }
  memset(output, 0, outputLen);
  memcpy(output, text.data(), text.size());
  *producedLen = static_cast<int>(text.size());
  return 0;
}

}  // namespace

// All key buffers start empty, so HasRegisteredKey is false until a key is registered; 245 plain
// bytes go into each RSA block.
CDeepSuperviseImpl::CDeepSuperviseImpl()
    : m_GeneratedPublicKey(),
      m_GeneratedPrivateKey(),
      m_RegisteredKey(),
      m_RegisteredKeyType(0),
      m_RegisteredKeyID(),
      m_nSourceKeyRegistrations(0),
      m_nChunkSize(245) {
  // sizeof counts the terminator, so 63 means 62 characters, which matches the modulo in
  // ComputeTag.
  static_assert(sizeof(kTagAlphabet) == 63, "the tag alphabet has 62 characters");
}

// OPENSSL_cleanse wipes the private key in a way the compiler does not remove, unlike a plain
// memset before the object is freed.
CDeepSuperviseImpl::~CDeepSuperviseImpl() { OPENSSL_cleanse(m_GeneratedPrivateKey, sizeof(m_GeneratedPrivateKey)); }

int CDeepSuperviseImpl::PrepareUserCertificate(const DS_APP_INFO* app, char* output, int outputLen,
                                               int* producedLen) {
  static const char kFunction[] = "tavir_deep_supervise::CDeepSuperviseImpl::PrepareUserCertificate";
  if (app == nullptr || output == nullptr || producedLen == nullptr || outputLen < 0) {
    Log(kNullParam, kFunction);
    return -1;
  }
  // The type is checked before any key generation, so an unsupported type never produces a pair.
  if (!IsEncryptType(app->EncryptType)) {
    Log("CDeepSuperviseImpl::%s, Encryptype [%d] not support !\n", kFunction, app->EncryptType);
    Log("CDeepSuperviseImpl::%s, prepare failed. retVal [%d]\n", kFunction, -1);
    return -1;
  }
  std::string publicText;
  std::string privateText;
  int ret = GenerateRsaKeyPair(&publicText, &privateText);
  // Both PEM texts must fit with their terminator; a key that CopyText would cut is refused
  // instead.
  if (ret == 0 && (publicText.size() >= sizeof(DS_USER_CERT_REQUEST::PubKey) ||
                   privateText.size() >= sizeof(m_GeneratedPrivateKey))) {
    ret = -1;
  }
  if (ret != 0) {
    // The private text is wiped on the failure path as well.
    OPENSSL_cleanse(&privateText[0], privateText.size());
    Log("CDeepSuperviseImpl::%s, prepare failed. retVal [%d]\n", kFunction, -1);
    return -1;
  }
  CopyText(m_GeneratedPublicKey, sizeof(m_GeneratedPublicKey), publicText.c_str(), publicText.size());
  // Wiping first leaves no tail of a longer earlier key beyond the new terminator.
  OPENSSL_cleanse(m_GeneratedPrivateKey, sizeof(m_GeneratedPrivateKey));
  CopyText(m_GeneratedPrivateKey, sizeof(m_GeneratedPrivateKey), privateText.c_str(), privateText.size());
  OPENSSL_cleanse(&privateText[0], privateText.size());

  DS_USER_CERT_REQUEST request;
  // Zeroing makes the unused bytes of every field zero before the request is streamed.
  memset(&request, 0, sizeof(request));
  CopyText(request.PubKey, sizeof(request.PubKey), publicText.c_str(), publicText.size());
  request.EncryptType = app->EncryptType;
  CopyText(request.AppID, sizeof(request.AppID), app->AppID, sizeof(app->AppID));
  // Only the MD5 of the authorisation code is sent; CheckKernelUserCertificate recomputes it from
  // its own DS_APP_INFO.
  Md5Digest(app->AuthCode, static_cast<int>(strnlen(app->AuthCode, sizeof(app->AuthCode))), request.Digest);
  request.DigestLen = 16;

  std::vector<unsigned char> stream;
  WriteRequestStream(request, &stream);
  return StreamToOutput(stream, output, outputLen, producedLen, kFunction);
}

// Only useful after PrepareUserCertificate on this object, because decryption uses
// m_GeneratedPrivateKey.
int CDeepSuperviseImpl::RegisterRspUserCertificate(const char* response) {
  static const char kFunction[] = "tavir_deep_supervise::CDeepSuperviseImpl::RegisterRspUserCertificate";
  if (response == nullptr) {
    Log(kNullParam, kFunction);
    return -1;
  }
  std::vector<unsigned char> stream;
  // Decode and parse failures return -1 without a log line.
  if (!DecodeLengthPrefixedBase64(response, &stream)) return -1;
  DS_USER_CERT_RESPONSE decoded;
  if (!ReadResponseStream(stream.data(), stream.size(), &decoded)) return -1;
  int ret = RegisterResponse(decoded, kFunction);
  if (ret != 0) Log("CDeepSuperviseImpl::%s, register certificate failed. retVal [%d]\n", kFunction, ret);
  return ret;
}

int CDeepSuperviseImpl::RegisterResponse(const DS_USER_CERT_RESPONSE& r, const char* function) {
  // '6' is the only accepted digest type, and it is the one CheckKernelUserCertificate writes.
  if (r.DigestType != '6') {
    // The digest is binary: shown as hexadecimal digits of its received length.
    Log("CDeepSuperviseImpl::%s, DgstType [%d] not support \n And SourceDgstType is [%d]\n srcdgstrlt is[%s]\n "
        "srcdgstlen is[%d]\n",
        function, '6', r.DigestType, Hex(r.Digest, r.DigestLen).c_str(), r.DigestLen);
    return -1;
  }
  unsigned char digest[16];
  // The cipher's integrity is checked before any block is decrypted.
  Md5Digest(r.Cipher, r.CipherLen, digest);
  if (memcmp(digest, r.Digest, sizeof(digest)) != 0) {
    Log("CDeepSuperviseImpl::%s, MD5 check failed !\n", function);
    return -1;
  }
  if (!IsEncryptType(r.EncryptType)) {
    Log("CDeepSuperviseImpl::%s, pub key type[%d] not support !\n", function, r.EncryptType);
    return -1;
  }
  // A shorter tail than a whole block is ignored; a response without a block delivers
  // no key and is refused.
  int blocks = r.CipherLen / kRsaBlockSize;
  if (blocks == 0) {
    Log("CDeepSuperviseImpl::%s, certificate carries no key !\n", function);
    return -1;
  }
  // The extra zero byte ends the text even when every block is filled.
  unsigned char plain[kMaxCipherBlocks * kRsaBlockSize + 1] = {0};
  int plainLen = 0;
  int ret = 0;
  // The loop stops after the first block that fails, so later blocks are not decrypted.
  for (int i = 0; i < blocks && ret == 0; ++i) {
    // Each block's plain bytes are appended at plainLen, rebuilding the chunks in order.
    int n = RsaPrivateDecryptBlock(r.Cipher + i * kRsaBlockSize, kRsaBlockSize, m_GeneratedPrivateKey,
                                   plain + plainLen, r.EncryptType);
    if (n < 0) {
      Log("CDeepSuperviseImpl::%s, private_decrypt failed !\n", function);
      ret = -1;
    } else {
      plainLen += n;
    }
  }
  // strnlen stops at the first NUL, which drops the fill of the last chunk; for example, a
  // 300-character PEM arrives as 2 blocks and 490 bytes, and keyLen is 300.
  size_t keyLen = strnlen(reinterpret_cast<const char*>(plain), plainLen);
  if (ret == 0 && keyLen == 0) {
    Log("CDeepSuperviseImpl::%s, certificate carries no key !\n", function);
    ret = -1;
  }
  if (ret == 0) {
    // The key type and ID come from the response fields in clear; only the key itself was
    // encrypted.
    CopyText(m_RegisteredKey, sizeof(m_RegisteredKey), reinterpret_cast<const char*>(plain), keyLen);
    m_RegisteredKeyType = r.KeyType;
    CopyText(m_RegisteredKeyID, sizeof(m_RegisteredKeyID), r.KeyID, sizeof(r.KeyID));
  }
  // The plain key is wiped on success and failure alike.
  OPENSSL_cleanse(plain, sizeof(plain));
  return ret;
}

// Expects all four pointers to be non-null; they are used without a check.
int CDeepSuperviseImpl::CheckKernelUserCertificate(const DS_APP_INFO* app, const DS_USER_CERT_REQUEST* request,
                                                   const DS_SOURCE_PUB_KEY* key, DS_USER_CERT_RESPONSE* response) {
  static const char kFunction[] = "tavir_deep_supervise::CDeepSuperviseImpl::CheckKernelUserCertificate";
  int appIdLen = static_cast<int>(strnlen(app->AppID, sizeof(app->AppID)));
  int requestIdLen = static_cast<int>(strnlen(request->AppID, sizeof(request->AppID)));
  // Comparing the lengths first stops a prefix from matching, so "AB" does not match "ABC".
  if (appIdLen != requestIdLen || memcmp(app->AppID, request->AppID, appIdLen) != 0) {
    Log("CDeepSuperviseImpl::%s, appId check failed. UserAppID[%.*s], UserCert AppID[%.*s] !\n", kFunction,
        appIdLen, app->AppID, requestIdLen, request->AppID);
    return -1;
  }
  if (!IsEncryptType(request->EncryptType)) {
    Log("CDeepSuperviseImpl::%s, encrypt type [%d] not support\n", kFunction, request->EncryptType);
    return -1;
  }
  unsigned char digest[16];
  Md5Digest(app->AuthCode, static_cast<int>(strnlen(app->AuthCode, sizeof(app->AuthCode))), digest);
  if (memcmp(digest, request->Digest, sizeof(digest)) != 0) {
    Log("CDeepSuperviseImpl::%s, md5 check faield\n", kFunction);
    // -3 separates a wrong authorisation code from the other failures.
    return -3;
  }
  int keyLen = static_cast<int>(strnlen(key->PubKey, sizeof(key->PubKey)));
  // Rounds up; for example, a 451-character key needs (451 + 244) / 245 = 2 blocks, and an empty
  // key needs 0, giving a cipher that RegisterResponse refuses.
  int blocks = (keyLen + m_nChunkSize - 1) / m_nChunkSize;
  // Eight blocks is the most the receiving side's buffer holds.
  if (blocks > kMaxCipherBlocks) return -1;

  memset(response, 0, sizeof(*response));
  for (int i = 0; i < blocks; ++i) {
    // Every chunk is a whole chunk; the last one is filled up with NUL bytes.
    unsigned char chunk[256] = {0};
    // Only the last chunk is short; in the 451-character example it carries 206 bytes.
    int n = std::min(m_nChunkSize, keyLen - i * m_nChunkSize);
    memcpy(chunk, key->PubKey + i * m_nChunkSize, n);
    // A whole chunk is always encrypted, NUL fill included; the receiver removes the fill with
    // strnlen.
    if (RsaPublicEncryptBlock(chunk, m_nChunkSize, request->PubKey, response->Cipher + i * kRsaBlockSize,
                              request->EncryptType) != kRsaBlockSize) {
      Log("CDeepSuperviseImpl::%s, public_encrypt faield\n", kFunction);
      return -1;
    }
  }
  CopyText(response->AppID, sizeof(response->AppID), app->AppID, sizeof(app->AppID));
  response->EncryptType = request->EncryptType;
  response->KeyType = key->KeyType;
  CopyText(response->KeyID, sizeof(response->KeyID), key->KeyID, sizeof(key->KeyID));
  response->DigestType = '6';
  response->CipherLen = blocks * kRsaBlockSize;
  // The digest covers the cipher bytes, which RegisterResponse checks before it decrypts.
  Md5Digest(response->Cipher, response->CipherLen, response->Digest);
  response->DigestLen = 16;
  return 0;
}

// Shared by both answering entry points; requireKey decides whether a missing registered key is
// refused with -3 or answered with an empty cipher.
int CDeepSuperviseImpl::CheckCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen,
                                         int* producedLen, bool requireKey, const char* function,
                                         const char* failure) {
  if (app == nullptr || request == nullptr || output == nullptr || producedLen == nullptr || outputLen < 0) {
    Log(kNullParam, function);
    return -1;
  }
  if (requireKey && !HasRegisteredKey()) return -3;
  DS_SOURCE_PUB_KEY key;
  memset(&key, 0, sizeof(key));
  // DS_SOURCE_PUB_KEY holds 2048 bytes, so a registered key longer than 2047 characters is cut
  // here.
  CopyText(key.PubKey, sizeof(key.PubKey), m_RegisteredKey, sizeof(m_RegisteredKey));
  key.KeyType = m_RegisteredKeyType;
  CopyText(key.KeyID, sizeof(key.KeyID), m_RegisteredKeyID, sizeof(m_RegisteredKeyID));

  std::vector<unsigned char> stream;
  if (!DecodeLengthPrefixedBase64(request, &stream)) return -1;
  DS_USER_CERT_REQUEST decoded;
  if (!ReadRequestStream(stream.data(), stream.size(), &decoded)) return -1;
  DS_USER_CERT_RESPONSE response;
  int ret = CheckKernelUserCertificate(app, &decoded, &key, &response);
  if (ret != 0) {
    Log(failure, function, ret);
    return ret;
  }
  // The decoded request's stream vector is reused for the response.
  WriteResponseStream(response, &stream);
  return StreamToOutput(stream, output, outputLen, producedLen, function);
}

int CDeepSuperviseImpl::CheckProxyUserCertificate(const DS_APP_INFO* app, const char* request, char* output,
                                                  int outputLen, int* producedLen) {
  // The proxy check refuses to answer without a registered key.
  return CheckCertificate(app, request, output, outputLen, producedLen, true,
                          "tavir_deep_supervise::CDeepSuperviseImpl::CheckProxyUserCertificate",
                          "CDeepSuperviseImpl::%s, check certificate failed. retVal [%d]\n");
}

int CDeepSuperviseImpl::CheckSourceEncryptCertificate(const DS_APP_INFO* app, const char* request, char* output,
                                                      int outputLen, int* producedLen) {
  // The source check answers even without a key, in which case the response carries no cipher.
  return CheckCertificate(app, request, output, outputLen, producedLen, false,
                          "tavir_deep_supervise::CDeepSuperviseImpl::CheckSourceEncryptCertificate",
                          "CDeepSuperviseImpl::%s, check kernel certificate failed. retVal [%d]\n");
}

// Replaces the registered key however it was set; the count allows this only once per object.
int CDeepSuperviseImpl::RegisterSourcePubKey(const DS_SOURCE_PUB_KEY* key) {
  static const char kFunction[] = "tavir_deep_supervise::CDeepSuperviseImpl::RegisterSourcePubKey";
  if (key == nullptr || key->PubKey[0] == '\0') {
    Log(kNullParam, kFunction);
    return -1;
  }
  // Only this method changes the count, so a key from a response or a built-in key can still
  // replace this one later.
  if (m_nSourceKeyRegistrations == 1) {
    Log("CDeepSuperviseImpl::%s, RegisterSourcePubKey can only be used one time.\n", kFunction);
    return -1;
  }
  CopyText(m_RegisteredKey, sizeof(m_RegisteredKey), key->PubKey, sizeof(key->PubKey));
  m_RegisteredKeyType = key->KeyType;
  CopyText(m_RegisteredKeyID, sizeof(m_RegisteredKeyID), key->KeyID, sizeof(key->KeyID));
  m_nSourceKeyRegistrations = 1;
  return 0;
}

void CDeepSuperviseImpl::UseBuiltinPublicKey(char keyFlag) {
  // A non-zero keyFlag selects built-in key A, zero selects key B; this does not count as a
  // registration.
  std::string key = CKeyConfig::GetBuiltinPublicKey(keyFlag != 0);
  CopyText(m_RegisteredKey, sizeof(m_RegisteredKey), key.c_str(), key.size());
  // The built-in key is always used with PKCS#1 v1.5 padding and ID "1".
  m_RegisteredKeyType = '1';
  CopyText(m_RegisteredKeyID, sizeof(m_RegisteredKeyID), "1", 1);
}

// Writes the version text, an underscore, the build date as yyyymmdd, a dot and the build time;
// the return value is snprintf's, the full length, so a short buffer gets a cut text.
int CDeepSuperviseImpl::FormatVersionInfo(char* output, int outputLen, const char* buildDate,
                                          const char* buildTime) {
  char month[16] = {0};
  int day = 0;
  int year = 0;
  // The month name is read as up to 15 characters; if parsing fails, the fields stay empty or
  // zero.
  sscanf(buildDate, "%15s %d %d", month, &day, &year);
  // With a null or non-positive buffer, nothing is written, but the needed length is still
  // returned.
  size_t size = output != nullptr && outputLen > 0 ? static_cast<size_t>(outputLen) : 0;
  return snprintf(size > 0 ? output : nullptr, size, "%s_%04d%02d%02d.%s", kVersion, year,
                  tavir_wux::MonthNameToNumber(month), day, buildTime);
}

int CDeepSuperviseImpl::GetVersionInfo(char* output, int outputLen) {
  // __DATE__ and __TIME__ are fixed when this file is compiled.
  return FormatVersionInfo(output, outputLen, __DATE__, __TIME__);
}

// Always returns an empty text.
const char* CDeepSuperviseImpl::ReservedText() { return ""; }

int CDeepSuperviseImpl::EncryptData(const char* data, int dataLen, DS_ENCRYPT_TYPE type, char* output,
                                    int outputLen, int* producedLen) {
  static const char kFunction[] = "tavir_deep_supervise::CDeepSuperviseImpl::EncryptData";
  // The key is checked before the arguments, so a missing key gives -3 even with null arguments.
  if (!HasRegisteredKey()) {
    Log(kNoKey, kFunction);
    return -3;
  }
  if (output == nullptr || producedLen == nullptr || outputLen < 0 || dataLen < 0 ||
      (data == nullptr && dataLen > 0)) {
    Log(kNullParam, kFunction);
    return -1;
  }
  // The output is cleared before the type check, so a refused type leaves it zeroed.
  memset(output, 0, outputLen);
  if (!IsEncryptType(type)) {
    Log("CDeepSuperviseImpl::%s, encrypt type[%d] not support !\n", kFunction, type);
    return -1;
  }
  // 64-bit arithmetic keeps a dataLen near INT_MAX from overflowing; for example, 500 bytes give 3
  // blocks and need outputLen of at least 769.
  int64_t blocks = (static_cast<int64_t>(dataLen) + m_nChunkSize - 1) / m_nChunkSize;
  // The extra byte keeps a zero after the cipher bytes.
  if (outputLen < blocks * kRsaBlockSize + 1) {
    Log("CDeepSuperviseImpl::%s, outbufLen is not bigger enough !\n", kFunction);
    return -2;
  }
  for (int i = 0; i < blocks; ++i) {
    // The last chunk is encrypted at its own length with no NUL fill; a dataLen of 0 writes
    // nothing and sets *producedLen to 0.
    int n = std::min(m_nChunkSize, dataLen - i * m_nChunkSize);
    if (RsaPublicEncryptBlock(reinterpret_cast<const unsigned char*>(data) + i * m_nChunkSize, n, m_RegisteredKey,
                              reinterpret_cast<unsigned char*>(output) + i * kRsaBlockSize, type) != kRsaBlockSize) {
      Log("CDeepSuperviseImpl::%s, public_encrypt failed !\n", kFunction);
      return -1;
    }
  }
  *producedLen = static_cast<int>(blocks * kRsaBlockSize);
  return 0;
}

// Pipeline: serialise into output, copy the line out, encrypt it back into output, Base64-encode
// it in place, then optionally tag it.
template <class Record>
int CDeepSuperviseImpl::EncryptRecord(const Record* record, char* output, int outputLen, int* producedLen,
                                      const char* function, bool tagged) {
  if (record == nullptr || output == nullptr || producedLen == nullptr || outputLen < 0) {
    Log(kNullParam, function);
    return -1;
  }
  if (!HasRegisteredKey()) {
    Log(kNoKey, function);
    return -3;
  }
  memset(output, 0, outputLen);
  // The registered key type also selects the padding of every record encryption.
  if (!IsEncryptType(m_RegisteredKeyType)) {
    Log("CDeepSuperviseImpl::%s, encrypt type [%d] not support \n", function, m_RegisteredKeyType);
    return -1;
  }
  // Output serves as scratch space for the serialised text.
  int ret = SerializeRecord(output, outputLen, record);
  if (ret != 0) return ret;
  // Fields are separated, not terminated, in the line that is encrypted.
  std::string line(output, strnlen(output, outputLen));
  if (!line.empty()) line.pop_back();
  memset(output, 0, outputLen);
  // A copy is encrypted because output is both cleared and overwritten here.
  ret = EncryptData(line.data(), static_cast<int>(line.size()), static_cast<DS_ENCRYPT_TYPE>(m_RegisteredKeyType),
                    output, outputLen, producedLen);
  if (ret != 0) return ret;
  std::string text = Base64Encode(output, *producedLen);
  // -2 when the encoded text and its terminator do not fit.
  if (static_cast<size_t>(outputLen) < text.size() + 1) return -2;
  memset(output, 0, outputLen);
  memcpy(output, text.data(), text.size());
  // A tag needs 16 more bytes and a terminator; if they do not fit, the result is -2.
  if (tagged && AddAdditionalEncryptedInfo(output, outputLen) != 0) return -2;
  *producedLen = static_cast<int>(strlen(output));
  return 0;
}

namespace {
// All six overloads report under this one function name.
const char kEncryptLocalSysInfo[] = "tavir_deep_supervise::CDeepSuperviseImpl::EncryptLocalSysInfo";
}

// Local-system records are tagged; additional and offline records are not.
int CDeepSuperviseImpl::EncryptLocalSysInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen,
                                            int* producedLen) {
  return EncryptRecord(record, output, outputLen, producedLen, kEncryptLocalSysInfo, true);
}

int CDeepSuperviseImpl::EncryptLocalSysInfo(const DS_SYSTEM_INFO_A* record, char* output, int outputLen,
                                            int* producedLen) {
  return EncryptRecord(record, output, outputLen, producedLen, kEncryptLocalSysInfo, true);
}

int CDeepSuperviseImpl::EncryptLocalSysInfo(const DS_SYSTEM_INFO_B* record, char* output, int outputLen,
                                            int* producedLen) {
  return EncryptRecord(record, output, outputLen, producedLen, kEncryptLocalSysInfo, true);
}

int CDeepSuperviseImpl::EncryptLocalSysInfo(const DS_SYSTEM_INFO_C* record, char* output, int outputLen,
                                            int* producedLen) {
  return EncryptRecord(record, output, outputLen, producedLen, kEncryptLocalSysInfo, true);
}

int CDeepSuperviseImpl::EncryptLocalSysInfo(const DS_WIN_LOCAL_SYSTEM_INFO* record, char* output, int outputLen,
                                            int* producedLen) {
  return EncryptRecord(record, output, outputLen, producedLen, kEncryptLocalSysInfo, true);
}

int CDeepSuperviseImpl::EncryptLocalSysInfo(const DS_SYSTEM_INFO_D* record, char* output, int outputLen,
                                            int* producedLen) {
  return EncryptRecord(record, output, outputLen, producedLen, kEncryptLocalSysInfo, true);
}

int CDeepSuperviseImpl::EncryptAdditionalInfo(const DS_ADDITIONAL_INFO* record, char* output, int outputLen,
                                              int* producedLen) {
  return EncryptRecord(record, output, outputLen, producedLen,
                       "tavir_deep_supervise::CDeepSuperviseImpl::EncryptAdditionalInfo", false);
}

int CDeepSuperviseImpl::EncryptOfflineInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen,
                                           int* producedLen) {
  return EncryptRecord(record, output, outputLen, producedLen,
                       "tavir_deep_supervise::CDeepSuperviseImpl::EncryptOfflineInfo", false);
}

int CDeepSuperviseImpl::SubmitInfoToStream(char* stream, int streamLen, const char* value, int valueLen) {
  if (stream == nullptr || value == nullptr) {
    Log(kNullParam, "tavir_deep_supervise::CDeepSuperviseImpl::SubmitInfoToStream");
    return -1;
  }
  // AppendStreamField does the appending and bounds checking; here only the null pointers are
  // refused.
  return AppendStreamField(stream, streamLen, value, valueLen);
}

// Writes 16 characters without a terminator.
void CDeepSuperviseImpl::ComputeTag(const char* text, int length, char tag[16]) {
  unsigned char digest[16];
  Md5Digest(text, length, digest);
  // Each MD5 byte picks a character by modulo 62; for example, byte 200 selects index 14.
  for (int i = 0; i < 16; ++i) tag[i] = kTagAlphabet[digest[i] % 62];
}

int CDeepSuperviseImpl::AddAdditionalEncryptedInfo(char* text, int bufferLen) {
  static const char kFunction[] = "tavir_deep_supervise::CDeepSuperviseImpl::AddAdditionalEncryptedInfo";
  if (text == nullptr) {
    Log(kNullParam, kFunction);
    return -1;
  }
  // A non-positive bufferLen gives length 0, and the size check below then fails.
  int length = static_cast<int>(strnlen(text, bufferLen > 0 ? bufferLen : 0));
  // The tag and a terminator must fit; for example, a 344-character text needs a bufferLen of at
  // least 361.
  if (bufferLen < length + 17) {
    Log("CDeepSuperviseImpl::%s,OutBuf too small,cannot add additional encrypted info!\n", kFunction);
    return -1;
  }
  ComputeTag(text, length, text + length);
  text[length + 16] = '\0';
  return 0;
}

int CDeepSuperviseImpl::AddAdditionalKeyInfo(char* text, int bufferLen, int* producedLen, const char* status,
                                             char keyFlag) {
  static const char kFunction[] = "tavir_deep_supervise::CDeepSuperviseImpl::AddAdditionalKeyInfo";
  if (text == nullptr || status == nullptr) {
    Log(kNullParam, kFunction);
    return -1;
  }
  int length = static_cast<int>(strnlen(text, bufferLen > 0 ? bufferLen : 0));
  if (bufferLen < length + 9) {
    Log("CDeepSuperviseImpl::%s,OutBuf too small,cannot add version info!\n", kFunction);
    return -1;
  }
  // The suffix has 8 characters; for example, status "0" and keyFlag 1 give "@1@1@0@1", and
  // keyFlag must be 0 to 9 to yield one digit.
  const char suffix[] = {'@', '1', '@', '1', '@', status[0], '@', static_cast<char>('0' + keyFlag), '\0'};
  memcpy(text + length, suffix, sizeof(suffix));
  if (producedLen != nullptr) *producedLen = length + 8;
  return 0;
}

// Scans back through at most 70 characters for up to four '@' signs, which mark the key type, key
// ID, status and the optional key flag.
bool CDeepSuperviseImpl::ParseAdditionalKeyInfo(char* text, DS_KEY_INFO* keyInfo, bool cut) {
  if (text == nullptr) return false;
  int length = static_cast<int>(strlen(text));
  if (length <= 5) return false;
  // The last (up to) four '@' within the last 70 characters, in ascending order.
  int at[4];
  int count = 0;
  for (int i = length - 1; i >= std::max(0, length - 70) && count < 4; --i) {
    if (text[i] == '@') at[count++] = i;
  }
  if (count < 3) return false;
  std::reverse(at, at + count);
  // The key type must be one character, and the key ID at most 62, so it fits DS_KEY_INFO's
  // 64-byte KeyID.
  if (at[1] != at[0] + 2 || at[2] - at[1] - 1 > 62) return false;
  // For "…@1@1@0@1" of length L, the signs lie at L-8, L-6, L-4 and L-2, giving type '1', ID "1",
  // status '0' and flag '1'; with only three signs, the flag is 'u'.
  if (text[length - 2] != '@' || (count == 4 && text[length - 4] != '@')) return false;
  if (keyInfo != nullptr) {
    memset(keyInfo, 0, sizeof(*keyInfo));
    keyInfo->KeyType = text[at[0] + 1];
    memcpy(keyInfo->KeyID, text + at[1] + 1, at[2] - at[1] - 1);
    keyInfo->Status = text[at[2] + 1];
    keyInfo->KeyFlag = count == 4 ? text[at[3] + 1] : 'u';
  }
  // Cutting starts at the first sign, so the whole suffix is zeroed.
  if (cut) memset(text + at[0], 0, length - at[0]);
  return true;
}

// The suffix is stripped first and the tag checked on what remains; the suffix is optional, so the
// parse result is ignored.
bool CDeepSuperviseImpl::VerifyAdditionalEncryptedInfo(char* text, int* remainingLen, DS_KEY_INFO* keyInfo) {
  if (text == nullptr || strlen(text) < 16) return false;
  ParseAdditionalKeyInfo(text, keyInfo, true);
  int length = static_cast<int>(strlen(text));
  if (length < 16) return false;
  char tag[16];
  ComputeTag(text, length - 16, tag);
  // On a mismatch, the suffix is already removed but the tag stays in place.
  if (memcmp(tag, text + length - 16, 16) != 0) return false;
  memset(text + length - 16, 0, 16);
  if (remainingLen != nullptr) *remainingLen = length - 16;
  return true;
}

}  // namespace tavir_deep_supervise
