/*
 * Tests the local crypt functions. encodeSha256 hashes a user id joined with a password into 64
 * lowercase hex digits, checked against OpenSSL's digest of the joined text. encodeDBPasswd and
 * compareSaltSha256 make and check a 42-character stored form: 32 hex digits followed by a
 * 10-character alphanumeric salt. getPrivateDecrypt reads a Base64 key record and an RSA-encrypted
 * password file to recover the password. Refusals are checked through the reports a recorder
 * collects. Calls that end the process run in child processes whose exit status and output the
 * test inspects.
 */
#include "crypt/LocalEncrypt.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "event/EventMonitor.h"
#include "support/ChildProcess.h"
#include "support/PseudoTerminal.h"
#include "support/ReportRecorder.h"
#include "support/TempDir.h"

using namespace tavir_wux;

namespace {

// Reports of the functions under test, "crypt 3 ..." and "EmergencyExit 1 ...".
class CryptReports : public ::testing::Test {
 protected:
  std::string All() const {
    std::string all;
    for (const std::string& t : sink.Texts()) all += t + "|";
    return all;
  }
  // Collects every report made while a fixture test runs, so the tests can count the reports and
  // compare their exact texts.
  wuxtest::ReportRecorder sink;
};

// Writes every report to standard output at once, so that a child's reports reach the test.
class PrintingSink : public CEventSink {
 public:
  PrintingSink() : CEventSink("child", 1) {}

 protected:
  // Each text is followed by "|" and flushed at once, so it reaches the parent even if the process
  // then ends without flushing stdio buffers.
  int Deliver(const char*, int, const char*, int, const char* text, bool) override {
    printf("%s|", text);
    fflush(stdout);
    return 0;
  }
};

// Reference digest: EVP_Digest writes 32 bytes, and each is printed as two lowercase hex digits,
// giving 64 characters.
std::string Sha256Hex(const std::string& text) {
  unsigned char digest[32];
  unsigned int n = 0;
  EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha256(), nullptr);
  std::string hex;
  char two[3];
  for (unsigned int i = 0; i < n; ++i) {
    snprintf(two, sizeof(two), "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

struct KeyPair {
  std::string privatePem;
  std::string publicPem;
};

// Two 2048-bit RSA keys, generated on first use and cached in a static array, so each is made once
// per process; n must be 0 or 1. The private key is kept as type-specific PEM and the public key
// as SubjectPublicKeyInfo PEM.
const KeyPair& TestKey(int n) {
  static KeyPair keys[2];
  KeyPair& k = keys[n];
  if (k.privatePem.empty()) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    for (int selection : {EVP_PKEY_KEYPAIR, EVP_PKEY_PUBLIC_KEY}) {
      OSSL_ENCODER_CTX* ctx = OSSL_ENCODER_CTX_new_for_pkey(
          key, selection, "PEM", selection == EVP_PKEY_KEYPAIR ? "type-specific" : "SubjectPublicKeyInfo", nullptr);
      BIO* bio = BIO_new(BIO_s_mem());
      OSSL_ENCODER_to_bio(ctx, bio);
      char* data = nullptr;
      // The pointer refers to the BIO's own memory, so the text is copied into the string before
      // BIO_free releases it.
      long len = BIO_get_mem_data(bio, &data);
      (selection == EVP_PKEY_KEYPAIR ? k.privatePem : k.publicPem).assign(data, len);
      BIO_free(bio);
      OSSL_ENCODER_CTX_free(ctx);
    }
    EVP_PKEY_free(key);
  }
  return k;
}

std::string EncryptPassword(const std::string& password) {
  // A length of -1 makes OpenSSL take the PEM text up to its terminating NUL.
  BIO* bio = BIO_new_mem_buf(TestKey(0).publicPem.data(), -1);
  EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr);
  std::string cipher(256, '\0');
  size_t n = cipher.size();
  EVP_PKEY_encrypt_init(ctx);
  EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
  // With a 2048-bit key and PKCS#1 padding the ciphertext is exactly 256 bytes, the size reserved
  // in cipher. That raw block is what the password file holds.
  EVP_PKEY_encrypt(ctx, reinterpret_cast<unsigned char*>(&cipher[0]), &n,
                   reinterpret_cast<const unsigned char*>(password.data()), password.size());
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(key);
  return cipher;
}

std::string Base64(const std::string& bytes) {
  // Four characters per three bytes, rounded up, plus one for the NUL that EVP_EncodeBlock writes;
  // resizing to n drops it. A 4116-byte record gives 1372 × 4 = 5488 characters.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&text[0]),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(n);
  return text;
}

// The key record: two text fields, then the PEM key at offset 220, 4116 bytes in all.
std::string KeyRecord(const std::string& pem, size_t size = 4116) {
  // Bytes not written stay zero. When the record is smaller than 220 plus the PEM, the PEM is cut
  // off at the record's end.
  std::string record(size, '\0');
  memcpy(&record[0], "issuer", 6);
  memcpy(&record[110], "2024-01-01", 10);
  memcpy(&record[220], pem.data(), std::min(pem.size(), size - 220));
  return record;
}

void WriteFile(const std::string& path, const std::string& content) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(content.data(), 1, content.size(), f);
  fclose(f);
}

}  // namespace

