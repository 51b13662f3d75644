// The engine's common request path: the request flows of a session under the flow control
// of the topic-1 and topic-4 subscribers, and the named rate limit; the two logs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace {

using namespace enginetest;

const uint32_t kTid = 0x3001;
const uint32_t kStart = 1700000000u;

// Also records the limit announcements it is told of.
class LimitSpi : public RecordingSpi {
 public:
  void OnRspApiReqLimit(CFTDZenqApiReqLimitField*, CFTDZenqRspInfoField*, int, bool) override { ++announcements; }
  std::atomic<int> announcements{0};
};

class EngineRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = MakeEngine(dir_.Path() + "/");
    engine_->SetFlowControlClock(&clock_);
    engine_->SetReconnectDelay(60000);
    engine_->RegisterSpi(&spi_);
    engine_->RegisterFront(front_.Location().c_str());
  }
  void TearDown() override { engine_->Release(); }
  void Connect() {
    engine_->Init();
    ASSERT_TRUE(spi_.WaitForEvents(1));
    ASSERT_TRUE(front_.WaitForLive(1));  // the front accepts on its own thread
  }
  void At(uint32_t secondsAfterStart) { clock_.Set(kStart + secondsAfterStart, 0); }
  // Waits (bounded) until the topic's subscriber has count requests unanswered.
  bool WaitForInFlight(uint16_t topic, int count) {
    for (int i = 0; i < 5000; ++i) {
      if (engine_->GetSubscriber(topic)->GetInFlightCount() == count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  wuxtest::TempDir dir_;
  CTestFront front_;
  CManualClockSource clock_{kStart};
  LimitSpi spi_;
  CFtdcUserApiImplBase* engine_ = nullptr;
};

TEST_F(EngineRequests, NoSessionNoRequest) {
  for (Flow flow : {Flow::Dialog, Flow::Query, Flow::Named}) {
    EXPECT_EQ(-1, RequestPath::Send(engine_, flow, kTid, 1));
  }
  // Refused before the rate limit is consulted: the named flow's second is still unused.
  Connect();
  EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Named, kTid, 2));
}

// The front announces the limits on series 0; answers on series 1 release them.
TEST_F(EngineRequests, AnnouncedLimitsApplyAfterTheStartPeriodAndAnswersReleaseThem) {
  engine_->SetReconnectDelay(20);
  Connect();
  CFTDZenqApiReqLimitField limits{};
  limits.TradeMaxPerSec = 0;
  limits.TradeUnFinishPerSec = 2;
  limits.TradeUnlimitSec = 60;
  limits.QueryMaxPerSec = 1;
  limits.QueryUnFinishPerSec = 0;
  limits.QueryUnlimitSec = 60;
  ASSERT_TRUE(front_.Push(CTestFront::ReqLimitPackage(limits, 0)));
  for (int i = 0; i < 5000 && spi_.announcements.load() == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(1, spi_.announcements.load());

  At(60);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(0, RequestPath::Send(engine_, Flow::Dialog, kTid, i));
  At(61);
  EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Dialog, kTid, 20));  // ends the start period
  EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Dialog, kTid, 21));
  EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Dialog, kTid, 22));
  EXPECT_EQ(-2, RequestPath::Send(engine_, Flow::Dialog, kTid, 23));
  // The query flow has its own limits: one per second.
  EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Query, kTid, 30));  // ends its start period
  EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Query, kTid, 31));
  EXPECT_EQ(-3, RequestPath::Send(engine_, Flow::Query, kTid, 32));

  // A last package on series 1 answers the oldest request; a continued one does not.
  ASSERT_TRUE(front_.Push(TTestPackage(0x1234, 1, FTDC_CHAIN_CONTINUE)));
  ASSERT_TRUE(front_.Push(TTestPackage(0x1234, 1, FTDC_CHAIN_LAST)));
  ASSERT_TRUE(WaitForInFlight(1, 1));
  EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Dialog, kTid, 24));
  EXPECT_EQ(-2, RequestPath::Send(engine_, Flow::Dialog, kTid, 25));

  // A new session starts unlimited again.
  ASSERT_TRUE(front_.Disconnect());
  ASSERT_TRUE(spi_.WaitForEvents(3)) << testing::PrintToString(spi_.Events());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Dialog, kTid, 40 + i));
  EXPECT_EQ(0, engine_->GetSubscriber(1)->GetInFlightCount());
}

