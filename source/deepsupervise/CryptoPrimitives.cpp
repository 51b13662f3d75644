/*
 * Wraps OpenSSL 3 for the component: strict Base64, a length-prefixed Base64 frame built on it,
 * PEM loading and generation of RSA keys, one-block RSA encryption and decryption, and MD5 through
 * the framework's CMD5. Every RSA call loads its key from PEM text afresh and refuses any key that
 * is not RSA with a 256-byte block. It frees the key once the operation context holds it. Padding
 * characters map to OpenSSL modes; for '3' the type-2 block is built and checked here around raw
 * RSA, with eight marker bytes ending the padding.
 */
#include "deepsupervise/CryptoPrimitives.h"

#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "datastruct/MD5.h"

namespace tavir_deep_supervise {

namespace {

// The public-key loader picks its decoder structure by which of these begin markers the text
// contains, trying the SubjectPublicKeyInfo one first.
const char kSpkiMarker[] = "-----BEGIN PUBLIC KEY-----";
const char kPkcs1PublicMarker[] = "-----BEGIN RSA PUBLIC KEY-----";

// The PKCS#1 v1.5 type-2 block keeps at least 8 padding bytes; the rollback form sets
// the last 8 of them to this marker.
const unsigned char kRollbackMarker = 0x03;
const int kMinPadding = 8;

bool IsBase64Char(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Returning 0 from the passphrase callback makes the decode of an encrypted key fail.
int NoPassphrase(char*, size_t, size_t*, const OSSL_PARAM[], void*) { return 0; }

struct PkeyCtxDeleter {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};

// A 2048-bit RSA key, or null (and the key freed).
EVP_PKEY* RequireBlockSize(EVP_PKEY* key) {
  // EVP_PKEY_get_size is 256 for a 2048-bit RSA key; a null key passes through as null.
  if (key != nullptr && (!EVP_PKEY_is_a(key, "RSA") || EVP_PKEY_get_size(key) != kRsaBlockSize)) {
    EVP_PKEY_free(key);
    return nullptr;
  }
  return key;
}

int OpenSslPadding(char padding) {
  switch (padding) {
    case '1':
      return RSA_PKCS1_PADDING;
    case '2':
      return RSA_PKCS1_OAEP_PADDING;
    case '3':
    case '4':
      return RSA_NO_PADDING;  // the rollback form is built here on raw RSA
    default:
      // -1 makes both block functions fail before any key is loaded.
      return -1;
  }
}

bool NonZeroRandom(unsigned char* out, int n) {
  if (RAND_bytes(out, n) != 1) return false;
  for (int i = 0; i < n; ++i) {
    // Type-2 padding bytes must be non-zero, since the first zero ends the padding; each zero byte
    // is redrawn alone until it is not.
    while (out[i] == 0) {
      if (RAND_bytes(&out[i], 1) != 1) return false;
    }
  }
  return true;
}

// PKCS#1 v1.5 type 2 whose last eight padding bytes are the rollback marker.
bool PadRollback(const unsigned char* data, int length, unsigned char* block) {
  // At most 245 bytes: 256 less the two header bytes, the zero separator and the eight marker
  // bytes.
  if (length < 0 || length > kRsaBlockSize - 3 - kMinPadding) return false;
  // Example: 100 data bytes give padLength 153. That places 145 random bytes at 2..146, markers at
  // 147..154, the zero at 155 and the data at 156..255.
  int padLength = kRsaBlockSize - 3 - length;
  block[0] = 0;
  block[1] = 2;
  if (!NonZeroRandom(block + 2, padLength - kMinPadding)) return false;
  memset(block + 2 + padLength - kMinPadding, kRollbackMarker, kMinPadding);
  block[2 + padLength] = 0;
  if (length > 0) memcpy(block + 3 + padLength, data, length);
  return true;
}

// The type-2 check of the rollback form: a block that carries the marker is refused.
int UnpadRollback(const unsigned char* block, unsigned char* out) {
  if (block[0] != 0 || block[1] != 2) return -1;
  int zero = 2;
  while (zero < kRsaBlockSize && block[zero] != 0) ++zero;
  if (zero == kRsaBlockSize || zero - 2 < kMinPadding) return -1;
  bool marked = true;
  // Only the eight bytes right before the zero are compared.
  for (int i = zero - kMinPadding; i < zero; ++i) {
    if (block[i] != kRollbackMarker) {
      marked = false;
      break;
    }
  }
  if (marked) return -1;
  // Example: a zero at 155 leaves 256-155-1 = 100 bytes; out must hold up to 245.
  int length = kRsaBlockSize - zero - 1;
  memmove(out, block + zero + 1, length);
  return length;
}

}  // namespace

std::string Base64Encode(const void* data, int length) {
  if (data == nullptr || length <= 0) return std::string();
  // Room for 4 characters per started group of 3 bytes, so 5 bytes need 8.
  std::string text(4 * ((static_cast<size_t>(length) + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&text[0]), static_cast<const unsigned char*>(data), length);
  text.resize(n < 0 ? 0 : n);
  return text;
}

bool Base64Decode(const char* text, int textLength, std::vector<unsigned char>* out) {
  out->clear();
  if (text == nullptr || textLength < 0 || textLength % 4 != 0) return false;
  if (textLength == 0) return true;
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
  int fill = 0;
  // Only the last two characters may be '=', and the alphabet check below covers everything before
  // them, so '=' anywhere else fails.
  if (t[textLength - 1] == '=') ++fill;
  if (t[textLength - 2] == '=') ++fill;
  for (int i = 0; i < textLength - fill; ++i) {
    if (!IsBase64Char(t[i])) return false;
  }
  out->resize(static_cast<size_t>(textLength) / 4 * 3);
  int n = EVP_DecodeBlock(out->data(), t, textLength);
  if (n < 0) {
    out->clear();
    return false;
  }
  // EVP_DecodeBlock also counts the bytes of the '=' filling: 8 characters ending in '==' give 6,
  // less 2 is 4.
  out->resize(n - fill);
  return true;
}

bool EncodeLengthPrefixedBase64(const void* payload, int length, std::string* text) {
  if (payload == nullptr || length < 0) return false;
  std::vector<unsigned char> frame(static_cast<size_t>(length) + 4);
  uint32_t n = static_cast<uint32_t>(length);
  // The length goes out low byte first; a 5-byte payload makes a 9-byte frame and 12 characters.
  for (int i = 0; i < 4; ++i) frame[i] = static_cast<unsigned char>(n >> (8 * i));
  if (length > 0) memcpy(frame.data() + 4, payload, length);
  *text = Base64Encode(frame.data(), static_cast<int>(frame.size()));
  return !text->empty();
}

bool DecodeLengthPrefixedBase64(const char* text, std::vector<unsigned char>* payload) {
  payload->clear();
  if (text == nullptr) return false;
  size_t textLength = strlen(text);
  // The smallest frame, 4 bytes, takes 8 characters; the upper bound keeps the length within
  // Base64Decode's int.
  if (textLength <= 4 || textLength > 0x7fffffff) return false;
  std::vector<unsigned char> frame;
  if (!Base64Decode(text, static_cast<int>(textLength), &frame) || frame.size() < 4) return false;
  uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(frame[i]) << (8 * i);
  int32_t length = static_cast<int32_t>(n);
  // Read as signed, a field of 0x80000000 or above is negative and refused; bytes beyond the
  // stated length are dropped.
  if (length < 0 || static_cast<size_t>(length) > frame.size() - 4) return false;
  payload->assign(frame.begin() + 4, frame.begin() + 4 + length);
  return true;
}

EVP_PKEY* LoadRsaKeyFromPem(const char* keyText, bool isPublic) {
  if (keyText == nullptr) return nullptr;
  const char* structure = nullptr;
  // For a private key no structure is named, so the decoder may take any PEM structure that holds
  // an RSA key pair.
  int selection = EVP_PKEY_KEYPAIR;
  if (isPublic) {
    selection = EVP_PKEY_PUBLIC_KEY;
    if (strstr(keyText, kSpkiMarker) != nullptr) {
      structure = "SubjectPublicKeyInfo";
    } else if (strstr(keyText, kPkcs1PublicMarker) != nullptr) {
      structure = "type-specific";
    } else {
      return nullptr;
    }
  }
  EVP_PKEY* key = nullptr;
  OSSL_DECODER_CTX* ctx = OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", structure, "RSA", selection, nullptr, nullptr);
  if (ctx == nullptr) return nullptr;
  // An encrypted key is refused rather than prompted for.
  OSSL_DECODER_CTX_set_passphrase_cb(ctx, NoPassphrase, nullptr);
  // Length -1 makes the memory BIO read up to the terminating NUL of keyText.
  BIO* bio = BIO_new_mem_buf(keyText, -1);
  if (bio == nullptr || OSSL_DECODER_from_bio(ctx, bio) != 1) {
    EVP_PKEY_free(key);
    key = nullptr;
  }
  BIO_free(bio);
  OSSL_DECODER_CTX_free(ctx);
  return key;
}

int RsaPublicEncryptBlock(const unsigned char* data, int length, const char* publicKeyText, unsigned char* out,
                          char padding) {
  int mode = OpenSslPadding(padding);
  if (mode < 0 || data == nullptr || out == nullptr || length < 0) return -1;
  EVP_PKEY* key = RequireBlockSize(LoadRsaKeyFromPem(publicKeyText, true));
  if (key == nullptr) return -1;
  // The context takes its own reference to the key, so freeing ours next leaves the context
  // usable.
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
  EVP_PKEY_free(key);
  unsigned char block[kRsaBlockSize];
  const unsigned char* in = data;
  size_t inLength = static_cast<size_t>(length);
  if (padding == '3') {
    // The rollback form is built here and goes through raw RSA as one full 256-byte block.
    if (!PadRollback(data, length, block)) return -1;
    in = block;
    inLength = kRsaBlockSize;
  }
  size_t outLength = kRsaBlockSize;
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), mode) != 1 ||
      EVP_PKEY_encrypt(ctx.get(), out, &outLength, in, inLength) != 1 || outLength != kRsaBlockSize) {
    return -1;
  }
  return kRsaBlockSize;
}

