/*
 * Tests the certificate exchange of the deep-supervise user API. A requester prepares a request
 * that carries a fresh RSA public key. An answerer holding a source key checks that request and
 * returns the source key encrypted for the requester, which the requester then registers so that
 * it can deliver the same key itself. Helpers below build the DS_ structs, write request and
 * response streams as length-prefixed Base64, and decrypt delivered keys with a test key through
 * dstest::OracleDecrypt. The tests check stream layouts, the return codes -1, -2 and -3, and exact
 * stdout messages captured with gtest.
 */
#include <gtest/gtest.h>
#include <openssl/rsa.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "TestKeys.h"
#include "deepsupervise/CertificateStream.h"
#include "deepsupervise/CryptoPrimitives.h"
#include "deepsupervise/DeepSuperviseImpl.h"
#include "deepsupervise/DeepSuperviseUserApi.h"
#include "deepsupervise/KeyConfig.h"

using namespace tavir_deep_supervise;

namespace {

// Builds an app description whose strings stay NUL-terminated: the struct is zeroed first and
// strncpy copies at most size-1 bytes, so an overlong id or code is cut rather than left
// unterminated.
DS_APP_INFO App(const char* appId, const char* authCode, char type) {
  DS_APP_INFO app;
  memset(&app, 0, sizeof(app));
  strncpy(app.AppID, appId, sizeof(app.AppID) - 1);
  strncpy(app.AuthCode, authCode, sizeof(app.AuthCode) - 1);
  app.EncryptType = type;
  return app;
}

// Wraps a PEM text as a source key with the same zero-then-copy rule, so a PEM longer than PubKey
// is silently truncated.
DS_SOURCE_PUB_KEY SourceKey(const std::string& pem, char type, const char* id) {
  DS_SOURCE_PUB_KEY key;
  memset(&key, 0, sizeof(key));
  strncpy(key.PubKey, pem.c_str(), sizeof(key.PubKey) - 1);
  key.KeyType = type;
  strncpy(key.KeyID, id, sizeof(key.KeyID) - 1);
  return key;
}

// Owns the object the factory returns, so each test gets an independent API instance with its own
// key pair and registered key.
std::unique_ptr<CDeepSuperviseUserApi> NewApi() {
  return std::unique_ptr<CDeepSuperviseUserApi>(CDeepSuperviseUserApi::CreateDeepSuperviseUserApi());
}

// The request that requester prepares for app, read back (its fresh public key among it).
void PreparedRequest(CDeepSuperviseUserApi* requester, const DS_APP_INFO& app, DS_USER_CERT_REQUEST* decoded) {
  // ASSERTs here only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
  // test as well.
  char request[8192];
  int len = 0;
  ASSERT_EQ(requester->PrepareUserCertificate(&app, request, sizeof(request), &len), 0);
  std::vector<unsigned char> stream;
  // The request text is Base64 of the binary stream; decoding and reading it back gives the
  // requester's freshly generated public key in decoded->PubKey, which the tests use to encrypt
  // responses only this requester can open.
  ASSERT_TRUE(DecodeLengthPrefixedBase64(request, &stream));
  ASSERT_TRUE(ReadRequestStream(stream.data(), stream.size(), decoded));
}

// A response for AppID "ab" under key "1" of type '1', with an MD5 digest; the caller
// fills the cipher of cipherLen bytes and then calls SealResponse.
DS_USER_CERT_RESPONSE ResponseFor(char encryptType, int cipherLen) {
  // Zeroing the struct leaves the Cipher area all zero, so only the first cipherLen bytes need
  // filling; DigestType '6' is the value paired with the MD5 digest that SealResponse writes.
  DS_USER_CERT_RESPONSE response;
  memset(&response, 0, sizeof(response));
  strcpy(response.AppID, "ab");
  response.EncryptType = encryptType;
  response.KeyType = '1';
  strcpy(response.KeyID, "1");
  response.DigestType = '6';
  response.CipherLen = cipherLen;
  return response;
}

void SealResponse(DS_USER_CERT_RESPONSE* response) {
  // The digest covers exactly the first CipherLen cipher bytes; any change to the cipher after
  // sealing makes the response fail its MD5 check.
  Md5Digest(response->Cipher, response->CipherLen, response->Digest);
  response->DigestLen = 16;
}

// A request text made here, for the test's own key, so that the delivered key can be
// decrypted with OpenSSL.
std::string RequestFor(const DS_APP_INFO& app, const dstest::TestKey& key, char type) {
  DS_USER_CERT_REQUEST request;
  memset(&request, 0, sizeof(request));
  // Uses the PKCS#1 form of the test key's public half, so the test holds the matching private key
  // and can decrypt what the API delivers.
  strncpy(request.PubKey, key.pkcs1Public.c_str(), sizeof(request.PubKey) - 1);
  request.EncryptType = type;
  memcpy(request.AppID, app.AppID, sizeof(request.AppID));
  // The digest is MD5 of the AuthCode text; a check under a different AuthCode compares against it
  // and fails with -3.
  Md5Digest(app.AuthCode, static_cast<int>(strlen(app.AuthCode)), request.Digest);
  request.DigestLen = 16;
  std::vector<unsigned char> stream;
  WriteRequestStream(request, &stream);
  std::string text;
  // EXPECT rather than ASSERT, because ASSERT macros need a void function and this one returns the
  // text.
  EXPECT_TRUE(EncodeLengthPrefixedBase64(stream.data(), static_cast<int>(stream.size()), &text));
  return text;
}

struct Delivered {
  // -99 is no code the API returns, so a result that stays -99 shows the call never ran; response
  // and key are filled only when result is 0.
  int result = -99;
  DS_USER_CERT_RESPONSE response;
  std::string key;  // the delivered key, decrypted by OpenSSL
};

// What api's CheckProxyUserCertificate delivers to a requester holding key.
Delivered DeliveredBy(CDeepSuperviseUserApi* api, const DS_APP_INFO& app, const dstest::TestKey& key) {
  Delivered d;
  std::vector<char> output(8192);
  int produced = 0;
  // Type '1' requests the PKCS#1 path, the one the other tests show succeeding; the request is
  // built here for the given test key.
  d.result = api->CheckProxyUserCertificate(&app, RequestFor(app, key, '1').c_str(), output.data(),
                                            static_cast<int>(output.size()), &produced);
  if (d.result != 0) return d;
  // The reported length must equal the text length without its terminator.
  EXPECT_EQ(produced, static_cast<int>(strlen(output.data())));
  std::vector<unsigned char> stream;
  EXPECT_TRUE(DecodeLengthPrefixedBase64(output.data(), &stream));
  EXPECT_TRUE(ReadResponseStream(stream.data(), stream.size(), &d.response));
  // Each 256-byte block is one RSA ciphertext; a CipherLen that is not a multiple of 256 leaves
  // its tail undecrypted.
  for (int i = 0; i < d.response.CipherLen / 256; ++i) {
    std::vector<unsigned char> plain = dstest::OracleDecrypt(key, d.response.Cipher + 256 * i, RSA_PKCS1_PADDING);
    d.key.append(plain.begin(), plain.end());
  }
  // The last chunk is padded with NULs up to a whole 245-byte block, so the key text is cut at its
  // first NUL; for a 246-byte key, two blocks give 490 bytes and the 244 trailing NULs are
  // dropped.
  d.key.resize(strnlen(d.key.c_str(), d.key.size()));
  return d;
}

// Encodes any response struct, well-formed or not, the same way the API encodes its own responses.
std::string ResponseText(const DS_USER_CERT_RESPONSE& response) {
  std::vector<unsigned char> stream;
  WriteResponseStream(response, &stream);
  std::string text;
  EncodeLengthPrefixedBase64(stream.data(), static_cast<int>(stream.size()), &text);
  return text;
}

// Two lowercase hex digits per byte; digits has room for the two digits and snprintf's terminator.
std::string Hex(const unsigned char* data, int length) {
  std::string text;
  char digits[3];
  for (int i = 0; i < length; ++i) {
    snprintf(digits, sizeof(digits), "%02x", data[i]);
    text += digits;
  }
  return text;
}

// Frames raw bytes rather than a struct, so a test can send streams that no struct could produce,
// such as fields that are too long or a stream that is cut short.
std::string FrameText(const std::vector<unsigned char>& stream) {
  std::string text;
  EncodeLengthPrefixedBase64(stream.data(), static_cast<int>(stream.size()), &text);
  return text;
}

}  // namespace