TEST(EncodeSha256, DigitsOfTheJoinedTextsAgainstOpenSsl) {
  char out[80];
  ASSERT_TRUE(encodeSha256("trader01", "pass word", out, sizeof(out)));
  EXPECT_EQ(std::string(out), Sha256Hex("trader01pass word"));
  char moved[80];
  // Moving the split between user id and password leaves the joined text, and so the digest,
  // unchanged.
  ASSERT_TRUE(encodeSha256("trader0", "1pass word", moved, sizeof(moved)));
  EXPECT_STREQ(moved, out);
}

TEST(EncodeSha256, BufferSizes) {
  const std::string digits = Sha256Hex("ab");
  const struct {
    int size;
    bool ok;
    std::string content;  // the first size bytes after the call
  } cases[] = {
      {64, true, digits},
      {65, true, digits + std::string(1, '\0')},
      {63, false, std::string(63, '\0')},
  };
  // A size of 64 gets the digits with no terminator, and 65 adds one. A size of 63 fails but
  // zeroes its 63 bytes. The '#' check shows nothing is written past the size in any case.
  for (const auto& c : cases) {
    std::string buffer(80, '#');
    EXPECT_EQ(encodeSha256("a", "b", &buffer[0], c.size), c.ok) << c.size;
    EXPECT_EQ(buffer.substr(0, c.size), c.content) << c.size;
    EXPECT_EQ(buffer.substr(c.size), std::string(80 - c.size, '#')) << c.size;
  }
}

// Each refusal leaves out as it was and makes exactly one report, six in all. Reports 4 and 5 are
// the empty user id and the 10-byte buffer.
TEST_F(CryptReports, EncodeSha256Refusals) {
  char out[80] = "untouched";
  EXPECT_FALSE(encodeSha256(nullptr, "b", out, sizeof(out)));
  EXPECT_FALSE(encodeSha256("a", nullptr, out, sizeof(out)));
  EXPECT_FALSE(encodeSha256("a", "b", nullptr, sizeof(out)));
  EXPECT_FALSE(encodeSha256("a", "b", out, 0));
  EXPECT_FALSE(encodeSha256("", "b", out, sizeof(out)));
  EXPECT_STREQ(out, "untouched");
  EXPECT_FALSE(encodeSha256("a", "b", out, 10));
  ASSERT_EQ(sink.Texts().size(), 6u);
  EXPECT_EQ(sink.Texts()[0], "crypt 3 UserID Passwd OutBuf\xB2\xBB\xC4\xDC\xCE\xAA" "NULL");
  EXPECT_EQ(sink.Texts()[4], "crypt 3 UserID size[0] PasswdLen size[1]\n");
  EXPECT_EQ(sink.Texts()[5], "crypt 3 BufSize[10] \xCC\xAB\xD0\xA1\n");
}

TEST_F(CryptReports, SaltedFormRoundTrip) {
  char sha[65];
  ASSERT_TRUE(encodeSha256("user", "secret", sha, sizeof(sha)));
  char db[43] = {0};
  // Size 42 fills the form exactly, and db[42] stays 0 from the initializer, so db can be passed
  // on as a C string.
  encodeDBPasswd(sha, db, 42);
  std::string stored(db, 42);
  for (int i = 0; i < 32; ++i) EXPECT_TRUE(isxdigit(stored[i]) && !isupper(stored[i])) << stored;
  for (int i = 32; i < 42; ++i) EXPECT_TRUE(isalnum(static_cast<unsigned char>(stored[i]))) << stored;
  EXPECT_TRUE(compareSaltSha256(sha, db));

  char other[65];
  ASSERT_TRUE(encodeSha256("user", "secreT", other, sizeof(other)));
  EXPECT_FALSE(compareSaltSha256(other, db));
  std::string changedSalt = stored;
  changedSalt[41] = changedSalt[41] == 'a' ? 'b' : 'a';
  EXPECT_FALSE(compareSaltSha256(sha, changedSalt.c_str()));
  std::string changedDigit = stored;
  changedDigit[0] = changedDigit[0] == '0' ? '1' : '0';
  EXPECT_FALSE(compareSaltSha256(sha, changedDigit.c_str()));
  // Characters after the 42nd are not part of the stored form.
  EXPECT_TRUE(compareSaltSha256(sha, (stored + "\r\n").c_str()));

  // Salts come from the system's random generator: two forms made at once differ.
  char second[43] = {0};
  encodeDBPasswd(sha, second, sizeof(second));
  EXPECT_NE(std::string(second + 32), std::string(db + 32));
  EXPECT_TRUE(compareSaltSha256(sha, second));
}

