/*
 * Tests the process-wide adapter in front of the terminal-information component. One instance is
 * shared by all threads until DestroyInstance. A certificate request is cached per whole
 * application record. Local information is collected only after certification and is cached
 * together with its MD5 digest. Texts longer than DS_CACHE_SIZE are passed through without being
 * cached. The fixture installs a ScriptedDSApi, and its call counters show which calls reached the
 * component and which the adapter answered from its caches.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "deepsupervise/DeepSuperviseUserApi.h"
#include "deepsupervise/TestKeys.h"
#include "startup/DSUserApiAdapter.h"
#include "startup/ScriptedDSApi.h"

namespace {

// Eight threads race on GetInstance. The set of their pointers has a single element only if every
// thread got the same object.
TEST(DSUserApiAdapter, OneAdapterForAllThreadsUntilItIsDestroyed) {
  std::vector<CDSUserApiAdapter*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = CDSUserApiAdapter::GetInstance(); });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(std::set<CDSUserApiAdapter*>(seen.begin(), seen.end()).size(), 1u);

  CDSUserApiAdapter* adapter = seen[0];
  ASSERT_NE(adapter->GetDSApi(), nullptr);
  // A fresh adapter carries DS_FLAG_CREATED alone: no cached request and no certification yet.
  EXPECT_EQ(adapter->GetFlags(), static_cast<int32_t>(CDSUserApiAdapter::DS_FLAG_CREATED));
  char version[256] = {0};
  // A positive length and a non-empty text show that the adapter made a component that actually
  // answers.
  EXPECT_GT(adapter->GetDSApi()->GetVersionInfo(version, sizeof version), 0) << "a working interface object";
  EXPECT_NE(version[0], 0);

  // After DestroyInstance, GetInstance must build a new adapter with its own component.
  CDSUserApiAdapter::DestroyInstance();
  EXPECT_FALSE(CDSUserApiAdapter::Exists());
  CDSUserApiAdapter* again = CDSUserApiAdapter::GetInstance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetDSApi(), nullptr);
  CDSUserApiAdapter::DestroyInstance();
  CDSUserApiAdapter::DestroyInstance();  // nothing left: nothing happens
  EXPECT_FALSE(CDSUserApiAdapter::Exists());
}

// A fresh adapter over a scripted component, destroyed with the fixture.
class AdapterState : public ::testing::Test {
 protected:
  // The destroy comes first so that no test inherits an adapter, with its flags and caches, from
  // an earlier test. After ReplaceDSApi, api_ is usable only until TearDown destroys the adapter.
  void SetUp() override {
    CDSUserApiAdapter::DestroyInstance();
    adapter_ = CDSUserApiAdapter::GetInstance();
    api_ = new dstest::ScriptedDSApi();
    adapter_->ReplaceDSApi(api_);
  }
  void TearDown() override { CDSUserApiAdapter::DestroyInstance(); }

  // The record is zeroed first, so two records built from the same texts are equal byte for byte.
  // strncpy stops one byte short, which keeps a terminator in each field.
  static tavir_deep_supervise::DS_APP_INFO App(const char* appId, const char* authCode) {
    tavir_deep_supervise::DS_APP_INFO app;
    memset(&app, 0, sizeof app);
    strncpy(app.AppID, appId, sizeof app.AppID - 1);
    strncpy(app.AuthCode, authCode, sizeof app.AuthCode - 1);
    app.EncryptType = '1';
    return app;
  }
  // On result 0 this returns exactly length bytes of the output. Otherwise it returns an empty
  // string, so tests check the text and the result separately.
  std::string Prepare(const tavir_deep_supervise::DS_APP_INFO& app, int* result, int size = 16384) {
    std::vector<char> output(static_cast<size_t>(size), '\0');
    int length = -1;
    *result = adapter_->PrepareUserCertificate(&app, output.data(), size, &length);
    return *result == 0 ? std::string(output.data(), static_cast<size_t>(length)) : std::string();
  }
  // When the test does not ask for the status, it is written into a throwaway char.
  std::string Collect(int* result, char* status = nullptr, int size = 16384) {
    std::vector<char> output(static_cast<size_t>(size), '\0');
    int length = -1;
    char ignored = 0;
    *result = adapter_->GetUserLocalSystemInfo(output.data(), size, &length, status ? status : &ignored);
    return *result == 0 ? std::string(output.data(), static_cast<size_t>(length)) : std::string();
  }

  CDSUserApiAdapter* adapter_ = nullptr;
  dstest::ScriptedDSApi* api_ = nullptr;  // owned by the adapter
};

TEST_F(AdapterState, CertificateRequestIsPreparedOncePerApplicationRecord) {
  // The scripted component produces 1700 pattern characters, which fit easily in the default
  // 16384-byte buffer.
  api_->requestLength = 1700;
  int result = -99;
  const std::string first = Prepare(App("app-1", "code-1"), &result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(first.size(), 1700u);
  EXPECT_EQ(adapter_->GetFlags(), CDSUserApiAdapter::DS_FLAG_CREATED | CDSUserApiAdapter::DS_FLAG_CERT_REQUEST_CACHED);

  EXPECT_EQ(Prepare(App("app-1", "code-1"), &result), first);
  EXPECT_EQ(api_->prepareCalls.load(), 1) << "the same record reuses the cached request";
  // The 1699-byte buffer cannot hold the 1700 cached characters. The adapter answers -2 without
  // calling the component, which is why prepareCalls is still 2 after the next record.
  Prepare(App("app-1", "code-1"), &result, 1699);
  EXPECT_EQ(result, -2) << "a buffer too small for the cached request";

  // Any byte of the record counts, the authorisation code too.
  const std::string other = Prepare(App("app-1", "code-2"), &result);
  ASSERT_EQ(result, 0);
  // The scripted text's seed is 'a' + prepareCalls % 26, so each call that reaches the component
  // gives a different text. That difference separates a fresh request from a cached one.
  EXPECT_NE(other, first);
  EXPECT_EQ(api_->prepareCalls.load(), 2);
  EXPECT_EQ(Prepare(App("app-1", "code-2"), &result), other);
  EXPECT_EQ(api_->prepareCalls.load(), 2) << "the new record replaced the cache";
}

TEST_F(AdapterState, TextsLargerThanTheCachesAreUsedButNotKept) {
  // DS_CACHE_SIZE + 1 is 8193 against a cache of 8192, as the expected warnings show.
  api_->requestLength = CDSUserApiAdapter::DS_CACHE_SIZE + 1;
  api_->localInfoLength = CDSUserApiAdapter::DS_CACHE_SIZE + 1;
  api_->registerResult = 0;
  int result = -99;
  // Stdout is captured to check the four warnings. Each oversized text warns on every call, two
  // for the request and then two for the local information.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Prepare(App("app", "code"), &result).size(), 8193u);
  EXPECT_EQ(result, 0);
  Prepare(App("app", "code"), &result);
  // Registration certifies the adapter, which collecting requires.
  ASSERT_EQ(adapter_->RegisterRspUserCertificate("answer"), 0);
  EXPECT_EQ(Collect(&result).size(), 8193u);
  EXPECT_EQ(result, 0);
  Collect(&result);
  const std::string out = testing::internal::GetCapturedStdout();
  // Both texts reached the component on every call, since nothing was kept.
  EXPECT_EQ(api_->prepareCalls.load(), 2);
  EXPECT_EQ(api_->collectCalls.load(), 2);
  EXPECT_FALSE(adapter_->HasLocalSystemInfo());
  EXPECT_EQ(adapter_->GetLocalSystemInfoDigest(), "");
  const std::string request =
      "Warning: m_mCertificatedData is too short. Will not optimize, data len [8193], my len[8192] !\n";
  const std::string local = "Warning: m_mLocalInfoData is too short. Will not optimize, data len [8193], my len[8192] !\n";
  EXPECT_EQ(out, request + request + local + local);
}

TEST_F(AdapterState, LocalInformationNeedsCertificationAndIsCollectedOnce) {
  api_->localInfoLength = 600;
  api_->localInfoStatus = '3';
  int result = -99;
  // Without certification the adapter answers -2 and never calls the component.
  Collect(&result);
  EXPECT_EQ(result, -2) << "not certified";
  EXPECT_EQ(api_->collectCalls.load(), 0);

  api_->registerResult = -1;
  // A refused registration returns the component's -1 and leaves the adapter uncertified.
  EXPECT_EQ(adapter_->RegisterRspUserCertificate("refused"), -1);
  EXPECT_FALSE(adapter_->IsCertified());
  api_->registerResult = 0;
  EXPECT_EQ(adapter_->RegisterRspUserCertificate("accepted"), 0);
  EXPECT_TRUE(adapter_->IsCertified());
  // Once certified, the adapter returns 0 without passing the answer on, so registerCalls stays at
  // 2.
  EXPECT_EQ(adapter_->RegisterRspUserCertificate("again"), 0);
  EXPECT_EQ(api_->registerCalls.load(), 2) << "certified: a later answer is not registered";

  char status = 0;
  const std::string text = Collect(&result, &status);
  ASSERT_EQ(result, 0);
  // 'k' is the seed the scripted component uses for local information. The digest must be the MD5
  // hex of exactly these 600 bytes.
  EXPECT_EQ(text, dstest::PatternText(600, 'k'));
  EXPECT_EQ(status, '3');
  EXPECT_EQ(adapter_->GetLocalSystemInfoDigest(), dstest::Md5Hex(text.data(), text.size()));
  EXPECT_EQ(adapter_->GetFlags(), CDSUserApiAdapter::DS_FLAG_CREATED | CDSUserApiAdapter::DS_FLAG_CERTIFIED |
                                      CDSUserApiAdapter::DS_FLAG_LOCAL_INFO_CACHED);

  status = 0;
  EXPECT_EQ(Collect(&result, &status), text);
  EXPECT_EQ(status, '3');
  // The 600 cached bytes do not fit in 599. Here the adapter answers -1, unlike -2 for a request.
  // collectCalls staying at 1 shows the cache served every later call.
  Collect(&result, nullptr, 599);
  EXPECT_EQ(result, -1) << "a buffer too small for the cached information";
  EXPECT_EQ(api_->collectCalls.load(), 1);
}

// The engines' response handler registers certificate answers through the component it
// gets from the adapter: that must certify the process.
TEST_F(AdapterState, AnswerRegisteredThroughTheComponentViewCertifies) {
  // The certification flag must follow a registration made directly on the component returned by
  // GetDSApi, not only one made through the adapter's own method.
  api_->registerResult = 0;
  EXPECT_EQ(adapter_->GetDSApi()->RegisterRspUserCertificate("accepted"), 0);
  EXPECT_TRUE(adapter_->IsCertified());
  EXPECT_EQ(adapter_->GetCertificationMode(), '1');
}

// The digest is read by other threads without the lock while a login collects: a reader
// sees no digest or the whole one, never a part (the thread sanitizer build checks the
// publication itself).
TEST_F(AdapterState, DigestIsPublishedWhole) {
  // The reader stops when it sees the expected digest or when stop is set. stop ends the reader
  // even if the digest never appears.
  api_->localInfoLength = 700;
  api_->registerResult = 0;
  ASSERT_EQ(adapter_->RegisterRspUserCertificate("accepted"), 0);
  const std::string expected = dstest::Md5Hex(dstest::PatternText(700, 'k').data(), 700);
  std::atomic<bool> stop(false);
  std::atomic<int> torn(0);
  std::thread reader([&] {
    while (!stop.load()) {
      const std::string digest = adapter_->GetLocalSystemInfoDigest();
      // Any non-empty digest other than the full expected one counts as torn.
      if (!digest.empty() && digest != expected) ++torn;
      if (digest == expected) break;
    }
  });
  int result = -99;
  // Collect runs on the test thread and computes and publishes the digest while the reader polls.
  Collect(&result);
  EXPECT_EQ(result, 0);
  stop.store(true);
  reader.join();
  EXPECT_EQ(torn.load(), 0);
  EXPECT_EQ(adapter_->GetLocalSystemInfoDigest(), expected);
}

}  // namespace