// Full round trip: after the requester registers the answer, both sides deliver the answerer's
// source key with its type and id to a third party.
TEST(AppCertificate, RequestCheckAndRegisterDeliverTheAnsweringSidesKey) {
  const DS_APP_INFO app = App("ab", "auth-code", '1');
  auto requester = NewApi();
  auto answerer = NewApi();
  // KeyNo(3) is the source key to be handed out, and KeyNo(4) below plays the third party that
  // asks both sides for it.
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3).spkiPublic, '1', "K7");
  ASSERT_EQ(answerer->RegisterSourcePubKey(&key), 0);

  char request[8192];
  int requestLen = 0;
  ASSERT_EQ(requester->PrepareUserCertificate(&app, request, sizeof(request), &requestLen), 0);
  // The returned length is the text length without the terminator.
  ASSERT_EQ(requestLen, static_cast<int>(strlen(request)));

  // The request stream, read by hand: L, key, 1, type, La, AppID, Ld, MD5 of AuthCode.
  std::vector<unsigned char> s;
  ASSERT_TRUE(DecodeLengthPrefixedBase64(request, &s));
  // Each field starts with a two-byte little-endian length, low byte first, as the item lambda in
  // a later test also writes.
  size_t keyLen = s[0] | (s[1] << 8);
  std::string publicText(s.begin() + 2, s.begin() + 2 + keyLen);
  // rfind with position 0 tests that the text begins with the PKCS#1 PEM header, so the request
  // carries the key in RSA PUBLIC KEY form.
  EXPECT_EQ(publicText.rfind("-----BEGIN RSA PUBLIC KEY-----", 0), 0u);
  size_t p = 2 + keyLen;
  // After the key come three fields: length 1 with the type '1', length 2 with "ab", and length 16
  // with the digest, which must end the stream.
  EXPECT_EQ(s[p], 1);
  EXPECT_EQ(s[p + 1], 0);
  EXPECT_EQ(s[p + 2], '1');
  EXPECT_EQ(s[p + 3], 2);
  EXPECT_EQ(s[p + 4], 0);
  EXPECT_EQ(std::string(s.begin() + p + 5, s.begin() + p + 7), "ab");
  EXPECT_EQ(s[p + 7], 16);
  EXPECT_EQ(s[p + 8], 0);
  std::string digest(s.begin() + p + 9, s.end());
  ASSERT_EQ(digest.size(), 16u);
  unsigned char md5[16];
  memcpy(md5, digest.data(), 16);
  char hex[33];
  // 16 bytes give 32 hex digits plus snprintf's terminator in hex[33].
  for (int i = 0; i < 16; ++i) snprintf(hex + 2 * i, 3, "%02x", md5[i]);
  EXPECT_EQ(std::string(hex), dstest::Md5Hex("auth-code", 9));

  char response[8192];
  int responseLen = 0;
  // The answerer encrypts its source key for the requester's fresh public key; only that
  // requester, which still holds the matching private key, can register the result.
  ASSERT_EQ(answerer->CheckProxyUserCertificate(&app, request, response, sizeof(response), &responseLen), 0);
  ASSERT_EQ(requester->RegisterRspUserCertificate(response), 0);

  // Both now deliver the same key, type and id.
  Delivered fromRequester = DeliveredBy(requester.get(), app, dstest::KeyNo(4));
  Delivered fromAnswerer = DeliveredBy(answerer.get(), app, dstest::KeyNo(4));
  ASSERT_EQ(fromRequester.result, 0);
  ASSERT_EQ(fromAnswerer.result, 0);
  EXPECT_EQ(fromRequester.key, dstest::KeyNo(3).spkiPublic);
  EXPECT_EQ(fromAnswerer.key, dstest::KeyNo(3).spkiPublic);
  EXPECT_EQ(fromRequester.response.KeyType, '1');
  EXPECT_STREQ(fromRequester.response.KeyID, "K7");
  EXPECT_STREQ(fromAnswerer.response.KeyID, "K7");
}

