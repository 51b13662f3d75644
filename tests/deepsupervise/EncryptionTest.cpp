#include <gtest/gtest.h>
#include <openssl/rsa.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "FakeSystemSource.h"
#include "TestKeys.h"
#include "deepsupervise/CryptoPrimitives.h"
#include "deepsupervise/DeepSuperviseImpl.h"
#include "deepsupervise/DeepSuperviseUserApiImpl.h"
#include "deepsupervise/KeyConfig.h"
#include "support/ChildProcess.h"
#include "support/PseudoTerminal.h"
#include "support/TempDir.h"

using namespace tavir_deep_supervise;

namespace {

const char kBuiltinA = 5;  // test key numbers standing for the built-in keys
const char kBuiltinB = 6;

DS_SOURCE_PUB_KEY SourceKey(const dstest::TestKey& key) {
  DS_SOURCE_PUB_KEY source;
  memset(&source, 0, sizeof(source));
  strncpy(source.PubKey, key.spkiPublic.c_str(), sizeof(source.PubKey) - 1);
  source.KeyType = '1';
  strcpy(source.KeyID, "7");
  return source;
}

std::string LocalTime(time_t t) {
  struct tm local;
  localtime_r(&t, &local);
  char text[32];
  strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// The plain text behind a tagged (or untagged) Base64 cipher, decrypted by OpenSSL.
std::string OracleOpen(const dstest::TestKey& key, const std::string& text) {
  std::vector<unsigned char> cipher;
  EXPECT_TRUE(Base64Decode(text.c_str(), static_cast<int>(text.size()), &cipher)) << text;
  std::string plain;
  for (size_t i = 0; i < cipher.size() / 256; ++i) {
    std::vector<unsigned char> b = dstest::OracleDecrypt(key, cipher.data() + 256 * i, RSA_PKCS1_PADDING);
    EXPECT_FALSE(b.empty());
    plain.append(b.begin(), b.end());
  }
  return plain;
}

// The shell over a fake local system, with the test keys standing for the built-in
// keys and the decryption key file.
class TerminalInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    CKeyConfig::SetBuiltinPublicKeys(dstest::KeyNo(kBuiltinA).spkiPublic, dstest::KeyNo(kBuiltinB).spkiPublic);
    keyFile = dir.File("decrypt.pem");
    FILE* f = fopen(keyFile.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs(dstest::KeyNo(kBuiltinB).privatePem.c_str(), f);
    fclose(f);
    CKeyConfig::SetDecryptKeyFile(keyFile);
  }
  void TearDown() override {
    CKeyConfig::SetBuiltinPublicKeys("", "");
    CKeyConfig::SetDecryptKeyFile("");
  }
  std::unique_ptr<CDeepSuperviseUserApiImpl> Api(const dstest::SystemValues& values = dstest::SystemValues()) {
    return std::unique_ptr<CDeepSuperviseUserApiImpl>(
        new CDeepSuperviseUserApiImpl(new CDeepSuperviseImpl, new dstest::FakeSystemSource(values)));
  }
  std::string ExpectedLine(const dstest::SystemValues& v) {
    return "1@" + LocalTime(v.now) + "@10.1.2.3@@0A1B2C3D4E5F@@host01@6.1.0@DISK-0001@BFEBFBFF000906EA@BIOS-0001@" +
           "/,1A2B3C4D,ext4,100";
  }

  wuxtest::TempDir dir;
  std::string keyFile;
};

}  // namespace

