// Internal to the terminal-information component. Any thread. The component's key
// material: the two built-in public keys come from the build (WUX_DS_PUBLIC_KEY_A and
// WUX_DS_PUBLIC_KEY_B, PEM texts; empty when not configured) and the decryption key is
// read, at each use, from the PEM file named by WUX_DS_DECRYPT_KEY_FILE. No private key
// is compiled in. The setters are seams for tests and tools that embed the component.
#pragma once

#include <string>

namespace tavir_deep_supervise {

class CKeyConfig {
 public:
  // Built-in key A when keyA, else key B (the public half of the decryption key).
  static std::string GetBuiltinPublicKey(bool keyA);
  static std::string GetDecryptKeyFile();
  // The decryption key's PEM text; empty when the file is missing, unreadable or larger
  // than any RSA-2048 key file.
  static std::string ReadDecryptKey();

  static void SetBuiltinPublicKeys(const std::string& keyA, const std::string& keyB);
  static void SetDecryptKeyFile(const std::string& path);
};

}  // namespace tavir_deep_supervise