// The check is made against the caller's app: a wrong AuthCode fails the MD5 comparison with -3, a
// wrong AppID fails earlier with -1.
TEST(AppCertificate, CheckRefusesAnotherAuthorisationOrApplication) {
  auto answerer = NewApi();
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3).spkiPublic, '1', "K");
  ASSERT_EQ(answerer->RegisterSourcePubKey(&key), 0);
  const DS_APP_INFO app = App("ab", "auth-code", '1');
  std::string request = RequestFor(app, dstest::KeyNo(4), '1');
  char output[8192];
  int produced = 0;

  DS_APP_INFO otherCode = App("ab", "other", '1');
  // Captured output is checked for substrings, so other lines printed around them do not matter.
  testing::internal::CaptureStdout();
  EXPECT_EQ(answerer->CheckProxyUserCertificate(&otherCode, request.c_str(), output, sizeof(output), &produced), -3);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("CDeepSuperviseImpl::tavir_deep_supervise::CDeepSuperviseImpl::CheckKernelUserCertificate, "
                     "md5 check faield\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("check certificate failed. retVal [-3]\n"), std::string::npos) << out;

  DS_APP_INFO otherApp = App("xy", "auth-code", '1');
  testing::internal::CaptureStdout();
  EXPECT_EQ(answerer->CheckProxyUserCertificate(&otherApp, request.c_str(), output, sizeof(output), &produced), -1);
  out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("appId check failed. UserAppID[xy], UserCert AppID[ab] !\n"), std::string::npos) << out;
}