int RsaPrivateDecryptBlock(const unsigned char* data, int length, const char* privateKeyText, unsigned char* out,
                           char padding) {
  int mode = OpenSslPadding(padding);
  if (mode < 0 || data == nullptr || out == nullptr || length < 0) return -1;
  EVP_PKEY* key = RequireBlockSize(LoadRsaKeyFromPem(privateKeyText, false));
  if (key == nullptr) return -1;
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
  EVP_PKEY_free(key);
  if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), mode) != 1) return -1;
#ifdef OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION
  // A bad PKCS#1 v1.5 block must fail, not decrypt to a synthetic message.
  if (mode == RSA_PKCS1_PADDING) {
    unsigned int off = 0;
    OSSL_PARAM params[] = {OSSL_PARAM_construct_uint(OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION, &off),
                           OSSL_PARAM_construct_end()};
    if (EVP_PKEY_CTX_set_params(ctx.get(), params) != 1) return -1;
  }
#endif
  unsigned char block[kRsaBlockSize];
  size_t outLength = kRsaBlockSize;
  if (EVP_PKEY_decrypt(ctx.get(), block, &outLength, data, static_cast<size_t>(length)) != 1) return -1;
  if (padding == '3') {
    // Raw RSA output must be the whole block before the type-2 check can read it.
    if (outLength != kRsaBlockSize) return -1;
    return UnpadRollback(block, out);
  }
  // For '1', '2' and '4', OpenSSL's own result is copied as it is; out needs room for 256 bytes.
  memcpy(out, block, outLength);
  return static_cast<int>(outLength);
}