// A request that flow control let through but the full flow refused was never sent: it
// must not stay counted as unanswered.
TEST_F(EngineRequests, RequestRefusedByAFullFlowIsNotLeftUnanswered) {
  std::vector<int> results;
  int inFlight = -1;
  // Inside the callback the reactor thread sends nothing, so the dialog flow fills up.
  spi_.onConnected = [&] {
    CFTDZenqApiReqLimitField limits{};
    limits.TradeUnFinishPerSec = 20000;
    limits.TradeUnlimitSec = -1;  // the first request ends the start period
    engine_->SetApiReqLimit(&limits);
    for (int i = 0; i < 10002; ++i) results.push_back(RequestPath::Send(engine_, Flow::Dialog, kTid, i));
    inFlight = engine_->GetSubscriber(1)->GetInFlightCount();
  };
  Connect();
  ASSERT_EQ(10002u, results.size());
  EXPECT_EQ(std::vector<int>(10000, 0), std::vector<int>(results.begin(), results.begin() + 10000));
  EXPECT_EQ(-1, results[10000]);
  EXPECT_EQ(-1, results[10001]);
  // The first passed uncounted; 9999 were queued and recorded; the refused two were not.
  EXPECT_EQ(9999, inFlight);
  EXPECT_TRUE(front_.WaitForRequests(1));
}

// A request that a full flow refused after flow control let it through takes no place in
// its second either: neither a subscription of several packages nor a single package,
// neither in a second that counted nothing before it nor in one that did (its own place
// is taken back, not the second's), and neither under the announced limit nor under the
// named flow's own.
TEST_F(EngineRequests, RequestRefusedByAFullFlowTakesNoPlaceInItsSecond) {
  const int kFlowNodes = 10000;  // the dialog flow's limit of unsent packages
  InstrumentIds ids("i", 4 * 88 + 1);  // four packages of instruments and the last one
  std::vector<int> results;
  int inFlight = -1;
  // Inside the callback the reactor thread sends nothing, so the dialog flow keeps all
  // that is queued.
  spi_.onConnected = [&] {
    At(0);
    for (int i = 0; i < kFlowNodes - 5; ++i) RequestPath::Send(engine_, Flow::Dialog, kTid, i);
    CFTDZenqApiReqLimitField limits{};
    limits.TradeMaxPerSec = 2;
    limits.TradeUnlimitSec = -1;  // the next request ends the start period, uncounted
    engine_->SetApiReqLimit(&limits);
    results.push_back(RequestPath::Send(engine_, Flow::Dialog, kTid, 1));  // room for four left
    results.push_back(engine_->SubMarketData(ids.Data(), 4 * 88 + 1));
    for (int i = 0; i < 3; ++i) results.push_back(RequestPath::Send(engine_, Flow::Dialog, kTid, 2));
    At(1);  // room for two: one request, the refused subscription, then two more
    results.push_back(RequestPath::Send(engine_, Flow::Dialog, kTid, 3));
    results.push_back(engine_->SubMarketData(ids.Data(), 4 * 88 + 1));
    for (int i = 0; i < 2; ++i) results.push_back(RequestPath::Send(engine_, Flow::Dialog, kTid, 4));
    At(2);  // the flow is full
    for (int i = 0; i < 3; ++i) results.push_back(RequestPath::Send(engine_, Flow::Dialog, kTid, 5));
    At(3);
    for (int i = 0; i < 2; ++i) results.push_back(RequestPath::Send(engine_, Flow::Named, kTid, 6));
    inFlight = engine_->GetSubscriber(1)->GetInFlightCount();
  };
  Connect();
  EXPECT_EQ(results, (std::vector<int>{0, -1, 0, 0, -3, 0, -1, 0, -3, -1, -1, -1, -1, -1}));
  EXPECT_EQ(4, inFlight);
}

TEST_F(EngineRequests, NamedFlowTakesOneRequestPerSecondOnTheDialogFlow) {
  Connect();
  At(0);
  EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Named, kTid, 1));
  EXPECT_EQ(-3, RequestPath::Send(engine_, Flow::Named, kTid, 2));
  At(1);
  EXPECT_EQ(0, RequestPath::Send(engine_, Flow::Named, kTid, 3));
  EXPECT_EQ(-3, RequestPath::Send(engine_, Flow::Named, kTid, 4));
  // Not recorded as unanswered on topic 1, and sent on series 1.
  EXPECT_EQ(0, engine_->GetSubscriber(1)->GetInFlightCount());
  ASSERT_TRUE(front_.WaitForRequests(2));
  for (const TReceivedPackage& p : front_.Requests()) EXPECT_EQ(1, p.series);
}

