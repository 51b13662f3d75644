// Test support for the terminal-information tests: RSA keys generated at run time with
// OpenSSL (cached per process) and OpenSSL's own RSA operations as the oracle.
#pragma once

#include <string>
#include <vector>

namespace dstest {

struct TestKey {
  std::string pkcs1Public;  // "RSA PUBLIC KEY"
  std::string spkiPublic;   // "PUBLIC KEY"
  std::string privatePem;   // "RSA PRIVATE KEY"
};

// Distinct RSA-2048 keys, made once per process.
const TestKey& KeyNo(int n);
// An RSA-1024 key: readable, but not of the block size.
const TestKey& SmallKey();

// OpenSSL's decryption of one block with padding RSA_*_PADDING; empty on failure.
std::vector<unsigned char> OracleDecrypt(const TestKey& key, const unsigned char* block, int padding);
std::vector<unsigned char> OracleEncrypt(const TestKey& key, const void* data, size_t length, int padding);

std::string Md5Hex(const void* data, size_t length);

}  // namespace dstest
