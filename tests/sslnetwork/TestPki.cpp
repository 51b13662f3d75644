/*
 * Builds a small PKI in memory and writes it as PEM files into a temporary directory. One root CA
 * key signs five leaf certificates, and all of them share a single leaf key, which is written both
 * plain and encrypted. Pki() builds the set on first use through a function-local static and never
 * frees it, so the paths stay valid for the rest of the process.
 */
#include "TestPki.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "support/TempDir.h"

namespace ssltest {

namespace {

// The caller owns the returned key. Failure throws instead of returning null.
EVP_PKEY* NewKey() {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  if (key == nullptr) throw std::runtime_error("RSA key generation failed");
  return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The issuer and subject certificates are given to the context so that values such as "hash" for
  // the subject key identifier can be computed from them.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (ext == nullptr) throw std::runtime_error("bad certificate extension");
  // X509_add_ext stores its own copy, which is why ext is freed right after.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A certificate for key, signed by issuerKey as issuer (itself when issuer is null). A null
// commonName leaves the subject without one; altNames null adds no alternative names.
X509* MakeCert(EVP_PKEY* key, const char* commonName, const char* altNames, X509* issuer, EVP_PKEY* issuerKey,
               bool ca, long serial) {
  X509* cert = X509_new();
  // Version numbers are zero-based, so 2 means X.509 v3, which is needed for the extensions added
  // below.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  // Validity runs from one hour ago, which tolerates small clock differences, to 30 days ahead
  // (3600 × 24 × 30 = 2,592,000 seconds).
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24 * 30);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Wux Test"), -1, -1,
                             0);
  if (commonName != nullptr) {
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                               -1, 0);
  }
  // A self-signed certificate is its own issuer: its issuer name is its subject, and it is signed
  // with its own key below.
  X509* signer = issuer != nullptr ? issuer : cert;
  X509_set_issuer_name(cert, X509_get_subject_name(signer));
  if (ca) {
    AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
  } else {
    AddExtension(cert, signer, NID_basic_constraints, "CA:FALSE");
  }
  if (altNames != nullptr) AddExtension(cert, signer, NID_subject_alt_name, altNames);
  if (X509_sign(cert, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) <= 0) {
    throw std::runtime_error("certificate signing failed");
  }
  return cert;
}

void WriteCert(const std::string& path, X509* cert) {
  FILE* file = fopen(path.c_str(), "w");
  PEM_write_X509(file, cert);
  fclose(file);
}

void WriteKey(const std::string& path, EVP_PKEY* key, const char* password) {
  FILE* file = fopen(path.c_str(), "w");
  if (password != nullptr) {
    // With no callback given, OpenSSL uses the last argument as the passphrase for the AES-256-CBC
    // encryption.
    PEM_write_PrivateKey(file, key, EVP_aes_256_cbc(), nullptr, 0, nullptr, const_cast<char*>(password));
  } else {
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
  }
  fclose(file);
}

TestPki* Build() {
  // A single static directory holds every file, and Build is reached only once, through Pki().
  static wuxtest::TempDir files;  // removed at the exit of the process
  wuxtest::TempDir* dir = &files;
  TestPki* pki = new TestPki;
  EVP_PKEY* caKey = NewKey();
  EVP_PKEY* leafKey = NewKey();
  X509* ca = MakeCert(caKey, "Wux Test Root", nullptr, nullptr, nullptr, true, 1);

  struct Leaf {
    std::string* path;
    const char* file;
    const char* commonName;
    const char* altNames;
    bool selfSigned;
  } leaves[] = {
      {&pki->serverCert, "server.pem", "front.test", "IP:127.0.0.1,DNS:localhost", false},
      {&pki->wrongHostCert, "wrong-host.pem", "front.test", "IP:10.9.8.7,DNS:elsewhere.test", false},
      {&pki->noNameCert, "no-name.pem", nullptr, "IP:127.0.0.1", false},
      {&pki->selfSignedCert, "self-signed.pem", "front.test", "IP:127.0.0.1", true},
      {&pki->clientCert, "client.pem", "trader-client", nullptr, false},
  };
  // The root has serial 1, and the five leaves get serials 2 to 6 in table order.
  long serial = 2;
  for (const Leaf& leaf : leaves) {
    // The self-signed leaf passes no issuer and no issuer key, so MakeCert signs it with the leaf
    // key itself.
    X509* cert = leaf.selfSigned ? MakeCert(leafKey, leaf.commonName, leaf.altNames, nullptr, nullptr, false, serial)
                                 : MakeCert(leafKey, leaf.commonName, leaf.altNames, ca, caKey, false, serial);
    ++serial;
    *leaf.path = dir->File(leaf.file);
    WriteCert(*leaf.path, cert);
    X509_free(cert);
  }
  pki->caCert = dir->File("ca.pem");
  WriteCert(pki->caCert, ca);
  pki->caKey = dir->File("ca.key");
  // The root key is written plain because tests use it as a key that matches none of the leaf
  // certificates.
  WriteKey(pki->caKey, caKey, nullptr);
  pki->leafKey = dir->File("leaf.key");
  WriteKey(pki->leafKey, leafKey, nullptr);
  pki->encryptedLeafKey = dir->File("leaf-encrypted.key");
  WriteKey(pki->encryptedLeafKey, leafKey, kKeyPassword);
  // Only a path is made here; no file is ever written at it.
  pki->missing = dir->File("no-such-file.pem");
  X509_free(ca);
  EVP_PKEY_free(caKey);
  EVP_PKEY_free(leafKey);
  return pki;
}

}  // namespace

const TestPki& Pki() {
  // Function-local static initialization runs Build once, even when several threads call Pki()
  // first at the same time.
  static const TestPki* const pki = Build();
  return *pki;
}

}  // namespace ssltest
