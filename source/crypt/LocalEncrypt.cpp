/*
 * Password digests and key decryption exposed with C linkage. encodeSha256 gives the hex SHA-256
 * of a user id followed directly by a password. encodeDBPasswd turns such a digest into a stored
 * form of PBKDF2 digits followed by a fresh random salt. compareSaltSha256 recomputes the digits
 * from the salt inside a stored form and compares them with CRYPTO_memcmp. getPrivateDecrypt reads
 * an RSA private key from a Base64 key file and decrypts the first 256-byte block of a password
 * file with it. Every local copy of key, record or password is wiped with OPENSSL_cleanse before
 * it goes out of scope.
 */
#include "crypt/LocalEncrypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "datastruct/OpenFile.h"
#include "deepsupervise/CryptoPrimitives.h"
#include "event/EventMonitor.h"
#include "event/FatalError.h"

using tavir_wux::CEventMonitor;
using tavir_wux::LOG_ERROR;
using tavir_wux::OpenFileForReading;

namespace {

const char kCategory[] = "crypt";
// Hex digits of a 32-byte SHA-256 digest.
const int kSha256Digits = 64;
const int kSaltLength = 10;
// Hex digits of the 16-byte PBKDF2 output.
const int kDigestDigits = 32;
// Stored form: 32 digest digits then 10 salt characters, 42 in all, with no terminator counted.
const int kDBPasswdLength = kDigestDigits + kSaltLength;
// The salted digest is PBKDF2-HMAC-SHA256 of the SHA-256 form, cut to 16 bytes; the
// iterations make each guess against a stored form costly.
const int kSaltedIterations = 10000;

// Key file: Base64 of the key record; the record holds the PEM private key at offset 220.
const size_t kMaxKeyFileText = 8191;
// The PEM text, including its terminating zero, must fit in 4116 - 220 = 3896 bytes.
const size_t kKeyRecordSize = 4116;
const size_t kKeyTextOffset = 220;
// One RSA block read from the password file.
const size_t kPasswordBlock = 256;

// Writes 2 * length lower-case digits and no terminator; for example, byte 0x3c becomes '3' then
// 'c'.
void ToHex(const unsigned char* data, int length, char* out) {
  static const char digits[] = "0123456789abcdef";
  for (int i = 0; i < length; ++i) {
    out[2 * i] = digits[data[i] >> 4];
    out[2 * i + 1] = digits[data[i] & 15];
  }
}

// 10 characters, each an upper-case letter, a lower-case letter or a digit, from the
// system's random generator (the C library's generator is the host's and stays untouched).
std::string generateRandomSalt(int length) {
  std::string salt;
  std::vector<unsigned char> random(2 * static_cast<size_t>(length));
  // A generator failure gives an empty salt; encodeDBPasswd checks the length and then leaves its
  // output zeroed.
  if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) return salt;
  for (int i = 0; i < length; ++i) {
    unsigned char a = random[2 * i];
    unsigned char b = random[2 * i + 1];
    // The second byte picks the class (1 upper case, 2 lower case, 0 digit) and the first picks
    // within it; for example, a = 30 in class 1 gives 'A' + 4, which is 'E'.
    switch (b % 3) {
      case 1:
        salt.push_back(static_cast<char>('A' + a % 26));
        break;
      case 2:
        salt.push_back(static_cast<char>('a' + a % 26));
        break;
      default:
        salt.push_back(static_cast<char>('0' + a % 10));
        break;
    }
  }
  return salt;
}

// The 32 digest digits of a SHA-256 form under a salt of kSaltLength characters.
bool SaltedDigits(const char* sha256Passwd, const char* salt, char* digits) {
  unsigned char digest[16];
  // Exactly kSaltLength salt bytes are used, whether or not a terminator follows, so the salt can
  // be read from inside a stored form.
  if (PKCS5_PBKDF2_HMAC(sha256Passwd, static_cast<int>(strlen(sha256Passwd)),
                        reinterpret_cast<const unsigned char*>(salt), kSaltLength, kSaltedIterations, EVP_sha256(),
                        sizeof(digest), digest) != 1) {
    return false;
  }
  // digits receives 32 characters with no terminator.
  ToHex(digest, sizeof(digest), digits);
  return true;
}

// Reads at most max + 1 bytes; false when the file cannot be opened.
bool ReadFile(const char* path, size_t max, std::string* content) {
  FILE* file = OpenFileForReading(path);
  if (file == nullptr) return false;
  // One byte beyond max is read so that a longer file shows up as a size above max.
  content->assign(max + 1, '\0');
  size_t n = fread(&(*content)[0], 1, content->size(), file);
  fclose(file);
  content->resize(n);
  return true;
}