// For request types '2' and '4' the check cannot encrypt the source key for the requester and
// returns -1 with a public_encrypt message.
TEST(AppCertificate, OaepAndRawRequestsFailInTheCheck) {
  auto answerer = NewApi();
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3).spkiPublic, '1', "K");
  ASSERT_EQ(answerer->RegisterSourcePubKey(&key), 0);
  const DS_APP_INFO app = App("ab", "c", '1');
  for (char type : {'2', '4'}) {
    char output[8192];
    int produced = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerer->CheckProxyUserCertificate(&app, RequestFor(app, dstest::KeyNo(4), type).c_str(), output,
                                                  sizeof(output), &produced),
              -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("public_encrypt faield\n"), std::string::npos) << type;
  }
}

TEST(AppCertificate, DeliveredKeyIsCutIntoWholeChunks) {
  // Calls CheckKernelUserCertificate directly with structs, skipping the stream layer, so the key
  // length can be set freely.
  CDeepSuperviseImpl impl;
  const dstest::TestKey& requester = dstest::KeyNo(4);
  const DS_APP_INFO app = App("ab", "c", '1');
  DS_USER_CERT_REQUEST request;
  memset(&request, 0, sizeof(request));
  strncpy(request.PubKey, requester.pkcs1Public.c_str(), sizeof(request.PubKey) - 1);
  request.EncryptType = '1';
  strcpy(request.AppID, "ab");
  Md5Digest("c", 1, request.Digest);
  request.DigestLen = 16;

  const struct {
    int keyLength;
    int blocks;
  } cases[] = {{0, 0}, {245, 1}, {246, 2}, {1960, 8}, {1961, -1}};
  for (const auto& c : cases) {
    std::string text(c.keyLength, 'k');
    // Letters cycling from 'a' keep the text free of NULs, so its length is exactly keyLength.
    for (int i = 0; i < c.keyLength; ++i) text[i] = static_cast<char>('a' + i % 26);
    DS_SOURCE_PUB_KEY key = SourceKey(text, '3', "id");
    DS_USER_CERT_RESPONSE response;
    int result = impl.CheckKernelUserCertificate(&app, &request, &key, &response);
    if (c.blocks < 0) {
      EXPECT_EQ(result, -1) << c.keyLength;
      continue;
    }
    ASSERT_EQ(result, 0) << c.keyLength;
    ASSERT_EQ(response.CipherLen, 256 * c.blocks);
    EXPECT_EQ(response.DigestType, '6');
    EXPECT_EQ(response.KeyType, '3');
    EXPECT_STREQ(response.KeyID, "id");
    // The digest written is MD5 over exactly CipherLen cipher bytes; for zero blocks that is the
    // MD5 of empty input.
    EXPECT_EQ(Hex(response.Digest, 16), dstest::Md5Hex(response.Cipher, response.CipherLen));
    std::string plain;
    for (int i = 0; i < c.blocks; ++i) {
      std::vector<unsigned char> block = dstest::OracleDecrypt(requester, response.Cipher + 256 * i,
                                                               RSA_PKCS1_PADDING);
      // Every block decrypts to a full 245 bytes, including the last one, which is padded.
      ASSERT_EQ(block.size(), 245u) << "every chunk is whole";
      plain.append(block.begin(), block.end());
    }
    // Padding is NULs: for 246 bytes, 2*245-246 = 244 NULs follow the text.
    EXPECT_EQ(plain, text + std::string(245 * c.blocks - c.keyLength, '\0'));
  }
}

TEST(AppCertificate, ResponseWithoutAWholeBlockRegistersNothing) {
  auto requester = NewApi();
  // Without a registered key, CheckSourceEncryptCertificate still answers 0 with an empty cipher.
  auto answerer = NewApi();  // no registered key: its response carries no cipher
  const DS_APP_INFO app = App("ab", "c", '1');
  char request[8192];
  int requestLen = 0;
  ASSERT_EQ(requester->PrepareUserCertificate(&app, request, sizeof(request), &requestLen), 0);
  char response[8192];
  int responseLen = 0;
  ASSERT_EQ(answerer->CheckSourceEncryptCertificate(&app, request, response, sizeof(response), &responseLen), 0);
  std::vector<unsigned char> stream;
  ASSERT_TRUE(DecodeLengthPrefixedBase64(response, &stream));
  DS_USER_CERT_RESPONSE decoded;
  ASSERT_TRUE(ReadResponseStream(stream.data(), stream.size(), &decoded));
  EXPECT_EQ(decoded.CipherLen, 0);
  // An empty cipher carries the MD5 of empty input, so the digest matches and the refusal comes
  // from having no whole block.
  EXPECT_EQ(Hex(decoded.Digest, 16), dstest::Md5Hex("", 0));

  testing::internal::CaptureStdout();
  EXPECT_EQ(requester->RegisterRspUserCertificate(response), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("register certificate failed. retVal [-1]"),
            std::string::npos);

  // A tail shorter than a block, with a matching digest, is refused the same way.
  decoded.CipherLen = 255;
  memset(decoded.Cipher, 7, 255);
  Md5Digest(decoded.Cipher, 255, decoded.Digest);
  testing::internal::CaptureStdout();
  EXPECT_EQ(requester->RegisterRspUserCertificate(ResponseText(decoded).c_str()), -1);
  testing::internal::GetCapturedStdout();

  char data[1] = {'x'};
  char output[1024];
  int produced = 0;
  testing::internal::CaptureStdout();
  // With nothing registered, EncryptData returns -3; -3 is the no-key code here and in the checks.
  EXPECT_EQ(requester->EncryptData(data, 1, DS_ENCRYPT_PKCS1, output, sizeof(output), produced), -3);
  testing::internal::GetCapturedStdout();
}