int GenerateRsaKeyPair(std::string* publicText, std::string* privateText) {
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* key = nullptr;
  // The public exponent stays OpenSSL's default, 65537.
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), 2048) != 1 ||
      EVP_PKEY_generate(ctx.get(), &key) != 1) {
    return -1;
  }
  auto write = [key](int selection, std::string* text) {
    // The 'type-specific' PEM structure gives PKCS#1 texts, whose public begin marker
    // LoadRsaKeyFromPem accepts.
    OSSL_ENCODER_CTX* enc = OSSL_ENCODER_CTX_new_for_pkey(key, selection, "PEM", "type-specific", nullptr);
    BIO* bio = BIO_new(BIO_s_mem());
    bool ok = enc != nullptr && bio != nullptr && OSSL_ENCODER_to_bio(enc, bio) == 1;
    if (ok) {
      char* data = nullptr;
      long n = BIO_get_mem_data(bio, &data);
      // The BIO's data is copied out before BIO_free releases it.
      text->assign(data, n > 0 ? static_cast<size_t>(n) : 0);
      ok = n > 0;
    }
    BIO_free(bio);
    OSSL_ENCODER_CTX_free(enc);
    return ok;
  };
  // The private text is written only when the public one succeeded; on failure publicText may
  // already be filled.
  bool ok = write(EVP_PKEY_PUBLIC_KEY, publicText) && write(EVP_PKEY_KEYPAIR, privateText);
  EVP_PKEY_free(key);
  return ok ? 0 : -1;
}

void Md5Digest(const void* data, int length, unsigned char out[16]) {
  // Negative lengths become 0 here, so CMD5's -1 text form is never reached; null data or length 0
  // gives the digest of the empty message.
  tavir_wux::CMD5 md5(data, data != nullptr && length > 0 ? length : 0);
  memcpy(out, md5.GetDigest(), 16);
}

// Level 3 passes and level 6 does not.
bool IsLogLevelEnabled(int level) { return level <= 5; }

}  // namespace tavir_deep_supervise
