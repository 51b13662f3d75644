// Internal to the terminal-information component. Any thread; no state. The certificate
// request and response records and their byte streams (16-bit little-endian lengths,
// texts without terminators). Readers refuse any length beyond its record field or
// beyond the stream.
#pragma once

#include <cstddef>
#include <vector>

namespace tavir_deep_supervise {

struct DS_USER_CERT_REQUEST {
  char PubKey[2048];  // the requester's public key, PKCS#1 PEM
  char EncryptType;
  char AppID[31];
  unsigned char Digest[16];  // MD5 of the authorisation code
  int DigestLen;
};

struct DS_USER_CERT_RESPONSE {
  char AppID[31];
  char EncryptType;  // padding with which the key was encrypted
  char KeyType;      // DS_ENCRYPT_TYPE registered with the delivered key
  char KeyID[64];
  unsigned char Digest[16];  // MD5 of the cipher
  int DigestLen;
  char DigestType;  // '6' for MD5
  int CipherLen;    // a multiple of 256
  unsigned char Cipher[2048];
};

void WriteRequestStream(const DS_USER_CERT_REQUEST& request, std::vector<unsigned char>* stream);
bool ReadRequestStream(const unsigned char* stream, size_t length, DS_USER_CERT_REQUEST* request);

void WriteResponseStream(const DS_USER_CERT_RESPONSE& response, std::vector<unsigned char>* stream);
bool ReadResponseStream(const unsigned char* stream, size_t length, DS_USER_CERT_RESPONSE* response);

}  // namespace tavir_deep_supervise