// Logins read every request topic's received count, and the certification answer's
// local-information switch, on the application's thread while the reactor thread receives
// packages of topic 1 that change both. A login sent after the last of them carries the
// whole count.
TEST_F(EngineRequests, LoginsWhileTheReactorReceivesCarryTheReceivedCount) {
  const uint32_t kTidLogin = 0x5001;
  const uint32_t kTidRspCertification = 0x5091;
  const int kPackages = 200;
  Connect();
  CFTDZenqReqUserLoginField login{};
  strcpy(login.BrokerID, "0001");
  strcpy(login.UserID, "u1");
  strcpy(login.Password, "secret");
  // An already certified process that submits no local information.
  CFTDZenqDSAppInfoField appInfo{};
  appInfo.IsToSubmitProxyDSLocalInfo = 0;
  TTestPackage certified = TTestPackage(kTidRspCertification, 1)
                               .Add(CFTDZenqDSUserCertRspDataField())
                               .Add(appInfo)
                               .Add(CFTDZenqRspInfoField());
  std::thread pusher([&] {
    for (int i = 0; i < kPackages; ++i) {
      EXPECT_TRUE(front_.Push(i % 10 == 0 ? certified : TTestPackage(0x1234, 1, FTDC_CHAIN_CONTINUE)));
    }
  });
  int logins = 0;
  int refused = 0;
  while (engine_->GetSubscriber(1)->GetReceivedCount() < kPackages && logins < 2000) {
    if (engine_->ReqUserLogin(&login, ++logins) != 0) ++refused;
  }
  pusher.join();
  EXPECT_EQ(0, refused);
  bool allReceived = false;
  for (int i = 0; i < 5000 && !allReceived; ++i) {
    allReceived = engine_->GetSubscriber(1)->GetReceivedCount() == kPackages;
    if (!allReceived) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(allReceived);
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 9999));
  // Earlier logins may still be on their way: wait for this one by its request id.
  TReceivedPackage sent;
  bool found = false;
  for (int i = 0; i < 5000 && !found; ++i) {
    for (const TReceivedPackage& p : front_.Requests()) {
      if (p.tid == kTidLogin && p.requestId == 9999) {
        sent = p;
        found = true;
      }
    }
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(found);
  CFTDZenqDisseminationField dissemination;
  int32_t seriesOne = -1;
  for (int nth = 0; sent.Get(&dissemination, nth); ++nth) {
    if (dissemination.SequenceSeries == 1) seriesOne = dissemination.SequenceNo;
  }
  EXPECT_EQ(kPackages, seriesOne);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Both logs, byte for byte, stamped with the reactor's clock; password members empty.
TEST(EngineLogs, LinesGoToTheirFilesStampedWithTheReactorClock) {
  setenv("TZ", "UTC", 1);
  tzset();
  wuxtest::TempDir dir;
  CManualClockSource clock(kStart);  // 20231114 22:13:20 UTC
  CFtdcUserApiImplBase* engine = MakeEngine(dir.Path() + "/", "TraderApi", &clock);
  // Nothing is written before a log is open.
  engine->WriteRequestLog("CFtdcUserApiImpl::ReqUserPasswordUpdate", nullptr, nullptr, 0, 0);
  ASSERT_EQ(0, engine->OpenRequestLog(dir.File("req.log").c_str()));
  ASSERT_EQ(0, engine->OpenResponseLog(dir.File("rsp.log").c_str()));
  EXPECT_EQ(-1, engine->OpenResponseLog(dir.File("missing/rsp.log").c_str()));
  ASSERT_EQ(0, engine->OpenResponseLog(dir.File("rsp.log").c_str()));

  CFTDZenqUserPasswordUpdateField update{};
  strcpy(update.BrokerID, "0001");
  strcpy(update.UserID, "u1");
  strcpy(update.OldPassword, "old-secret");
  strcpy(update.NewPassword, "new-secret");
  CFTDZenqRspInfoField info{};
  info.ErrorID = 3;
  strcpy(info.ErrorMsg, "bad");
  engine->WriteRequestLog("CFtdcUserApiImpl::ReqUserPasswordUpdate", &update,
                          &CFTDZenqUserPasswordUpdateField::m_Describe, 7, -2);
  engine->WriteResponseLog("CFtdcUserApiImpl::OnRspUserPasswordUpdate", &info, &update,
                           &CFTDZenqUserPasswordUpdateField::m_Describe, 7, true);
  engine->WriteResponseLog("CFtdcUserApiImpl::OnRspUserLogout", nullptr, "pRspUserLogout", nullptr, 8, false);
  engine->Release();

  const std::string record =
      "[CFTDZenqUserPasswordUpdateField,BrokerID,0001,UserID,u1,OldPassword,,NewPassword,]";
  EXPECT_EQ("20231114 22:13:20, CFtdcUserApiImpl::ReqUserPasswordUpdate,7,-2," + record + "\n",
            ReadFile(dir.File("req.log")));
  EXPECT_EQ("20231114 22:13:20,CFtdcUserApiImpl::OnRspUserPasswordUpdate,7,IsLast[1],3,bad," + record +
                "\n"
                "20231114 22:13:20,CFtdcUserApiImpl::OnRspUserLogout,8,IsLast[0],,RspInfo is NULL,pRspUserLogout "
                "NULL\n",
            ReadFile(dir.File("rsp.log")));
}

}  // namespace