TEST(AppCertificate, WholeBlocksThatDecryptToNoKeyRegisterNothing) {
  // Whole blocks that decrypt, but to nothing or to a text that ends at once: no key.
  struct Case {
    const char* name;
    char type;
    std::string plain;  // of each block
    int blocks;
  } cases[] = {
      {"one empty PKCS#1 block", '1', "", 1},
      {"two empty PKCS#1 blocks", '1', "", 2},
      {"a text beginning with NUL", '1', std::string("\0key", 4), 1},
      {"a raw block of zeros", '4', std::string(256, '\0'), 1},
  };
  // One requester: a refused response leaves it as it was.
  auto requester = NewApi();
  const DS_APP_INFO app = App("ab", "c", '1');
  DS_USER_CERT_REQUEST decoded;
  // The same requester and key pair are reused for every case, so each refused response must leave
  // it unchanged.
  ASSERT_NO_FATAL_FAILURE(PreparedRequest(requester.get(), app, &decoded));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DS_USER_CERT_RESPONSE response = ResponseFor(c.type, 256 * c.blocks);
    for (int i = 0; i < c.blocks; ++i) {
      // Encrypting with the requester's own public key makes every block decrypt correctly, so the
      // refusal comes from the plain text alone: empty, starting with NUL, or all zeros.
      ASSERT_EQ(RsaPublicEncryptBlock(reinterpret_cast<const unsigned char*>(c.plain.data()),
                                      static_cast<int>(c.plain.size()), decoded.PubKey, response.Cipher + 256 * i,
                                      c.type),
                256);
    }
    SealResponse(&response);

    testing::internal::CaptureStdout();
    int result = requester->RegisterRspUserCertificate(ResponseText(response).c_str());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, -1);
    EXPECT_NE(out.find("certificate carries no key !"), std::string::npos) << out;
    // Nothing was registered: a check still has no key to deliver.
    char output[8192];
    int produced = 0;
    testing::internal::CaptureStdout();
    result = requester->CheckProxyUserCertificate(&app, RequestFor(app, dstest::KeyNo(4), '1').c_str(), output,
                                                  sizeof(output), &produced);
    testing::internal::GetCapturedStdout();
    // -3 shows the requester still holds no key after each refused response.
    EXPECT_EQ(result, -3);
  }
}

