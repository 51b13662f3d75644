/*
 * Holds the component's key settings in one process-wide object that is created on first use and
 * guarded by a single mutex. Getters return copies taken under the lock and setters replace values
 * under it. The decryption key itself is read from its file at every call, so a changed path takes
 * effect at the next decryption.
 */
#include "deepsupervise/KeyConfig.h"

#include <cstdio>
#include <mutex>

#include "datastruct/OpenFile.h"

#ifndef WUX_DS_PUBLIC_KEY_A
// Left undefined at build time, the built-in keys are empty strings.
#define WUX_DS_PUBLIC_KEY_A ""
#endif
#ifndef WUX_DS_PUBLIC_KEY_B
#define WUX_DS_PUBLIC_KEY_B ""
#endif
#ifndef WUX_DS_DECRYPT_KEY_FILE
#define WUX_DS_DECRYPT_KEY_FILE "/etc/zenq/ds_decrypt_key.pem"
#endif

namespace tavir_deep_supervise {

namespace {

// A PEM RSA-2048 private key is under 2 KB; anything far larger is no such key.
const size_t kMaxKeyFileSize = 8192;

struct SKeys {
  std::mutex lock;  // guards the three texts
  std::string keyA = WUX_DS_PUBLIC_KEY_A;
  std::string keyB = WUX_DS_PUBLIC_KEY_B;
  std::string decryptKeyFile = WUX_DS_DECRYPT_KEY_FILE;
};

// A function-local static is built on the first call, and C++ makes that safe even when several
// threads make the first call at once.
SKeys& Keys() {
  static SKeys keys;
  return keys;
}

}  // namespace

std::string CKeyConfig::GetBuiltinPublicKey(bool keyA) {
  std::lock_guard<std::mutex> guard(Keys().lock);
  return keyA ? Keys().keyA : Keys().keyB;
}

std::string CKeyConfig::GetDecryptKeyFile() {
  std::lock_guard<std::mutex> guard(Keys().lock);
  return Keys().decryptKeyFile;
}

std::string CKeyConfig::ReadDecryptKey() {
  // The path is copied under the lock, and the lock is released before the file is read.
  std::string path = GetDecryptKeyFile();
  FILE* file = path.empty() ? nullptr : tavir_wux::OpenFileForReading(path.c_str());
  if (file == nullptr) return std::string();
  // One byte more than the limit is read so that an oversized file shows. An 8193-byte file gives
  // n = 8193 and an empty result, while an 8192-byte file is kept.
  std::string text(kMaxKeyFileSize + 1, '\0');
  size_t n = fread(&text[0], 1, text.size(), file);
  fclose(file);
  if (n == 0 || n > kMaxKeyFileSize) return std::string();
  text.resize(n);
  return text;
}

void CKeyConfig::SetBuiltinPublicKeys(const std::string& keyA, const std::string& keyB) {
  std::lock_guard<std::mutex> guard(Keys().lock);
  Keys().keyA = keyA;
  Keys().keyB = keyB;
}

void CKeyConfig::SetDecryptKeyFile(const std::string& path) {
  std::lock_guard<std::mutex> guard(Keys().lock);
  Keys().decryptKeyFile = path;
}

}  // namespace tavir_deep_supervise
