// libFuzzer target: the two files the exported key-file function reads - the key file
// (Base64 of the key record holding a PEM private key) and the password file (one RSA
// block) - and the salted password comparison. The first byte chooses which file the
// input is, the other one being a good file made at start-up with a key made then, or
// whether the input is split into both; or the input is a stored salted form compared
// with a password. Real files in a temporary directory. A good key file and a good
// password file must give back the password; nothing may stop the process.
#include <openssl/crypto.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "crypt/LocalEncrypt.h"
#include "deepsupervise/CryptoPrimitives.h"

using namespace tavir_deep_supervise;

namespace {

const char kPassword[] = "fuzz-password";
const size_t kKeyRecordSize = 4116;
const size_t kKeyTextOffset = 220;

struct Files {
  std::string directory;
  std::string goodKey;       // content of a good key file
  std::string goodPassword;  // content of a good password file (its block)
  std::string keyPath;
  std::string passwordPath;
  char salted[43];  // the stored salted form of kPassword's SHA-256 form
  char sha256[65];
};

Files* g_pFiles = nullptr;

void Check(bool condition) {
  if (!condition) abort();
}

void WriteFile(const std::string& path, const void* data, size_t size) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr || (size > 0 && fwrite(data, 1, size, file) != size)) abort();
  fclose(file);
}

std::string Decrypt() {
  char out[300];
  getPrivateDecrypt(g_pFiles->passwordPath.c_str(), g_pFiles->keyPath.c_str(), out, sizeof(out));
  Check(strnlen(out, sizeof(out)) <= 256);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_pFiles = new Files;
  char directory[] = "/tmp/fuzz-key-file-XXXXXX";
  if (mkdtemp(directory) == nullptr) abort();
  g_pFiles->directory = directory;
  g_pFiles->keyPath = g_pFiles->directory + "/key";
  g_pFiles->passwordPath = g_pFiles->directory + "/password";
  atexit([] {
    unlink(g_pFiles->keyPath.c_str());
    unlink(g_pFiles->passwordPath.c_str());
    rmdir(g_pFiles->directory.c_str());
  });

  std::string publicText;
  std::string privateText;
  if (GenerateRsaKeyPair(&publicText, &privateText) != 0 || privateText.size() >= kKeyRecordSize - kKeyTextOffset) {
    abort();
  }
  std::vector<unsigned char> record(kKeyRecordSize, 0);
  memcpy(record.data() + kKeyTextOffset, privateText.data(), privateText.size());
  g_pFiles->goodKey = Base64Encode(record.data(), static_cast<int>(record.size())) + "\n";
  unsigned char block[kRsaBlockSize];
  if (RsaPublicEncryptBlock(reinterpret_cast<const unsigned char*>(kPassword), sizeof(kPassword) - 1,
                            publicText.c_str(), block, '1') != kRsaBlockSize) {
    abort();
  }
  g_pFiles->goodPassword.assign(reinterpret_cast<const char*>(block), sizeof(block));

  // The good pair gives the password back.
  WriteFile(g_pFiles->keyPath, g_pFiles->goodKey.data(), g_pFiles->goodKey.size());
  WriteFile(g_pFiles->passwordPath, g_pFiles->goodPassword.data(), g_pFiles->goodPassword.size());
  if (Decrypt() != kPassword) abort();

  if (!encodeSha256("fuzz", kPassword, g_pFiles->sha256, sizeof(g_pFiles->sha256))) abort();
  memset(g_pFiles->salted, 0, sizeof(g_pFiles->salted));
  encodeDBPasswd(g_pFiles->sha256, g_pFiles->salted, 42);
  if (!compareSaltSha256(g_pFiles->sha256, g_pFiles->salted)) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t* rest = data + 1;
  const size_t length = size - 1;
  switch (data[0] % 4) {
    case 0:  // a key file with the good password file
      WriteFile(g_pFiles->keyPath, rest, length);
      WriteFile(g_pFiles->passwordPath, g_pFiles->goodPassword.data(), g_pFiles->goodPassword.size());
      Decrypt();
      break;
    case 1: {  // a password file with the good key file
      WriteFile(g_pFiles->keyPath, g_pFiles->goodKey.data(), g_pFiles->goodKey.size());
      WriteFile(g_pFiles->passwordPath, rest, length);
      std::string password = Decrypt();
      // The good block, whatever follows it, gives the password.
      if (length >= kRsaBlockSize && memcmp(rest, g_pFiles->goodPassword.data(), kRsaBlockSize) == 0) {
        Check(password == kPassword);
      }
      break;
    }
    case 2: {  // both files, split where the second byte says
      size_t split = length > 0 ? rest[0] * length / 256 : 0;
      WriteFile(g_pFiles->keyPath, rest, split);
      WriteFile(g_pFiles->passwordPath, rest + split, length - split);
      Decrypt();
      break;
    }
    default: {  // a stored salted form, NUL-terminated, against the good SHA-256 form
      std::vector<char> stored(rest, rest + length);
      stored.push_back('\0');
      // One comparison per input: each costs the salted digest's many iterations.
      bool same = compareSaltSha256(g_pFiles->sha256, stored.data());
      // Only the stored form of this password, with its own salt, compares equal.
      if (same) Check(strncmp(stored.data(), g_pFiles->salted, 32) == 0);
      break;
    }
  }
  return 0;
}