TEST_F(CryptReports, SaltedFormRefusals) {
  char db[64];
  memset(db, '#', sizeof(db));
  // A size of 41 is one short of the form, and an empty or null digest is refused. None of these
  // calls writes to db, and each makes one report.
  encodeDBPasswd("abc", db, 41);
  encodeDBPasswd("", db, 42);
  encodeDBPasswd(nullptr, db, 42);
  EXPECT_EQ(std::string(db, sizeof(db)), std::string(sizeof(db), '#'));
  EXPECT_FALSE(compareSaltSha256(nullptr, "x"));
  EXPECT_FALSE(compareSaltSha256("x", nullptr));
  // A stored form shorter than 42 characters is refused without reading past it.
  const std::string shortForm(20, 'a');  // on the heap: a longer read would overrun it
  // The other three refusals come from compareSaltSha256, and texts[3] is the null stored form.
  EXPECT_FALSE(compareSaltSha256("abc", shortForm.c_str()));
  ASSERT_EQ(sink.Texts().size(), 6u);
  EXPECT_EQ(sink.Texts()[0],
            "crypt 3 Sha256Passwd\xBA\xCD" "OutBuf\xB2\xBB\xC4\xDC\xCE\xAA" "NULL\xBB\xF2\xD5\xDF" "BufSize\xCC\xAB"
            "\xD0\xA1\n");
  EXPECT_EQ(sink.Texts()[3], "crypt 3 Sha256Passwd \xBA\xCD DBPasswd \xB2\xBB\xC4\xDC\xCE\xAA" "NULL\n");
}

TEST_F(CryptReports, MismatchIsReported) {
  char sha[65];
  ASSERT_TRUE(encodeSha256("u", "p", sha, sizeof(sha)));
  char db[43] = {0};
  encodeDBPasswd(sha, db, sizeof(db));
  // Flipping one hex digit makes the check fail with exactly one report.
  db[5] = db[5] == 'f' ? 'e' : 'f';
  EXPECT_FALSE(compareSaltSha256(sha, db));
  ASSERT_EQ(sink.Texts().size(), 1u);
  EXPECT_EQ(sink.Texts()[0], "crypt 3 Sha256Passwd DBPasswd \xC3\xDC\xC2\xEB\xB2\xBB\xD2\xBB\xD6\xC2");
}

class CryptKeyFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    keyFile = dir.File("private.key");
    passwordFile = dir.File("password.rsa");
    // The key file holds a full 4116-byte record with key 0, in Base64 and ended by a newline. The
    // password file holds the raw RSA block of "s3cret".
    WriteFile(keyFile, Base64(KeyRecord(TestKey(0).privatePem)) + "\n");
    WriteFile(passwordFile, EncryptPassword("s3cret"));
  }
  std::string Decrypt(int size = 64) {
    std::string buffer(80, '#');
    // The buffer is pre-filled with '#' beyond the given size, so the check below catches any
    // write past it.
    getPrivateDecrypt(passwordFile.c_str(), keyFile.c_str(), &buffer[0], size);
    EXPECT_EQ(buffer.substr(size), std::string(80 - size, '#'));
    return buffer.substr(0, size);
  }
  wuxtest::TempDir dir;
  std::string keyFile;
  std::string passwordFile;
};

TEST_F(CryptKeyFiles, DecryptsThePasswordWithTheRecordsKey) {
  EXPECT_EQ(Decrypt(64), "s3cret" + std::string(58, '\0'));
  // A buffer exactly as long as the password gets no terminator.
  EXPECT_EQ(Decrypt(6), "s3cret");
}

// Each bad key file leaves all 64 bytes zero rather than a partial password. The cases cover: a
// file over its size limit, a record too short to hold a key, a record 3 bytes over 4116, a key
// padded with 4000 bytes so that it is cut off, text that is not Base64, a different key, and an
// empty file.
TEST_F(CryptKeyFiles, BadKeyFilesGiveAnEmptyPassword) {
  const std::string pem = TestKey(0).privatePem;
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"oversize file", Base64(KeyRecord(pem)) + std::string(8192, '\n')},
      {"record without a key", Base64(std::string(220, 'r'))},
      {"record longer than its size", Base64(KeyRecord(pem, 4119))},
      {"key not ending inside the record", Base64(KeyRecord(pem + std::string(4000, 'k')))},
      {"not Base64", "!!" + Base64(KeyRecord(pem))},
      {"another key", Base64(KeyRecord(TestKey(1).privatePem))},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    WriteFile(keyFile, c.content);
    EXPECT_EQ(Decrypt(), std::string(64, '\0')) << c.what;
  }
  // The whole record is not needed: zero bytes after the key may be left out.
  WriteFile(keyFile, Base64(KeyRecord(pem, 220 + pem.size())));
  // Comparing through c_str ignores the zero bytes after the password.
  EXPECT_EQ(Decrypt().c_str(), std::string("s3cret"));
  // A short password file counts its missing bytes as zero: no block decrypts.
  WriteFile(passwordFile, EncryptPassword("s3cret").substr(0, 100));
  // With only 100 of the 256 bytes present, the rest count as zero, and that block decrypts to
  // nothing.
  EXPECT_EQ(Decrypt(), std::string(64, '\0'));
}