TEST(RecordEncryption, NothingEncryptsWithoutARegisteredKey) {
  CDeepSuperviseUserApiImpl api(new CDeepSuperviseImpl, new dstest::FakeSystemSource(dstest::SystemValues()));
  char output[2048];
  int produced = 0;
  char status = 0;
  DS_ADDITIONAL_INFO additional;
  memset(&additional, 0, sizeof(additional));
  testing::internal::CaptureStdout();
  EXPECT_EQ(api.EncryptData("abc", 3, DS_ENCRYPT_PKCS1, output, sizeof(output), produced), -3);
  EXPECT_EQ(api.EncryptAdditionalInfo(&additional, output, sizeof(output), &produced), -3);
  EXPECT_EQ(api.GetOfflineInfo(output, sizeof(output), &produced, "a", "b"), -3);
  EXPECT_EQ(api.GetUserLocalSystemInfo(output, sizeof(output), &produced, &status), -3);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("CDeepSuperviseImpl::tavir_deep_supervise::CDeepSuperviseImpl::EncryptData, public key is not "
                     "registerd !\n"),
            std::string::npos);
  EXPECT_NE(out.find("CDeepSuperviseImpl::tavir_deep_supervise::CDeepSuperviseImpl::EncryptAdditionalInfo, public "
                     "key is not registerd !\n"),
            std::string::npos);
  EXPECT_NE(out.find("tavir_deep_supervise::CDeepSuperviseUserApiImpl::GetOfflineInfo failed. retVal [-3]\n"),
            std::string::npos);
  EXPECT_NE(out.find("tavir_deep_supervise::CDeepSuperviseUserApiImpl::GetUserLocalSystemInfo failed. retVal [-3]\n"),
            std::string::npos);
  // The status is stored even though the encryption failed.
  EXPECT_EQ(status, '0');
}

TEST(RecordEncryption, StatusPointerMayBeNull) {
  CDeepSuperviseUserApiImpl api(new CDeepSuperviseImpl, new dstest::FakeSystemSource(dstest::SystemValues()));
  char output[2048];
  int produced = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(api.GetUserLocalSystemInfo(output, sizeof(output), &produced, nullptr), -3);
  EXPECT_EQ(api.GetUserLocalSystemInfoWithKeyInfo(output, sizeof(output), &produced, nullptr, 0), -3);
  testing::internal::GetCapturedStdout();
}

TEST(RecordEncryption, EncryptDataNeedsRoomForItsBlocksAndATerminator) {
  CDeepSuperviseImpl impl;
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3));
  ASSERT_EQ(impl.RegisterSourcePubKey(&key), 0);
  std::string data(246, 'd');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);
  std::vector<char> output(1024);

  int produced = -1;
  EXPECT_EQ(impl.EncryptData(data.data(), 0, DS_ENCRYPT_PKCS1, output.data(), 1, &produced), 0);
  EXPECT_EQ(produced, 0);
  const struct {
    int dataLength;
    int needed;
  } cases[] = {{245, 257}, {246, 513}};
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(impl.EncryptData(data.data(), c.dataLength, DS_ENCRYPT_PKCS1, output.data(), c.needed - 1, &produced),
              -2);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("outbufLen is not bigger enough !\n"), std::string::npos);
    ASSERT_EQ(impl.EncryptData(data.data(), c.dataLength, DS_ENCRYPT_PKCS1, output.data(), c.needed, &produced), 0);
    EXPECT_EQ(produced, c.needed - 1);
    std::string plain;
    for (int i = 0; i < produced / 256; ++i) {
      std::vector<unsigned char> b = dstest::OracleDecrypt(
          dstest::KeyNo(3), reinterpret_cast<unsigned char*>(output.data()) + 256 * i, RSA_PKCS1_PADDING);
      plain.append(b.begin(), b.end());
    }
    EXPECT_EQ(plain, data.substr(0, c.dataLength));
  }
  // OAEP fails for a whole chunk, raw RSA for every chunk; other characters are refused.
  testing::internal::CaptureStdout();
  EXPECT_EQ(impl.EncryptData(data.data(), 245, DS_ENCRYPT_OAEP, output.data(), 1024, &produced), -1);
  EXPECT_EQ(impl.EncryptData(data.data(), 214, DS_ENCRYPT_OAEP, output.data(), 1024, &produced), 0);
  EXPECT_EQ(impl.EncryptData(data.data(), 10, DS_ENCRYPT_NONE, output.data(), 1024, &produced), -1);
  EXPECT_EQ(impl.EncryptData(data.data(), 10, static_cast<DS_ENCRYPT_TYPE>('7'), output.data(), 1024, &produced), -1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("public_encrypt failed !\n"), std::string::npos);
  EXPECT_NE(out.find("encrypt type[55] not support !\n"), std::string::npos);
}

