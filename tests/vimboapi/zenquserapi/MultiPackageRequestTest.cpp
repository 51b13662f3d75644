// A request sent in several packages (an instrument subscription or unsubscription, the
// certificate request) is one request to flow control: one check and one unanswered entry,
// and either every package of it is queued or none is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ftdfield/FtdData.h"
#include "startup/DSUserApiAdapter.h"
#include "startup/ScriptedDSApi.h"
#include "support/CallbackLog.h"
#include "support/TempDir.h"
#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace {

using namespace enginetest;
using tavir_deep_supervise::CDeepSuperviseUserApi;

const uint32_t kStart = 1700000000u;
const uint32_t kTidSubMarketData = 0x5072;
const uint32_t kTidUnSubMarketData = 0x5074;
const uint32_t kTidCertification = 0x5090;
const uint16_t kDialogTopic = 1;

class MarketSpi : public RecordingSpi {
 public:
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField* info, int, bool) override {
    log.Add(info != nullptr && info->ErrorID == 0 ? "login" : "login refused");
  }
  void OnRspApiReqLimit(CFTDZenqApiReqLimitField*, CFTDZenqRspInfoField*, int, bool) override { log.Add("limits"); }
  void OnRspSubMarketData(CFTDZenqSpecificInstrumentField* instrument, CFTDZenqRspInfoField*, int requestId,
                          bool last) override {
    log.Add("sub " + std::to_string(requestId) + " " + (instrument != nullptr ? instrument->InstrumentID : "-") +
            (last ? " last" : ""));
  }
  wuxtest::CallbackLog log;
};

// Against the test exchange, which answers a subscription with one response per
// instrument: every call answered leaves nothing unanswered behind, so the announced limit
// of 100 unanswered requests never refuses calls made one after the other's answer.
TEST(MultiPackageRequests, AnsweredSubscriptionsNeverPileUp) {
  wuxtest::TempDir dir;
  CTestFront front;
  CTestExchange exchange(&front, 100);
  CManualClockSource clock(kStart);
  MarketSpi spi;
  CFtdcUserApiImplBase* engine = MakeEngine(dir.Path() + "/", "MduserApi");
  engine->SetFlowControlClock(&clock);
  engine->RegisterSpi(&spi);
  engine->RegisterFront(front.Location().c_str());
  engine->Init();
  ASSERT_TRUE(spi.WaitForEvents(1));
  CFTDZenqReqUserLoginField login;
  strcpy(login.BrokerID, "9999");
  strcpy(login.UserID, "u1");
  strcpy(login.Password, "pw12");
  ASSERT_EQ(0, engine->ReqUserLogin(&login, 1));
  ASSERT_TRUE(spi.log.WaitFor("limits"));
  ASSERT_TRUE(spi.log.WaitFor("login"));

  // From the next second on, the announced limits hold: 50 a second, 100 unanswered.
  struct Round {
    int calls;
    int instruments;
  };
  int call = 0;
  size_t answers = 0;
  for (Round round : {Round{300, 1}, Round{50, 3}}) {
    for (int i = 0; i < round.calls; ++i, ++call) {
      if (call % 10 == 0) clock.Set(kStart + 1 + static_cast<uint32_t>(call / 10), 0);
      InstrumentIds ids("i" + std::to_string(call) + "-", round.instruments);
      ASSERT_EQ(0, engine->SubMarketData(ids.Data(), round.instruments)) << "call " << call;
      answers += static_cast<size_t>(round.instruments);
      ASSERT_TRUE(spi.log.WaitFor("sub ", answers)) << "call " << call;
    }
  }
  EXPECT_EQ(0, engine->GetSubscriber(kDialogTopic)->GetInFlightCount());
  engine->Release();
}

struct RefusalCase {
  const char* label;
  uint32_t tid;
  // Makes call number n of the case (its request id is n); returns the call's result.
  std::function<int(CFtdcUserApiImplBase*, int)> call;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }

