#include "deepsupervise/CryptoPrimitives.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestKeys.h"

using namespace tavir_deep_supervise;
using dstest::KeyNo;

namespace {

std::vector<unsigned char> Bytes(const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); }

}  // namespace

TEST(Base64Codec, KnownVectorsEncodeAndDecode) {
  // RFC 4648 test vectors.
  const struct {
    const char* plain;
    const char* text;
  } cases[] = {{"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},  {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.plain, static_cast<int>(strlen(c.plain))), c.text);
    std::vector<unsigned char> decoded;
    ASSERT_TRUE(Base64Decode(c.text, static_cast<int>(strlen(c.text)), &decoded)) << c.text;
    EXPECT_EQ(decoded, Bytes(c.plain));
  }
}

TEST(Base64Codec, BlockOf256BytesIsOneLineOf344Characters) {
  std::vector<unsigned char> block(256);
  for (int i = 0; i < 256; ++i) block[i] = static_cast<unsigned char>(i);
  std::string text = Base64Encode(block.data(), 256);
  EXPECT_EQ(text.size(), 344u);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  std::vector<unsigned char> back;
  ASSERT_TRUE(Base64Decode(text.c_str(), static_cast<int>(text.size()), &back));
  EXPECT_EQ(back, block);
}

TEST(Base64Codec, MalformedTextsAreRefused) {
  for (const char* bad : {"Zm9", "Zm9v\n", "Zm#v", "Z=9v", "=m9v", "Zm9vY===", "Zg==Zg=="}) {
    std::vector<unsigned char> out;
    EXPECT_FALSE(Base64Decode(bad, static_cast<int>(strlen(bad)), &out)) << bad;
  }
}

TEST(LengthPrefixedBase64, EmptyPayloadIsFourZeroBytes) {
  std::string text;
  ASSERT_TRUE(EncodeLengthPrefixedBase64("", 0, &text));
  EXPECT_EQ(text, "AAAAAA==");
}

TEST(LengthPrefixedBase64, RoundTripAndLittleEndianLength) {
  std::string payload(300, 'x');
  payload[0] = '\0';
  std::string text;
  ASSERT_TRUE(EncodeLengthPrefixedBase64(payload.data(), static_cast<int>(payload.size()), &text));
  std::vector<unsigned char> frame;
  ASSERT_TRUE(Base64Decode(text.c_str(), static_cast<int>(text.size()), &frame));
  ASSERT_EQ(frame.size(), 304u);
  EXPECT_EQ(frame[0], 300 & 0xff);
  EXPECT_EQ(frame[1], 300 >> 8);
  EXPECT_EQ(frame[2], 0);
  EXPECT_EQ(frame[3], 0);
  std::vector<unsigned char> back;
  ASSERT_TRUE(DecodeLengthPrefixedBase64(text.c_str(), &back));
  EXPECT_EQ(back, Bytes(payload));
}

TEST(LengthPrefixedBase64, DecodeRefusesShortTextsAndBadLengths) {
  auto frame = [](int32_t length, size_t bytesAfter) {
    std::vector<unsigned char> f(4 + bytesAfter, 'p');
    for (int i = 0; i < 4; ++i) f[i] = static_cast<unsigned char>(static_cast<uint32_t>(length) >> (8 * i));
    return Base64Encode(f.data(), static_cast<int>(f.size()));
  };
  std::vector<unsigned char> out;
  EXPECT_FALSE(DecodeLengthPrefixedBase64(nullptr, &out));
  EXPECT_FALSE(DecodeLengthPrefixedBase64("AAAA", &out));
  EXPECT_FALSE(DecodeLengthPrefixedBase64("AAA", &out));
  EXPECT_FALSE(DecodeLengthPrefixedBase64(frame(-1, 8).c_str(), &out));
  EXPECT_FALSE(DecodeLengthPrefixedBase64(frame(9, 8).c_str(), &out));
  EXPECT_FALSE(DecodeLengthPrefixedBase64("AAAAAA=!", &out));
  // A length shorter than the bytes that follow takes only that many.
  ASSERT_TRUE(DecodeLengthPrefixedBase64(frame(3, 8).c_str(), &out));
  EXPECT_EQ(out, Bytes("ppp"));
}

TEST(RsaKeys, PublicFormsAreChosenByTheirMarkers) {
  const dstest::TestKey& key = KeyNo(1);
  struct {
    const std::string& text;
    bool isPublic;
    bool loads;
  } cases[] = {
      {key.spkiPublic, true, true},   {key.pkcs1Public, true, true},   {key.privatePem, true, false},
      {key.spkiPublic, false, false}, {key.pkcs1Public, false, false}, {key.privatePem, false, true},
  };
  for (const auto& c : cases) {
    EVP_PKEY* loaded = LoadRsaKeyFromPem(c.text.c_str(), c.isPublic);
    EXPECT_EQ(loaded != nullptr, c.loads) << c.text.substr(0, 32) << " public=" << c.isPublic;
    EVP_PKEY_free(loaded);
  }
  EXPECT_EQ(LoadRsaKeyFromPem("", true), nullptr);
  EXPECT_EQ(LoadRsaKeyFromPem("-----BEGIN PUBLIC KEY-----\nnot a key\n-----END PUBLIC KEY-----\n", true), nullptr);
}

TEST(RsaKeys, EncryptedPrivateKeyIsRefusedWithoutAPrompt) {
  BIO* in = BIO_new_mem_buf(KeyNo(1).privatePem.data(), -1);
  EVP_PKEY* key = PEM_read_bio_PrivateKey(in, nullptr, nullptr, nullptr);
  BIO_free(in);
  BIO* out = BIO_new(BIO_s_mem());
  char password[] = "secret";
  ASSERT_EQ(PEM_write_bio_PrivateKey(out, key, EVP_aes_128_cbc(), nullptr, 0, nullptr, password), 1);
  char* data = nullptr;
  long n = BIO_get_mem_data(out, &data);
  std::string encrypted(data, n);
  BIO_free(out);
  EVP_PKEY_free(key);
  EXPECT_EQ(LoadRsaKeyFromPem(encrypted.c_str(), false), nullptr);
}

TEST(RsaBlocks, EachPaddingRoundTripsWithinItsLimit) {
  const dstest::TestKey& key = KeyNo(1);
  const struct {
    char padding;
    int maxLength;
  } cases[] = {{'1', 245}, {'2', 214}};
  for (const auto& c : cases) {
    std::vector<unsigned char> data(c.maxLength + 1, 'd');
    unsigned char block[256];
    ASSERT_EQ(RsaPublicEncryptBlock(data.data(), c.maxLength, key.pkcs1Public.c_str(), block, c.padding), 256)
        << c.padding;
    unsigned char plain[256];
    ASSERT_EQ(RsaPrivateDecryptBlock(block, 256, key.privatePem.c_str(), plain, c.padding), c.maxLength);
    EXPECT_EQ(memcmp(plain, data.data(), c.maxLength), 0);
    EXPECT_EQ(RsaPublicEncryptBlock(data.data(), c.maxLength + 1, key.pkcs1Public.c_str(), block, c.padding), -1)
        << c.padding;
  }
}

TEST(RsaBlocks, NoPaddingTakesExactlyOneBlock) {
  const dstest::TestKey& key = KeyNo(1);
  std::vector<unsigned char> data(256, 0x5a);
  data[0] = 0;  // below the modulus
  unsigned char block[256];
  EXPECT_EQ(RsaPublicEncryptBlock(data.data(), 255, key.spkiPublic.c_str(), block, '4'), -1);
  ASSERT_EQ(RsaPublicEncryptBlock(data.data(), 256, key.spkiPublic.c_str(), block, '4'), 256);
  unsigned char plain[256];
  ASSERT_EQ(RsaPrivateDecryptBlock(block, 256, key.privatePem.c_str(), plain, '4'), 256);
  EXPECT_EQ(memcmp(plain, data.data(), 256), 0);
}

TEST(RsaBlocks, RollbackPaddingCarriesTheMarkerAndIsRefusedByItsOwnCheck) {
  const dstest::TestKey& key = KeyNo(1);
  const char message[] = "terminal";
  unsigned char block[256];
  ASSERT_EQ(RsaPublicEncryptBlock(reinterpret_cast<const unsigned char*>(message), 8, key.spkiPublic.c_str(), block,
                                  '3'),
            256);
  // OpenSSL's raw decryption shows the type-2 block with eight 0x03 before the separator.
  std::vector<unsigned char> raw = dstest::OracleDecrypt(key, block, RSA_NO_PADDING);
  ASSERT_EQ(raw.size(), 256u);
  EXPECT_EQ(raw[0], 0);
  EXPECT_EQ(raw[1], 2);
  size_t zero = 256 - 8 - 1;
  EXPECT_EQ(raw[zero], 0);
  for (size_t i = 2; i < zero - 8; ++i) EXPECT_NE(raw[i], 0) << i;
  for (size_t i = zero - 8; i < zero; ++i) EXPECT_EQ(raw[i], 0x03) << i;
  EXPECT_EQ(memcmp(&raw[zero + 1], message, 8), 0);

  unsigned char plain[256];
  EXPECT_EQ(RsaPrivateDecryptBlock(block, 256, key.privatePem.c_str(), plain, '3'), -1);
  // It is still a valid PKCS#1 v1.5 block, and a plain v1.5 block passes the check.
  ASSERT_EQ(RsaPrivateDecryptBlock(block, 256, key.privatePem.c_str(), plain, '1'), 8);
  EXPECT_EQ(memcmp(plain, message, 8), 0);
  std::vector<unsigned char> v15 = dstest::OracleEncrypt(key, message, 8, RSA_PKCS1_PADDING);
  ASSERT_EQ(RsaPrivateDecryptBlock(v15.data(), 256, key.privatePem.c_str(), plain, '3'), 8);
  EXPECT_EQ(memcmp(plain, message, 8), 0);
}

TEST(RsaBlocks, RefusedKeysPaddingsAndCiphers) {
  const dstest::TestKey& key = KeyNo(1);
  unsigned char data[16] = {1, 2, 3};
  unsigned char block[256];
  EXPECT_EQ(RsaPublicEncryptBlock(data, 16, key.spkiPublic.c_str(), block, '5'), -1);
  EXPECT_EQ(RsaPublicEncryptBlock(data, 16, key.spkiPublic.c_str(), block, 0), -1);
  EXPECT_EQ(RsaPublicEncryptBlock(data, 16, key.privatePem.c_str(), block, '1'), -1);
  // A key of another size would not fill (or would overrun) the 256-byte block.
  EXPECT_EQ(RsaPublicEncryptBlock(data, 16, dstest::SmallKey().spkiPublic.c_str(), block, '1'), -1);

  ASSERT_EQ(RsaPublicEncryptBlock(data, 16, key.spkiPublic.c_str(), block, '1'), 256);
  unsigned char plain[256];
  EXPECT_EQ(RsaPrivateDecryptBlock(block, 256, KeyNo(2).privatePem.c_str(), plain, '1'), -1);
  EXPECT_EQ(RsaPrivateDecryptBlock(block, 256, dstest::SmallKey().privatePem.c_str(), plain, '1'), -1);
  EXPECT_EQ(RsaPrivateDecryptBlock(block, 256, key.pkcs1Public.c_str(), plain, '1'), -1);
  EXPECT_EQ(RsaPrivateDecryptBlock(block, 256, key.privatePem.c_str(), plain, '2'), -1);
  EXPECT_EQ(RsaPrivateDecryptBlock(block, 256, key.privatePem.c_str(), plain, '9'), -1);
}

TEST(RsaKeyPair, GeneratesAMatchingPkcs1Pair) {
  std::string publicText;
  std::string privateText;
  ASSERT_EQ(GenerateRsaKeyPair(&publicText, &privateText), 0);
  EXPECT_EQ(publicText.rfind("-----BEGIN RSA PUBLIC KEY-----", 0), 0u);
  EXPECT_EQ(privateText.rfind("-----BEGIN RSA PRIVATE KEY-----", 0), 0u);
  EVP_PKEY* key = LoadRsaKeyFromPem(publicText.c_str(), true);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(EVP_PKEY_get_bits(key), 2048);
  EVP_PKEY_free(key);
  unsigned char block[256];
  unsigned char plain[256];
  ASSERT_EQ(RsaPublicEncryptBlock(reinterpret_cast<const unsigned char*>("pair"), 4, publicText.c_str(), block, '1'),
            256);
  ASSERT_EQ(RsaPrivateDecryptBlock(block, 256, privateText.c_str(), plain, '1'), 4);
  EXPECT_EQ(memcmp(plain, "pair", 4), 0);
}

TEST(Md5Digest, MatchesOpenSsl) {
  for (const std::string& text : {std::string(), std::string("abc"), std::string(1000, 'm')}) {
    unsigned char digest[16];
    Md5Digest(text.data(), static_cast<int>(text.size()), digest);
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : digest) {
      hex.push_back(digits[b >> 4]);
      hex.push_back(digits[b & 15]);
    }
    EXPECT_EQ(hex, dstest::Md5Hex(text.data(), text.size()));
  }
}