TEST(RecordEncryption, RecordTextOf245CharactersIsOneBlock) {
  CDeepSuperviseImpl impl;
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3));
  ASSERT_EQ(impl.RegisterSourcePubKey(&key), 0);
  DS_SYSTEM_INFO_A record;
  memset(&record, 0, sizeof(record));
  record.RecordType = 'A';
  // "A@" then seven empty fields: 9 characters before the last field.
  for (int lastLength : {236, 237}) {
    memset(record.LastText, 'L', lastLength);
    record.LastText[lastLength] = '\0';
    std::vector<char> output(1024);
    int produced = 0;
    ASSERT_EQ(impl.EncryptLocalSysInfo(&record, output.data(), static_cast<int>(output.size()), &produced), 0);
    std::string text(output.data());
    ASSERT_EQ(produced, static_cast<int>(text.size()));
    int blocks = lastLength == 236 ? 1 : 2;
    EXPECT_EQ(text.size(), static_cast<size_t>(blocks == 1 ? 344 + 16 : 684 + 16));
    EXPECT_EQ(OracleOpen(dstest::KeyNo(3), text.substr(0, text.size() - 16)),
              "A@@@@@@@@" + std::string(lastLength, 'L'));
  }
}

TEST(RecordEncryption, OutputMustHoldTheTextAndItsTag) {
  CDeepSuperviseImpl impl;
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3));
  ASSERT_EQ(impl.RegisterSourcePubKey(&key), 0);
  DS_OFFLINE_INFO record;
  memset(&record, 0, sizeof(record));
  record.RecordType = '6';
  std::vector<char> output(1024);
  int produced = 0;
  testing::internal::CaptureStdout();
  for (int size : {257, 344, 345, 360}) {
    EXPECT_EQ(impl.EncryptLocalSysInfo(&record, output.data(), size, &produced), -2) << size;
  }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(impl.EncryptLocalSysInfo(&record, output.data(), 361, &produced), 0);
  EXPECT_EQ(produced, 360);
  // Without a tag the Base64 text alone must fit.
  EXPECT_EQ(impl.EncryptOfflineInfo(&record, output.data(), 344, &produced), -2);
  EXPECT_EQ(impl.EncryptOfflineInfo(&record, output.data(), 345, &produced), 0);
  EXPECT_EQ(produced, 344);
  EXPECT_EQ(OracleOpen(dstest::KeyNo(3), output.data()), "6@@@@");
}

TEST(IntegrityTag, DetectsAChangedCharacter) {
  CDeepSuperviseImpl impl;
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3));
  ASSERT_EQ(impl.RegisterSourcePubKey(&key), 0);
  DS_SYSTEM_INFO_C record;
  memset(&record, 0, sizeof(record));
  record.RecordType = 'C';
  char output[1024];
  int produced = 0;
  ASSERT_EQ(impl.EncryptLocalSysInfo(&record, output, sizeof(output), &produced), 0);
  const std::string tagged(output);
  ASSERT_EQ(tagged.size(), 360u);
  for (char c : tagged.substr(344)) EXPECT_TRUE(isalnum(static_cast<unsigned char>(c))) << c;

  std::string copy = tagged;
  int remaining = 0;
  ASSERT_TRUE(impl.VerifyAdditionalEncryptedInfo(&copy[0], &remaining, nullptr));
  EXPECT_EQ(remaining, 344);
  EXPECT_EQ(strlen(copy.c_str()), 344u);

  for (size_t position : {size_t(0), size_t(171), size_t(343), size_t(344), size_t(359)}) {
    std::string changed = tagged;
    changed[position] = changed[position] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(impl.VerifyAdditionalEncryptedInfo(&changed[0], &remaining, nullptr)) << position;
  }
  std::string shortText = "0123456789abcde";
  EXPECT_FALSE(impl.VerifyAdditionalEncryptedInfo(&shortText[0], &remaining, nullptr));
  EXPECT_FALSE(impl.VerifyAdditionalEncryptedInfo(nullptr, &remaining, nullptr));
}