// The private key text of a key file's content, or empty for a bad key file.
std::string KeyFromKeyFile(std::string text) {
  // A file that filled the extra byte is too long, and so it is rejected.
  if (text.size() > kMaxKeyFileText) return std::string();
  // The text is cut at its first zero byte, then trailing newlines, carriage returns and spaces
  // are stripped before decoding.
  text.resize(strnlen(text.c_str(), text.size()));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  std::vector<unsigned char> record;
  std::string key;
  // The decoded record must reach past offset 220 and be at most 4116 bytes long.
  if (tavir_deep_supervise::Base64Decode(text.c_str(), static_cast<int>(text.size()), &record) &&
      record.size() > kKeyTextOffset && record.size() <= kKeyRecordSize) {
    // The rest of the record counts as zero bytes; the key must end inside it.
    record.resize(kKeyRecordSize, 0);
    const char* pem = reinterpret_cast<const char*>(record.data()) + kKeyTextOffset;
    size_t n = strnlen(pem, kKeyRecordSize - kKeyTextOffset);
    // The key is taken only if a zero byte ends it inside the record; otherwise the key text stays
    // empty.
    if (n < kKeyRecordSize - kKeyTextOffset) key.assign(pem, n);
  }
  OPENSSL_cleanse(record.data(), record.size());
  OPENSSL_cleanse(&text[0], text.size());
  return key;
}

std::string getPrivateDecryptImpl(const char* RsaPasswordFile, const char* privateKeyFile) {
  static const char kFunction[] = "getPrivateDecryptImpl";
  // Null paths are reported and then stop the process.
  if (RsaPasswordFile == nullptr || privateKeyFile == nullptr) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "%s RSA:RsaPasswordFile or privateKeyFile is NULL", kFunction);
    EmergencyExit("crypt RSA: RsaPasswordFile or privateKeyFile is NULL");
  }
  std::string keyFile;
  if (!ReadFile(privateKeyFile, kMaxKeyFileText, &keyFile)) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "%s privateKeyFilename[%s] open error", kFunction,
                               privateKeyFile);
    EmergencyExit("crypt RSA: privateKeyFilename open error");
  }
  std::string key = KeyFromKeyFile(keyFile);
  OPENSSL_cleanse(&keyFile[0], keyFile.size());
  if (key.empty()) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "%s privateKeyFilename[%s] bad key", kFunction, privateKeyFile);
  }

  std::string cipher;
  // At most 257 bytes are read, and only the first 256 are used.
  if (!ReadFile(RsaPasswordFile, kPasswordBlock, &cipher)) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "%s inputPassword[%s] open error", kFunction, RsaPasswordFile);
    EmergencyExit("crypt RSA: inputPassword open error");
  }
  // Only the first block is read; missing bytes count as zero.
  cipher.resize(kPasswordBlock, '\0');

  unsigned char plain[tavir_deep_supervise::kRsaBlockSize];
  int n = tavir_deep_supervise::RsaPrivateDecryptBlock(reinterpret_cast<const unsigned char*>(cipher.data()),
                                                       static_cast<int>(kPasswordBlock), key.c_str(), plain, '1');
  OPENSSL_cleanse(&key[0], key.size());
  std::string password;
  // The password ends at the first zero byte within the n decrypted bytes; a result of n <= 0
  // leaves it empty.
  if (n > 0) password.assign(reinterpret_cast<const char*>(plain), strnlen(reinterpret_cast<const char*>(plain), n));
  OPENSSL_cleanse(plain, sizeof(plain));
  return password;
}

}  // namespace