class MultiPackageRefusal : public ::testing::TestWithParam<RefusalCase> {
 protected:
  void SetUp() override {
    StartUp();
    adapter_ = CDSUserApiAdapter::GetInstance();
    api_ = new dstest::ScriptedDSApi();
    api_->requestLength = 1700;  // three pieces
    adapter_->ReplaceDSApi(api_);
    engine_ = MakeEngine(dir_.Path() + "/");
    engine_->SetFlowControlClock(&clock_);
    engine_->SetReconnectDelay(60000);
    engine_->RegisterSpi(&spi_);
    engine_->RegisterFront(front_.Location().c_str());
  }
  void TearDown() override {
    engine_->Release();
    adapter_->ReplaceDSApi(CDeepSuperviseUserApi::CreateDeepSuperviseUserApi());
  }

  wuxtest::TempDir dir_;
  CTestFront front_;
  CManualClockSource clock_{kStart};
  RecordingSpi spi_;
  CFtdcUserApiImplBase* engine_ = nullptr;
  CDSUserApiAdapter* adapter_ = nullptr;
  dstest::ScriptedDSApi* api_ = nullptr;  // owned by the adapter
};

// Three packages a call and two calls a second: the call that ends the start period passes
// uncounted, two more pass, the fourth is refused whole, and the next second's passes.
TEST_P(MultiPackageRefusal, RefusedByThePerSecondLimitSendsNothing) {
  const RefusalCase& c = GetParam();
  engine_->Init();
  ASSERT_TRUE(spi_.WaitForEvents(1));
  CFTDZenqApiReqLimitField limits{};
  limits.TradeMaxPerSec = 2;
  limits.TradeUnFinishPerSec = 100;
  limits.TradeUnlimitSec = -1;  // the next request ends the start period
  engine_->SetApiReqLimit(&limits);

  std::vector<int> results;
  for (int n = 1; n <= 4; ++n) results.push_back(c.call(engine_, n));
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0, -3}));
  EXPECT_EQ(2, engine_->GetSubscriber(kDialogTopic)->GetInFlightCount());
  clock_.Set(kStart + 1, 0);
  EXPECT_EQ(0, c.call(engine_, 5));

  // The flow is sent in order: once the fifth call's last package is in, all before it are.
  ASSERT_TRUE(front_.WaitForRequests(12));
  // Each package as the call it belongs to (the request id, or the call named by its first
  // instrument; a package without one continues the chain before it) and its chain mark.
  std::vector<std::string> received;
  std::string call;
  for (const TReceivedPackage& p : front_.Requests()) {
    EXPECT_EQ(c.tid, p.tid);
    CFTDZenqSpecificInstrumentField instrument;
    if (p.tid == kTidCertification) {
      call = std::to_string(p.requestId);
    } else if (p.Get(&instrument)) {
      call = std::string(instrument.InstrumentID).substr(0, std::string(instrument.InstrumentID).find('-'));
    }
    received.push_back(call + (p.chain == FTDC_CHAIN_LAST ? "L" : "C"));
  }
  EXPECT_EQ(received, (std::vector<std::string>{"1C", "1C", "1L", "2C", "2C", "2L", "3C", "3C", "3L", "5C", "5C",
                                                 "5L"}));
}

// Three packages a call: 100 instruments and the closing package of a subscription, 200
// instruments for an unsubscription (88 fit in one package).
int Subscribe(CFtdcUserApiImplBase* engine, int n, bool sub) {
  const int count = sub ? 100 : 200;
  InstrumentIds ids(std::to_string(n) + "-", count);
  return sub ? engine->SubMarketData(ids.Data(), count) : engine->UnSubMarketData(ids.Data(), count);
}

const RefusalCase kRefusalCases[] = {
    {"Subscription", kTidSubMarketData, [](CFtdcUserApiImplBase* e, int n) { return Subscribe(e, n, true); }},
    {"Unsubscription", kTidUnSubMarketData, [](CFtdcUserApiImplBase* e, int n) { return Subscribe(e, n, false); }},
    {"Certification", kTidCertification,
     [](CFtdcUserApiImplBase* e, int n) {
       CFTDZenqDSUserInfoField user;
       strcpy(user.AppID, "zenq_app_1.0");
       strcpy(user.AuthCode, "AUTH0123456789");
       user.EncryptType = '1';
       return e->ReqDSUserCertification(&user, n);
     }},
};

INSTANTIATE_TEST_SUITE_P(Requests, MultiPackageRefusal, ::testing::ValuesIn(kRefusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.label; });

}  // namespace