// DigestType '5' is not accepted; the message prints the expected type '6' and the given '5' as
// their character codes 54 and 53, then the digest bytes in hex.
TEST(AppCertificate, DigestOfUnknownTypeIsPrintedAsHex) {
  CDeepSuperviseImpl impl;
  DS_USER_CERT_RESPONSE response;
  memset(&response, 0, sizeof(response));
  strcpy(response.AppID, "ab");
  response.EncryptType = '1';
  response.KeyType = '1';
  response.DigestType = '5';
  response.DigestLen = 16;
  // Distinct bytes f0 to ff show the hex dump keeps byte order.
  for (int i = 0; i < 16; ++i) response.Digest[i] = static_cast<unsigned char>(0xf0 + i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(impl.RegisterRspUserCertificate(ResponseText(response).c_str()), -1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("DgstType [54] not support \n And SourceDgstType is [53]\n srcdgstrlt "
                     "is[f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff]\n srcdgstlen is[16]\n"),
            std::string::npos)
      << out;
}

TEST(AppCertificate, MalformedResponsesAreRefused) {
  // A well-formed stream (one block of cipher with its digest), then variants of it.
  DS_USER_CERT_RESPONSE good;
  memset(&good, 0, sizeof(good));
  strcpy(good.AppID, "ab");
  good.EncryptType = '1';
  good.KeyType = '1';
  strcpy(good.KeyID, "1");
  good.DigestType = '6';
  // An all-zero 256-byte cipher with its correct MD5 is well-formed but was encrypted with no key.
  good.CipherLen = 256;
  Md5Digest(good.Cipher, 256, good.Digest);
  good.DigestLen = 16;
  std::vector<unsigned char> base;
  WriteResponseStream(good, &base);

  auto item = [](std::vector<unsigned char>* s, const std::string& bytes) {
    s->push_back(static_cast<unsigned char>(bytes.size()));
    s->push_back(static_cast<unsigned char>(bytes.size() >> 8));
    s->insert(s->end(), bytes.begin(), bytes.end());
  };
  // Fields in stream order: AppID, EncryptType, KeyType (fixed "1"), KeyID, Digest, DigestType,
  // Cipher.
  auto build = [&](const std::string& appId, const std::string& type, const std::string& keyId,
                   const std::string& digest, const std::string& digestType, const std::string& cipher) {
    std::vector<unsigned char> s;
    item(&s, appId);
    item(&s, type);
    item(&s, "1");
    item(&s, keyId);
    item(&s, digest);
    item(&s, digestType);
    item(&s, cipher);
    return s;
  };
  std::string digest(reinterpret_cast<const char*>(good.Digest), 16);
  std::string cipher(256, '\0');
  // Proves build reproduces WriteResponseStream exactly, so each bad variant differs from base
  // only in the field changed.
  ASSERT_EQ(build("ab", "1", "1", digest, "6", cipher), base);

  // Each variant makes one field one item too long for its place (a 31-character AppID, a
  // two-character type, a 64-character KeyID, a 17-byte digest, a two-character digest type, or
  // 2049 cipher bytes), or cuts the stream by one byte or down to three bytes.
  std::vector<std::vector<unsigned char>> bad = {
      build(std::string(31, 'a'), "1", "1", digest, "6", cipher),
      build("ab", "11", "1", digest, "6", cipher),
      build("ab", "1", std::string(64, 'i'), digest, "6", cipher),
      build("ab", "1", "1", digest + "x", "6", cipher),
      build("ab", "1", "1", digest, "66", cipher),
      build("ab", "1", "1", digest, "6", std::string(2049, '\0')),
      std::vector<unsigned char>(base.begin(), base.end() - 1),
      std::vector<unsigned char>(base.begin(), base.begin() + 3),
  };
  auto requester = NewApi();
  // The well-formed stream is read and fails only at decryption (no key pair here);
  // a malformed one is refused by the reader, before any message.
  testing::internal::CaptureStdout();
  EXPECT_EQ(requester->RegisterRspUserCertificate(FrameText(base).c_str()), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("private_decrypt failed !\n"), std::string::npos);
  for (size_t i = 0; i < bad.size(); ++i) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(requester->RegisterRspUserCertificate(FrameText(bad[i]).c_str()), -1) << i;
    // The reader refuses these before anything is printed, so the captured output must be exactly
    // empty.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << i;
  }
  // This capture spans three calls; only the last one, with the altered cipher, prints the MD5
  // message.
  testing::internal::CaptureStdout();
  EXPECT_EQ(requester->RegisterRspUserCertificate("not base64!"), -1);
  EXPECT_EQ(requester->RegisterRspUserCertificate(nullptr), -1);
  // A changed cipher byte fails the digest check.
  good.Cipher[5] ^= 1;
  EXPECT_EQ(requester->RegisterRspUserCertificate(ResponseText(good).c_str()), -1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("MD5 check failed !\n"), std::string::npos) << out;
}

TEST(AppCertificate, ResponseNeedsTheLatestKeyPair) {
  auto answerer = NewApi();
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3).spkiPublic, '1', "K");
  ASSERT_EQ(answerer->RegisterSourcePubKey(&key), 0);
  const DS_APP_INFO app = App("ab", "c", '1');
  auto requester = NewApi();
  char request[8192];
  int len = 0;
  ASSERT_EQ(requester->PrepareUserCertificate(&app, request, sizeof(request), &len), 0);
  char response[8192];
  ASSERT_EQ(answerer->CheckProxyUserCertificate(&app, request, response, sizeof(response), &len), 0);

  // A fresh instance has generated no key pair, so it cannot decrypt a response meant for the
  // requester.
  auto fresh = NewApi();  // never prepared a request: no private key
  testing::internal::CaptureStdout();
  EXPECT_EQ(fresh->RegisterRspUserCertificate(response), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("private_decrypt failed !\n"), std::string::npos);

  char again[8192];
  // Preparing again replaces the requester's key pair, so the earlier response can no longer be
  // decrypted and is refused.
  ASSERT_EQ(requester->PrepareUserCertificate(&app, again, sizeof(again), &len), 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(requester->RegisterRspUserCertificate(response), -1);
  testing::internal::GetCapturedStdout();
}

