// Test support: certificates and keys made at test time (RSA 2048, SHA-256) and written as
// PEM files into a temporary directory that lives for the whole test process. Made once,
// on first use, from any thread.
#pragma once

#include <string>

namespace ssltest {

struct TestPki {
  std::string caCert;           // the test root, trusted when registered
  std::string caKey;            // the root's key (does not match any leaf certificate)
  std::string serverCert;       // CN front.test, IP 127.0.0.1 and DNS localhost, from the root
  std::string wrongHostCert;    // CN front.test, IP 10.9.8.7 and DNS elsewhere.test, from the root
  std::string noNameCert;       // no common name (O only), IP 127.0.0.1, from the root
  std::string selfSignedCert;   // CN front.test, IP 127.0.0.1, signed by its own key
  std::string clientCert;       // CN trader-client, from the root
  std::string leafKey;          // the key of every leaf certificate, plain PEM
  std::string encryptedLeafKey; // the same key encrypted with kKeyPassword
  std::string missing;          // a path where no file exists
};

constexpr const char kKeyPassword[] = "front-key-pass";

const TestPki& Pki();

}  // namespace ssltest
