/*
 * Tests CMD5 against known digests and against digests from the openssl command-line tool. Data
 * goes in through the constructor or Update. GetDigest returns the 16-byte digest of all data so
 * far without closing the message, so more data may follow. Hex turns that digest into 32
 * lowercase characters. The tool comparisons cover lengths around the 64-byte block and its
 * padding limit, and the same bytes fed in uneven pieces. MD5HexOfStrings hashes up to four texts
 * joined end to end, skipping null ones.
 */
#include "datastruct/MD5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "datastruct/HexEncoder.h"
#include "support/TempDir.h"

using namespace tavir_wux;

namespace {

// 33 characters: 32 hex digits plus the terminator CHexEncoder writes.
std::string Hex(const unsigned char* digest) {
  char out[33];
  CHexEncoder().Encode(out, sizeof(out), digest, 16);
  return out;
}

std::string DigestOf(const std::string& data) {
  // The explicit length lets zero bytes inside random data be hashed.
  CMD5 md5(data.data(), static_cast<int>(data.size()));
  return Hex(md5.GetDigest());
}

// The digest that OpenSSL's command-line tool computes for the bytes, or "" when the
// tool cannot be run.
std::string OpensslDigest(const wuxtest::TempDir& dir, const std::string& data) {
  std::string path = dir.File("input.bin");
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) {
    return "";
  }
  fwrite(data.data(), 1, data.size(), f);
  fclose(f);
  // -r prints the digest first, so the first 32 characters of the line are the hex digest.
  std::string command = "openssl md5 -r '" + path + "' 2>/dev/null";
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) {
    return "";
  }
  char line[256] = {0};
  bool got = fgets(line, sizeof(line), p) != nullptr;
  int status = pclose(p);
  // Any failure to run the tool or read its output gives "", which the caller treats as a reason
  // to skip.
  if (!got || status != 0) {
    return "";
  }
  return std::string(line).substr(0, 32);
}

}  // namespace

TEST(MD5, RfcTestSuite) {
  struct Case {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) {
    // -1 takes the text up to its terminator, so "" hashes zero bytes.
    CMD5 md5(c.text, -1);
    EXPECT_EQ(Hex(md5.GetDigest()), c.digest) << c.text;
  }
}

TEST(MD5, DigestLeavesTheMessageOpen) {
  std::string data;
  for (int i = 0; i < 70; ++i) {
    data += static_cast<char>('A' + i % 26);
  }
  CMD5 md5(data.data(), 60);
  EXPECT_EQ(Hex(md5.GetDigest()), DigestOf(data.substr(0, 60)));
  EXPECT_EQ(Hex(md5.GetDigest()), DigestOf(data.substr(0, 60)));  // asking twice changes nothing
  // Adding the last 10 bytes after a digest must give the digest of all 70 bytes.
  md5.Update(data.data() + 60, 10);
  EXPECT_EQ(Hex(md5.GetDigest()), DigestOf(data));
}

TEST(MD5, MatchesOpensslAcrossBlockBoundariesAndSplits) {
  wuxtest::TempDir dir;
  std::mt19937 random(1321);
  // Lengths around the padding boundary (55/56/57 and 63/64/65 bytes) and several blocks.
  const int lengths[] = {1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 4099};
  for (int length : lengths) {
    std::string data(length, '\0');
    for (char& c : data) {
      c = static_cast<char>(random());
    }
    std::string expected = OpensslDigest(dir, data);
    // The check runs per length, but the first failure to get a reference digest skips the whole
    // test.
    if (expected.empty()) {
      GTEST_SKIP() << "the openssl command is not available to compute reference digests";
    }
    EXPECT_EQ(DigestOf(data), expected) << "length " << length;

    // The same bytes added in uneven pieces, including empty ones.
    CMD5 pieces;
    int done = 0;
    // Piece sizes go 0, 7, 14, ..., 70, then 6, 13, ... (adding 7 modulo 71), cut at the end of
    // the data. This gives zero-length updates and pieces that cross 64-byte block edges.
    for (int step = 0; done < length; step = (step + 7) % 71) {
      int n = std::min(step, length - done);
      pieces.Update(data.data() + done, n);
      done += n;
    }
    EXPECT_EQ(Hex(pieces.GetDigest()), expected) << "pieces, length " << length;
  }
}

TEST(MD5HexOfStrings, JoinsTextsAndSkipsNullOnes) {
  char out[33];
  // Each of the first three calls gives the digest of "abc", because null texts are skipped and
  // the others are joined with nothing between them.
  ASSERT_TRUE(MD5HexOfStrings(out, "abc", nullptr, nullptr, nullptr));
  EXPECT_STREQ(out, "900150983cd24fb0d6963f7d28e17f72");
  ASSERT_TRUE(MD5HexOfStrings(out, "a", "b", "c", nullptr));
  EXPECT_STREQ(out, "900150983cd24fb0d6963f7d28e17f72");
  ASSERT_TRUE(MD5HexOfStrings(out, "a", nullptr, "bc", nullptr));
  EXPECT_STREQ(out, "900150983cd24fb0d6963f7d28e17f72");
  ASSERT_TRUE(MD5HexOfStrings(out, "message", " ", "dig", "est"));
  EXPECT_STREQ(out, "f96b697d7cb7938d525a2f31aaf161d0");
  ASSERT_TRUE(MD5HexOfStrings(out, ""));
  EXPECT_STREQ(out, "d41d8cd98f00b204e9800998ecf8427e");
}