TEST(AppCertificate, SourceKeyRegistersOnceAndReplacesABuiltinKey) {
  // Built-in keys are process-wide state, so they are set here and cleared by the guard below.
  CKeyConfig::SetBuiltinPublicKeys(dstest::KeyNo(5).spkiPublic, dstest::KeyNo(6).spkiPublic);
  // Later tests expect no built-in keys.
  struct SResetKeys {
    // The destructor runs even when an ASSERT leaves the test early, so later tests start with no
    // built-in keys.
    ~SResetKeys() { CKeyConfig::SetBuiltinPublicKeys("", ""); }
  } resetKeys;
  std::unique_ptr<CDeepSuperviseImpl> impl(new CDeepSuperviseImpl);
  // Index 0 delivers the second key passed above, KeyNo(6); index 1 delivers the first, KeyNo(5).
  // Both are delivered with type '1' and id "1".
  impl->UseBuiltinPublicKey(0);
  // Seen through the key it delivers.
  const DS_APP_INFO app = App("ab", "c", '1');
  auto delivered = [&]() {
    std::string text = RequestFor(app, dstest::KeyNo(4), '1');
    char output[8192];
    int produced = 0;
    EXPECT_EQ(impl->CheckProxyUserCertificate(&app, text.c_str(), output, sizeof(output), &produced), 0);
    std::vector<unsigned char> rs;
    EXPECT_TRUE(DecodeLengthPrefixedBase64(output, &rs));
    DS_USER_CERT_RESPONSE response;
    EXPECT_TRUE(ReadResponseStream(rs.data(), rs.size(), &response));
    std::string key;
    for (int i = 0; i < response.CipherLen / 256; ++i) {
      std::vector<unsigned char> b = dstest::OracleDecrypt(dstest::KeyNo(4), response.Cipher + 256 * i,
                                                           RSA_PKCS1_PADDING);
      key.append(b.begin(), b.end());
    }
    // c_str() cuts the decrypted text at its first NUL, dropping the padding; key, type and id are
    // joined with '|' so one comparison checks all three.
    return std::string(key.c_str()) + "|" + response.KeyType + "|" + response.KeyID;
  };
  EXPECT_EQ(delivered(), dstest::KeyNo(6).spkiPublic + "|1|1");
  DS_SOURCE_PUB_KEY source = SourceKey(dstest::KeyNo(3).spkiPublic, '3', "S9");
  // A registered source key replaces the built-in key and brings its own type and id.
  ASSERT_EQ(impl->RegisterSourcePubKey(&source), 0);
  EXPECT_EQ(delivered(), dstest::KeyNo(3).spkiPublic + "|3|S9");
  testing::internal::CaptureStdout();
  EXPECT_EQ(impl->RegisterSourcePubKey(&source), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("RegisterSourcePubKey can only be used one time.\n"),
            std::string::npos);
  // The built-in keys still replace it.
  impl->UseBuiltinPublicKey(1);
  EXPECT_EQ(delivered(), dstest::KeyNo(5).spkiPublic + "|1|1");
  DS_SOURCE_PUB_KEY empty = SourceKey("", '1', "x");
  testing::internal::CaptureStdout();
  // Both calls return -1 here; by now the one allowed registration has been used.
  EXPECT_EQ(impl->RegisterSourcePubKey(&empty), -1);
  EXPECT_EQ(impl->RegisterSourcePubKey(nullptr), -1);
  testing::internal::GetCapturedStdout();
}