TEST(IntegrityTag, AppendersNeedRoomForTheirCharacters) {
  CDeepSuperviseImpl impl;
  char text[64] = "abcd";
  testing::internal::CaptureStdout();
  EXPECT_EQ(impl.AddAdditionalEncryptedInfo(text, 4 + 16), -1);
  EXPECT_EQ(impl.AddAdditionalKeyInfo(text, 4 + 8, nullptr, "0", 0), -1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("AddAdditionalEncryptedInfo,OutBuf too small,cannot add additional encrypted info!\n"),
            std::string::npos);
  EXPECT_NE(out.find("AddAdditionalKeyInfo,OutBuf too small,cannot add version info!\n"), std::string::npos);
  EXPECT_STREQ(text, "abcd");
  ASSERT_EQ(impl.AddAdditionalEncryptedInfo(text, 4 + 17), 0);
  EXPECT_EQ(strlen(text), 20u);
  int produced = 0;
  ASSERT_EQ(impl.AddAdditionalKeyInfo(text, 20 + 9, &produced, "3", 1), 0);
  EXPECT_EQ(produced, 28);
  EXPECT_STREQ(text + 20, "@1@1@3@1");
  int remaining = 0;
  DS_KEY_INFO info;
  ASSERT_TRUE(impl.VerifyAdditionalEncryptedInfo(text, &remaining, &info));
  EXPECT_EQ(remaining, 4);
  EXPECT_STREQ(text, "abcd");
  EXPECT_EQ(info.Status, '3');
  EXPECT_EQ(info.KeyFlag, '1');
}

