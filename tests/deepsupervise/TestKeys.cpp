/*
 * Makes RSA test keys with OpenSSL and uses OpenSSL's own RSA and MD5 to give reference results.
 * Each key is generated once and kept as PEM text in three forms. For each call, the oracle
 * functions parse the PEM they need back into a key and free it afterwards. KeyNo caches keys by
 * number under a mutex, and SmallKey keeps its key in a function-local static.
 */
#include "TestKeys.h"

#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <map>
#include <memory>
#include <mutex>


namespace dstest {

namespace {

// Gives an empty string when no encoder context can be made or encoding fails.
std::string Encode(EVP_PKEY* key, int selection, const char* structure) {
  OSSL_ENCODER_CTX* ctx = OSSL_ENCODER_CTX_new_for_pkey(key, selection, "PEM", structure, nullptr);
  BIO* bio = BIO_new(BIO_s_mem());
  std::string text;
  if (ctx != nullptr && OSSL_ENCODER_to_bio(ctx, bio) == 1) {
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    text.assign(data, n);
  }
  BIO_free(bio);
  OSSL_ENCODER_CTX_free(ctx);
  return text;
}

TestKey Make(unsigned int bits) {
  EVP_PKEY* key = EVP_RSA_gen(bits);
  TestKey k;
  k.pkcs1Public = Encode(key, EVP_PKEY_PUBLIC_KEY, "type-specific");
  k.spkiPublic = Encode(key, EVP_PKEY_PUBLIC_KEY, "SubjectPublicKeyInfo");
  k.privatePem = Encode(key, EVP_PKEY_KEYPAIR, "type-specific");
  EVP_PKEY_free(key);
  return k;
}

// Returns null when the PEM cannot be parsed; the callers free any key it returns.
EVP_PKEY* Read(const std::string& pem, bool isPrivate) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  EVP_PKEY* key = isPrivate ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr)
                            : PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  return key;
}

}  // namespace

const TestKey& KeyNo(int n) {
  static std::mutex lock;
  static std::map<int, TestKey> keys;
  std::lock_guard<std::mutex> guard(lock);
  auto it = keys.find(n);
  // std::map keeps its elements in place on later inserts, so references handed out earlier stay
  // valid. The first request for a number generates a new 2048-bit key while the lock is held.
  if (it == keys.end()) it = keys.emplace(n, Make(2048)).first;
  return it->second;
}

const TestKey& SmallKey() {
  static TestKey key = Make(1024);
  return key;
}

// Always reads 256 bytes from block, the size of one RSA-2048 block, and returns an empty vector
// when any step fails.
std::vector<unsigned char> OracleDecrypt(const TestKey& key, const unsigned char* block, int padding) {
  EVP_PKEY* pkey = Read(key.privatePem, true);
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, pkey, nullptr);
  std::vector<unsigned char> out(256);
  size_t n = out.size();
  bool ok = EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, padding) == 1 &&
            EVP_PKEY_decrypt(ctx, out.data(), &n, block, 256) == 1;
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(pkey);
  out.resize(ok ? n : 0);
  return out;
}

std::vector<unsigned char> OracleEncrypt(const TestKey& key, const void* data, size_t length, int padding) {
  EVP_PKEY* pkey = Read(key.spkiPublic, false);
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, pkey, nullptr);
  std::vector<unsigned char> out(256);
  size_t n = out.size();
  bool ok = EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, padding) == 1 &&
            EVP_PKEY_encrypt(ctx, out.data(), &n, static_cast<const unsigned char*>(data), length) == 1;
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(pkey);
  out.resize(ok ? n : 0);
  return out;
}

// Returns 32 lowercase hex digits, high nibble first for each digest byte.
std::string Md5Hex(const void* data, size_t length) {
  unsigned char digest[16];
  unsigned int n = 0;
  EVP_Digest(data, length, digest, &n, EVP_md5(), nullptr);
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < n; ++i) {
    text.push_back(digits[digest[i] >> 4]);
    text.push_back(digits[digest[i] & 15]);
  }
  return text;
}

}  // namespace dstest
