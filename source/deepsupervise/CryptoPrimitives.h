// Internal to the terminal-information component and the key-file functions. Any thread;
// no shared state. RSA, digest and Base64 primitives over OpenSSL 3. Failures show only
// in the result; nothing is printed.
#pragma once

#include <openssl/types.h>

#include <string>
#include <vector>

namespace tavir_deep_supervise {

// Size of one RSA block; only 2048-bit keys are used.
constexpr int kRsaBlockSize = 256;

// Standard Base64 on one line, '=' filled.
std::string Base64Encode(const void* data, int length);
// Strict inverse of Base64Encode: false for a length that is no multiple of 4, a
// character outside the alphabet or misplaced '=' filling.
bool Base64Decode(const char* text, int textLength, std::vector<unsigned char>* out);

// Base64 of a 4-byte little-endian signed length followed by the payload.
bool EncodeLengthPrefixedBase64(const void* payload, int length, std::string* text);
// False for a null text, one of 4 characters or fewer, bad Base64, or a length field that
// is negative or larger than the bytes that follow it.
bool DecodeLengthPrefixedBase64(const char* text, std::vector<unsigned char>* payload);

// With isPublic: a SubjectPublicKeyInfo ("PUBLIC KEY") text, else a PKCS#1
// ("RSA PUBLIC KEY") text, told apart by their begin markers. Without: an unencrypted
// RSA private key. Null when the text holds no such RSA key. The caller frees the key.
EVP_PKEY* LoadRsaKeyFromPem(const char* keyText, bool isPublic);

// Encrypts length bytes into one 256-byte block under the public key text with the
// padding character '1' to '4'. 256, or -1 when the key cannot be read or is not a
// 2048-bit RSA key, the character is unknown or the padding refuses the length.
int RsaPublicEncryptBlock(const unsigned char* data, int length, const char* publicKeyText, unsigned char* out,
                          char padding);
// Decrypts one block with the private key text into out (256 bytes); the number of plain
// bytes or -1.
int RsaPrivateDecryptBlock(const unsigned char* data, int length, const char* privateKeyText, unsigned char* out,
                           char padding);

// A new RSA-2048 key pair as PKCS#1 PEM texts. 0, or -1 on failure.
int GenerateRsaKeyPair(std::string* publicText, std::string* privateText);

void Md5Digest(const void* data, int length, unsigned char out[16]);

// The component's log level is fixed at 5; its failure lines have level 3.
bool IsLogLevelEnabled(int level);

}  // namespace tavir_deep_supervise