// A daemon (the leader of its session, without a controlling terminal) whose key and
// password files are links to a terminal's slave reads them without the terminal
// becoming its controlling terminal; they hold nothing, so no password comes of them.
TEST_F(CryptKeyFiles, FilesOnATerminalAreNoControllingTerminal) {
  wuxtest::PseudoTerminal terminal;
  if (!terminal.Ok()) {
    GTEST_SKIP() << "no pseudo-terminal here";
  }
  for (const std::string& file : {keyFile, passwordFile}) {
    ASSERT_EQ(std::remove(file.c_str()), 0);
    // Both files now point at the terminal's slave, so opening them opens the terminal itself.
    ASSERT_EQ(symlink(terminal.SlavePath().c_str(), file.c_str()), 0);
  }
  wuxtest::ChildResult result = wuxtest::RunInChild(
      [&] {
        // The child must lead a new session, with no controlling terminal, before the call. That
        // is the state in which opening a terminal could otherwise make it the controlling
        // terminal.
        if (!wuxtest::LeadNewSession()) return;
        char password[8] = "#";
        getPrivateDecrypt(passwordFile.c_str(), keyFile.c_str(), password, sizeof(password));
        printf("password \"%s\", %s\n", password, wuxtest::ControllingTerminalState());
      },
      5000);
  // If the child was killed, status holds the signal, which the message shows.
  EXPECT_TRUE(result.exited) << "signal " << result.status;
  EXPECT_EQ(result.out, "password \"\", no controlling terminal\n");
}

TEST_F(CryptKeyFiles, FatalConditionsStopTheProcess) {
  const std::string missing = dir.File("missing");
  const struct {
    const char* what;
    std::function<void()> call;
    const char* report;
  } cases[] = {
      {"null output", [&] { getPrivateDecrypt(passwordFile.c_str(), keyFile.c_str(), nullptr, 10); },
       ":crypt RSA: OutBuf is NULL or BufSize == 0 in line "},
      {"zero size", [&] { char b[4]; getPrivateDecrypt(passwordFile.c_str(), keyFile.c_str(), b, 0); },
       ":crypt RSA: OutBuf is NULL or BufSize == 0 in line "},
      {"null file name", [&] { char b[64]; getPrivateDecrypt(nullptr, keyFile.c_str(), b, 64); },
       ":crypt RSA: RsaPasswordFile or privateKeyFile is NULL in line "},
      {"missing key file", [&] { char b[64]; getPrivateDecrypt(passwordFile.c_str(), missing.c_str(), b, 64); },
       ":crypt RSA: privateKeyFilename open error in line "},
      {"missing password file", [&] { char b[64]; getPrivateDecrypt(missing.c_str(), keyFile.c_str(), b, 64); },
       ":crypt RSA: inputPassword open error in line "},
      {"output too small", [&] { char b[5]; getPrivateDecrypt(passwordFile.c_str(), keyFile.c_str(), b, 5); },
       ":crypt RSA: BufSize\xCC\xAB\xD0\xA1 in line "},
  };
  for (const auto& c : cases) {
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      // Static so that g_ReportSink never points at a destroyed object. At LOG_DEBUG every report,
      // the EmergencyExit text included, reaches stdout for the parent to read.
      static PrintingSink sink;
      g_ReportSink = &sink;
      g_ReportSinkLevel = LOG_DEBUG;
      c.call();
      printf("returned\n");
    });
    EXPECT_TRUE(r.exited) << c.what;
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.out.find(std::string("EmergencyExit 1 ") + c.report), std::string::npos) << c.what << ": " << r.out;
    EXPECT_NE(r.out.find(" of file source/crypt/LocalEncrypt\n"), std::string::npos) << c.what << ": " << r.out;
    EXPECT_NE(r.out.find("crypt 3 "), std::string::npos) << c.what << ": " << r.out;
    // Because "returned" never appears, the call did not come back: it ended the process with
    // status 1.
    EXPECT_EQ(r.out.find("returned"), std::string::npos) << c.what;
  }
}