TEST(AppCertificate, PrepareRefusesBadTypesAndSmallBuffers) {
  auto api = NewApi();
  char output[8192];
  // Starts at -7 so a failure that leaves the value untouched would still be visible.
  int produced = -7;
  DS_APP_INFO bad = App("ab", "c", '5');
  testing::internal::CaptureStdout();
  EXPECT_EQ(api->PrepareUserCertificate(&bad, output, sizeof(output), &produced), -1);
  // 53 is the character code of the refused type '5'; the whole captured output is compared, so no
  // other line may appear.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "CDeepSuperviseImpl::tavir_deep_supervise::CDeepSuperviseImpl::PrepareUserCertificate, Encryptype [53] "
            "not support !\n"
            "CDeepSuperviseImpl::tavir_deep_supervise::CDeepSuperviseImpl::PrepareUserCertificate, prepare failed. "
            "retVal [-1]\n");

  const DS_APP_INFO app = App("ab", "c", '1');
  ASSERT_EQ(api->PrepareUserCertificate(&app, output, sizeof(output), &produced), 0);
  int textLength = produced;
  std::vector<unsigned char> stream;
  ASSERT_TRUE(DecodeLengthPrefixedBase64(output, &stream));
  int streamLength = static_cast<int>(stream.size());
  // Below the stream, or holding the stream but not its text and terminator: -2.
  for (int size : {streamLength - 1, streamLength, textLength}) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(api->PrepareUserCertificate(&app, output, size, &produced), -2) << size;
    EXPECT_NE(testing::internal::GetCapturedStdout().find("struct to stream failed. retVal [-2]\n"),
              std::string::npos);
  }
  // textLength+1 is the smallest size that works, and the reported length excludes the terminator.
  EXPECT_EQ(api->PrepareUserCertificate(&app, output, textLength + 1, &produced), 0);
  EXPECT_EQ(produced, textLength);
  testing::internal::CaptureStdout();
  EXPECT_EQ(api->PrepareUserCertificate(nullptr, output, sizeof(output), &produced), -1);
  EXPECT_EQ(api->PrepareUserCertificate(&app, nullptr, sizeof(output), &produced), -1);
  EXPECT_EQ(api->PrepareUserCertificate(&app, output, sizeof(output), nullptr), -1);
  testing::internal::GetCapturedStdout();
}

TEST(AppCertificate, CheckWithoutKeyOrWithABadRequest) {
  auto api = NewApi();
  const DS_APP_INFO app = App("ab", "c", '1');
  char output[8192];
  int produced = 0;
  std::string request = RequestFor(app, dstest::KeyNo(4), '1');
  testing::internal::CaptureStdout();
  // With no source key the check returns -3 and prints nothing.
  EXPECT_EQ(api->CheckProxyUserCertificate(&app, request.c_str(), output, sizeof(output), &produced), -3);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3).spkiPublic, '1', "K");
  ASSERT_EQ(api->RegisterSourcePubKey(&key), 0);
  // A decodable text that is no request stream and a text that is not Base64 both give -1 once a
  // key exists.
  EXPECT_EQ(api->CheckProxyUserCertificate(&app, "AAAAAA==", output, sizeof(output), &produced), -1);
  EXPECT_EQ(api->CheckProxyUserCertificate(&app, "%%%%%%%%", output, sizeof(output), &produced), -1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(api->CheckProxyUserCertificate(&app, nullptr, output, sizeof(output), &produced), -1);
  EXPECT_EQ(api->CheckSourceEncryptCertificate(nullptr, request.c_str(), output, sizeof(output), &produced), -1);
  // 100 bytes cannot hold the response text, so the check returns -2.
  EXPECT_EQ(api->CheckProxyUserCertificate(&app, request.c_str(), output, 100, &produced), -2);
  testing::internal::GetCapturedStdout();
}

TEST(AppCertificate, EightRawBlocksRegisterAKeyBoundedByItsArea) {
  auto requester = NewApi();
  // Type '4' makes the requester's key pair usable for raw blocks, which are filled here directly.
  const DS_APP_INFO app = App("ab", "c", '4');
  DS_USER_CERT_REQUEST decoded;
  ASSERT_NO_FATAL_FAILURE(PreparedRequest(requester.get(), app, &decoded));

  // Eight raw blocks without a single NUL fill the whole 2048-byte plain area.
  DS_USER_CERT_RESPONSE response = ResponseFor('4', 2048);
  unsigned char plain[256];
  memset(plain, 'k', sizeof(plain));
  // A raw block is the number itself, so a leading 0x01 keeps it below the modulus, where a block
  // of all 'k' bytes could exceed it.
  plain[0] = 0x01;  // below the modulus
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(RsaPublicEncryptBlock(plain, 256, decoded.PubKey, response.Cipher + 256 * i, '4'), 256);
  }
  SealResponse(&response);
  // Raw decryption returns all 256 bytes of each block, giving 2048 plain bytes with no NUL;
  // registration accepts this text.
  ASSERT_EQ(requester->RegisterRspUserCertificate(ResponseText(response).c_str()), 0);

  // The 2048-character text is registered (so no longer -3) but is no key, and a check
  // refuses to deliver a key of more than eight chunks.
  char data[4] = "abc";
  char output[8192];
  int produced = 0;
  testing::internal::CaptureStdout();
  // -1 rather than -3: a text is now registered, but it cannot be used as a key.
  EXPECT_EQ(requester->EncryptData(data, 3, DS_ENCRYPT_PKCS1, output, sizeof(output), produced), -1);
  // Delivery fails because 2048 characters need more than the eight 245-byte chunks (1960 bytes) a
  // response can carry.
  EXPECT_EQ(DeliveredBy(requester.get(), App("ab", "c", '1'), dstest::KeyNo(4)).result, -1);
  testing::internal::GetCapturedStdout();
}