TEST(KeyInfoSuffix, ParsesTheFormsItWrites) {
  const std::string id62(62, 'i');
  const struct {
    std::string text;
    bool parsed;
    char type;
    std::string id;
    char status;
    char flag;
    std::string cut;
  } cases[] = {
      {"XXXXXXXX@1@1@0@1", true, '1', "1", '0', '1', "XXXXXXXX"},
      {"XXXXXXXX@1@1@0", true, '1', "1", '0', 'u', "XXXXXXXX"},
      {"XXXXXXXX@1@1@01", false, 0, "", 0, 0, ""},
      {"XXXXXXXX@3@abc@0@0", true, '3', "abc", '0', '0', "XXXXXXXX"},
      {"XX@1@" + id62 + "@0@1", true, '1', id62, '0', '1', "XX"},
      {"XX@1@" + id62 + "i@0@1", false, 0, "", 0, 0, ""},
      {"XXXX@12@1@0", false, 0, "", 0, 0, ""},
      {"XXXXXXXXXX", false, 0, "", 0, 0, ""},
      {"@1@1@", false, 0, "", 0, 0, ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    DS_KEY_INFO info;
    memset(&info, 0, sizeof(info));
    ASSERT_EQ(CDeepSuperviseImpl::ParseAdditionalKeyInfo(&text[0], &info, true), c.parsed) << c.text;
    if (!c.parsed) {
      EXPECT_EQ(text, c.text) << "unchanged";
      continue;
    }
    EXPECT_EQ(info.KeyType, c.type) << c.text;
    EXPECT_EQ(std::string(info.KeyID), c.id) << c.text;
    EXPECT_EQ(info.Status, c.status) << c.text;
    EXPECT_EQ(info.KeyFlag, c.flag) << c.text;
    EXPECT_EQ(std::string(text.c_str()), c.cut) << c.text;
  }
}

TEST_F(TerminalInfo, BuiltinKeyBDecryptsToTheRecordsTextForm) {
  dstest::SystemValues values;
  auto api = Api(values);
  char output[2048];
  int produced = 0;
  char status = 0;
  ASSERT_EQ(api->GetUserLocalSystemInfoWithKeyInfo(output, sizeof(output), &produced, &status, 0), 0);
  EXPECT_EQ(status, '0');
  EXPECT_EQ(produced, static_cast<int>(strlen(output)));
  EXPECT_EQ(std::string(output + produced - 8), "@1@1@0@0");

  char plain[1024];
  ASSERT_TRUE(api->DecryptData(output, plain, sizeof(plain))) << plain;
  EXPECT_EQ(std::string(plain), ExpectedLine(values));

  // The exact plain length is one byte short of the terminator.
  int needed = static_cast<int>(strlen(plain)) + 1;
  EXPECT_FALSE(api->DecryptData(output, plain, needed - 1));
  EXPECT_EQ(std::string(plain), "Output Buffer too short, min size[" + std::to_string(needed) + "] !");
  char small[10];
  EXPECT_FALSE(api->DecryptData(output, small, sizeof(small)));
  EXPECT_STREQ(small, "Output Bu");
}

TEST_F(TerminalInfo, BuiltinKeyADoesNotDecryptWithTheDecryptionKey) {
  dstest::SystemValues values;
  values.bios.clear();
  auto api = Api(values);
  char output[2048];
  int produced = 0;
  char status = 0;
  ASSERT_EQ(api->GetUserLocalSystemInfoWithKeyInfo(output, sizeof(output), &produced, &status, 1), 0);
  EXPECT_EQ(status, '3');
  EXPECT_EQ(std::string(output + produced - 8), "@1@1@3@1");
  // Key A was used: OpenSSL opens it with key A's private half.
  std::string text(output, produced - 8 - 16);
  EXPECT_EQ(OracleOpen(dstest::KeyNo(kBuiltinA), text).substr(0, 2), "1@");
  char plain[1024];
  EXPECT_FALSE(api->DecryptData(output, plain, sizeof(plain)));
  EXPECT_STREQ(plain, "decode failed!");
}

TEST_F(TerminalInfo, DecryptionRefusals) {
  auto api = Api();
  char output[4096];
  int produced = 0;
  char status = 0;
  ASSERT_EQ(api->GetUserLocalSystemInfoWithKeyInfo(output, sizeof(output), &produced, &status, 0), 0);
  const std::string good(output);
  char plain[1024];

  std::string changedTag = good;
  changedTag[produced - 9] = changedTag[produced - 9] == 'a' ? 'b' : 'a';
  std::string noSuffix = good.substr(0, produced - 8);
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {changedTag, "decode failed!"},
      {noSuffix, "decode failed!"},
      {std::string(4096, 'A') + good, "decode failed!"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(api->DecryptData(c.text.c_str(), plain, sizeof(plain)));
    EXPECT_STREQ(plain, c.message);
  }

  // A correctly tagged text that is no Base64.
  CDeepSuperviseImpl impl;
  char notBase64[64] = "abc!";
  ASSERT_EQ(impl.AddAdditionalEncryptedInfo(notBase64, sizeof(notBase64)), 0);
  ASSERT_EQ(impl.AddAdditionalKeyInfo(notBase64, sizeof(notBase64), &produced, "0", 0), 0);
  EXPECT_FALSE(api->DecryptData(notBase64, plain, sizeof(plain)));
  EXPECT_STREQ(plain, "Base64Decode failed !");

  // Without the key file nothing decrypts.
  CKeyConfig::SetDecryptKeyFile(dir.File("missing.pem"));
  EXPECT_FALSE(api->DecryptData(good.c_str(), plain, sizeof(plain)));
  EXPECT_STREQ(plain, "decode failed!");
  EXPECT_FALSE(api->DecryptData(nullptr, plain, sizeof(plain)));
}

// A daemon (the leader of its session, without a controlling terminal) whose decryption
// key file is a link to a terminal's slave reads it without the terminal becoming its
// controlling terminal.
TEST_F(TerminalInfo, DecryptKeyFileOnATerminalIsNoControllingTerminal) {
  wuxtest::PseudoTerminal terminal;
  if (!terminal.Ok()) {
    GTEST_SKIP() << "no pseudo-terminal here";
  }
  ASSERT_EQ(remove(keyFile.c_str()), 0);
  ASSERT_EQ(symlink(terminal.SlavePath().c_str(), keyFile.c_str()), 0);
  wuxtest::ChildResult result = wuxtest::RunInChild(
      [] {
        if (!wuxtest::LeadNewSession()) return;
        const size_t keyBytes = CKeyConfig::ReadDecryptKey().size();
        printf("key of %zu bytes, %s\n", keyBytes, wuxtest::ControllingTerminalState());
      },
      5000);
  EXPECT_TRUE(result.exited) << "signal " << result.status;
  EXPECT_EQ(result.out, "key of 0 bytes, no controlling terminal\n");
}

TEST_F(TerminalInfo, PlainTextBeyond2048BytesIsRefused) {
  CDeepSuperviseImpl impl;
  impl.UseBuiltinPublicKey(0);
  const struct {
    int chunks;
    bool decrypts;
  } cases[] = {{8, true}, {9, false}};  // 8 x 245 = 1960 bytes; 9 x 245 = 2205
  for (const auto& c : cases) {
    std::string data(245 * c.chunks, 'p');
    std::vector<char> cipher(256 * c.chunks + 1);
    int produced = 0;
    ASSERT_EQ(impl.EncryptData(data.data(), static_cast<int>(data.size()), DS_ENCRYPT_PKCS1, cipher.data(),
                               static_cast<int>(cipher.size()), &produced),
              0);
    std::vector<char> text(4096);
    std::string b64 = Base64Encode(cipher.data(), produced);
    memcpy(text.data(), b64.data(), b64.size());
    ASSERT_EQ(impl.AddAdditionalEncryptedInfo(text.data(), static_cast<int>(text.size())), 0);
    ASSERT_EQ(impl.AddAdditionalKeyInfo(text.data(), static_cast<int>(text.size()), &produced, "0", 0), 0);
    std::vector<char> plain(4096);
    EXPECT_EQ(Api()->DecryptData(text.data(), plain.data(), static_cast<int>(plain.size())), c.decrypts);
    if (c.decrypts) {
      EXPECT_EQ(std::string(plain.data()), data);
    } else {
      EXPECT_STREQ(plain.data(), "decode failed!");
    }
  }
}

TEST_F(TerminalInfo, OfflineInformationIsTaggedAndCut) {
  auto api = Api();
  DS_SOURCE_PUB_KEY key = SourceKey(dstest::KeyNo(3));
  ASSERT_EQ(api->RegisterSourcePubKey(&key), 0);
  char output[2048];
  int produced = 0;
  time_t before = time(nullptr);
  ASSERT_EQ(api->GetOfflineInfo(output, sizeof(output), &produced, "0123456789abcdefghijKLMN",
                                "0123456789abcdefghXYZ"),
            0);
  time_t after = time(nullptr);
  int remaining = 0;
  ASSERT_TRUE(api->VerifyAdditionalEncryptedInfo(output, &remaining, nullptr));
  std::string plain = OracleOpen(dstest::KeyNo(3), std::string(output, remaining));
  std::string expected = "@0123456789abcdefghij@0123456789abcdefgh@2";
  EXPECT_TRUE(plain == "6@" + LocalTime(before) + expected || plain == "6@" + LocalTime(after) + expected) << plain;

  ASSERT_EQ(api->GetOfflineInfo(output, sizeof(output), &produced, nullptr, nullptr), 0);
  ASSERT_TRUE(api->VerifyAdditionalEncryptedInfo(output, &remaining, nullptr));
  plain = OracleOpen(dstest::KeyNo(3), std::string(output, remaining));
  EXPECT_EQ(plain.substr(plain.size() - 4), "@@@2");
}

TEST(ShellOperations, ReservedAndBaseOperations) {
  std::unique_ptr<CDeepSuperviseUserApi> api(CDeepSuperviseUserApi::CreateDeepSuperviseUserApi());
  EXPECT_EQ(api->ReservedOperation(), 0);
  int produced = 77;
  char output[8] = "keep";
  EXPECT_EQ(api->CDeepSuperviseUserApi::EncryptData("abc", 3, DS_ENCRYPT_PKCS1, output, sizeof(output), produced), 0);
  EXPECT_EQ(produced, 77);
  EXPECT_STREQ(output, "keep");
  char stream[16] = "";
  EXPECT_EQ(api->SubmitInfoToStream(stream, sizeof(stream), "a@b", 3), 0);
  EXPECT_STREQ(stream, "a&atb@");
  testing::internal::CaptureStdout();
  EXPECT_EQ(api->SubmitInfoToStream(nullptr, 16, "a", 1), -1);
  EXPECT_EQ(api->SubmitInfoToStream(stream, 16, nullptr, 1), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("SubmitInfoToStream, input param is NULL !\n"),
            std::string::npos);
}

TEST(ShellOperations, VersionInfo) {
  const struct {
    const char* date;
    const char* expected;
  } cases[] = {
      {"Dec 18 2020", "Vimbo_DS_1.02.00_20201218.02:55:04"},
      {"jan  5 2024", "Vimbo_DS_1.02.00_20240105.02:55:04"},
      {"Xyz 18 2020", "Vimbo_DS_1.02.00_20200018.02:55:04"},
  };
  for (const auto& c : cases) {
    char output[64];
    EXPECT_EQ(CDeepSuperviseImpl::FormatVersionInfo(output, sizeof(output), c.date, "02:55:04"), 34);
    EXPECT_STREQ(output, c.expected);
  }
  std::unique_ptr<CDeepSuperviseUserApi> api(CDeepSuperviseUserApi::CreateDeepSuperviseUserApi());
  char output[10];
  EXPECT_EQ(api->GetVersionInfo(output, sizeof(output)), 34);
  EXPECT_STREQ(output, "Vimbo_DS_");
  EXPECT_EQ(api->GetVersionInfo(nullptr, 0), 34);
}