extern "C" {

bool encodeSha256(const char* UserID, const char* Passwd, char* OutBuf, int BufSize) {
  if (UserID == nullptr || Passwd == nullptr || OutBuf == nullptr || BufSize <= 0) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "UserID Passwd OutBuf\xB2\xBB\xC4\xDC\xCE\xAA" "NULL");
    return false;
  }
  int userLength = static_cast<int>(strlen(UserID));
  int passwdLength = static_cast<int>(strlen(Passwd));
  if (userLength == 0 || passwdLength == 0) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "UserID size[%d] PasswdLen size[%d]\n", userLength,
                               passwdLength);
    return false;
  }
  // The output is zeroed first, so every later failure leaves it all zeros. With BufSize above 64,
  // the 64 digits end up zero-terminated; with exactly 64, they have no terminator.
  memset(OutBuf, 0, BufSize);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  unsigned char digest[32];
  unsigned int digestLength = 0;
  // The user id and password are hashed back to back with no separator between them.
  bool ok = ctx != nullptr && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
            EVP_DigestUpdate(ctx, UserID, userLength) == 1 && EVP_DigestUpdate(ctx, Passwd, passwdLength) == 1 &&
            EVP_DigestFinal_ex(ctx, digest, &digestLength) == 1 && digestLength == sizeof(digest);
  EVP_MD_CTX_free(ctx);
  if (!ok) return false;
  // A buffer shorter than 64 is refused after hashing, and the output stays zeroed.
  if (BufSize < kSha256Digits) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "BufSize[%d] \xCC\xAB\xD0\xA1\n", BufSize);
    return false;
  }
  ToHex(digest, sizeof(digest), OutBuf);
  return true;
}

void encodeDBPasswd(const char* Sha256Passwd, char* OutBuf, int BufSize) {
  // BufSize must be at least 42; the stored form is terminated only when BufSize is above 42.
  if (Sha256Passwd == nullptr || Sha256Passwd[0] == '\0' || OutBuf == nullptr || BufSize < kDBPasswdLength) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory,
                               "Sha256Passwd\xBA\xCD" "OutBuf\xB2\xBB\xC4\xDC\xCE\xAA" "NULL\xBB\xF2\xD5\xDF"
                               "BufSize\xCC\xAB\xD0\xA1\n");
    return;
  }
  memset(OutBuf, 0, BufSize);
  std::string salt = generateRandomSalt(kSaltLength);
  if (static_cast<int>(salt.size()) != kSaltLength || !SaltedDigits(Sha256Passwd, salt.c_str(), OutBuf)) return;
  // The salt follows the digits, giving the layout that compareSaltSha256 splits at offset 32.
  memcpy(OutBuf + kDigestDigits, salt.data(), kSaltLength);
}

bool compareSaltSha256(const char* Sha256Passwd, const char* DBPasswd) {
  if (Sha256Passwd == nullptr || DBPasswd == nullptr) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory,
                               "Sha256Passwd \xBA\xCD DBPasswd \xB2\xBB\xC4\xDC\xCE\xAA" "NULL\n");
    return false;
  }
  // The stored form needs at least 42 non-zero characters; anything after the 42nd is ignored.
  int length = static_cast<int>(strnlen(DBPasswd, kDBPasswdLength));
  if (length < kDBPasswdLength) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "DBPasswd size[%d] is below %d\n", length, kDBPasswdLength);
    return false;
  }
  char digits[kDigestDigits];
  // The salt is characters 32 to 41 of the stored form.
  if (!SaltedDigits(Sha256Passwd, DBPasswd + kDigestDigits, digits)) return false;
  // CRYPTO_memcmp takes the same time wherever the digits differ.
  if (CRYPTO_memcmp(digits, DBPasswd, kDigestDigits) != 0) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory,
                               "Sha256Passwd DBPasswd \xC3\xDC\xC2\xEB\xB2\xBB\xD2\xBB\xD6\xC2");
    return false;
  }
  return true;
}

void getPrivateDecrypt(const char* RsaPasswordFile, const char* privateKeyFile, char* OutBuf, int BufSize) {
  // An unusable output buffer stops the process.
  if (OutBuf == nullptr || BufSize <= 0) {
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "%s OutBuf is NULL or BufSize == 0", "getPrivateDecrypt");
    EmergencyExit("crypt RSA: OutBuf is NULL or BufSize == 0");
  }
  memset(OutBuf, 0, BufSize);
  std::string password = getPrivateDecryptImpl(RsaPasswordFile, privateKeyFile);
  // A password longer than BufSize is wiped and then stops the process. One of exactly BufSize
  // characters fits but has no terminator, for example a 16-character password in a 16-byte
  // buffer.
  if (static_cast<size_t>(BufSize) < password.size()) {
    OPENSSL_cleanse(&password[0], password.size());
    CEventMonitor::ReportEvent(LOG_ERROR, kCategory, "%s  BufSize[%d]\xCC\xAB\xD0\xA1", "getPrivateDecrypt", BufSize);
    EmergencyExit("crypt RSA: BufSize\xCC\xAB\xD0\xA1");
  }
  memcpy(OutBuf, password.data(), password.size());
  OPENSSL_cleanse(&password[0], password.size());
}

}  // extern "C"
