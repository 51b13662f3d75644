// The test exchange serving client after client over loopback: trade engines that follow
// the private topic for new packages only, market-data library objects that come second
// or come back with their flow directory, and the alternate market-data library, which
// follows no topic. Every market-data record an application
// gets must be whole: the exchange's markets move by rules the checks below recompute.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ftdfield/FtdData.h"
#include "mduserapi/ZenqFtdcMduserApi.h"
#include "morixmduserapi/MorixFtdcMdApi.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "support/RecordText.h"
#include "support/TempDir.h"
#include "testfront/ExchangeTrader.h"
#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"

namespace {

using tavir_wux::CTestExchange;
using tavir_wux::CTestFront;

constexpr unsigned kMarketTopic = 100;

class TestExchangeClientsTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }

 protected:
  CTestFront front;
  CTestExchange exchange{&front, kMarketTopic};
};

// --- Trading.

TEST_F(TestExchangeClientsTest, TradingEnginesOneAfterAnotherGetTheReturnsOfTheirOwnOrdersOnly) {
  wuxtest::TempDir flow;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::string id = std::to_string(run);
    wuxtest::ExchangeTrader client(flow.Path() + "/", front.Location());
    client.LogIn();
    client.InsertOrder(id.c_str());
    EXPECT_TRUE(client.log.WaitFor("return "));
    // An older return would have come before its own; a gap would have ended the
    // connection first.
    EXPECT_EQ(client.log.Lines(), (std::vector<std::string>{"connected", "login 0", "return " + id + " " + id}));
  }
}

// --- Market data.

// A depth record as either library hands it over.
struct TDepth {
  std::string instrument, tradingDay, updateTime;
  double last = 0, bid = 0, ask = 0, preSettlement = 0;
  int volume = 0, bidVolume = 0, askVolume = 0;

  template <class T>
  static TDepth Of(const T& record) {
    TDepth depth;
    depth.instrument = wuxtest::Text(record.InstrumentID);
    depth.tradingDay = wuxtest::Text(record.TradingDay);
    depth.updateTime = wuxtest::Text(record.UpdateTime);
    depth.last = record.LastPrice;
    depth.bid = record.BidPrice1;
    depth.ask = record.AskPrice1;
    depth.preSettlement = record.PreSettlementPrice;
    depth.volume = record.Volume;
    depth.bidVolume = record.BidVolume1;
    depth.askVolume = record.AskVolume1;
    return depth;
  }
  std::string Text() const {
    std::ostringstream text;
    text << instrument << " day '" << tradingDay << "' time '" << updateTime << "' last " << last << " volume "
         << volume << " bid " << bid << " x " << bidVolume << " ask " << ask << " x " << askVolume;
    return text.str();
  }
};

// The exchange's last price after volume ticks: up 5 from a volume divisible by 3, else
// down 5, from 10000 (for the first few hundred ticks, before it turns at a limit).
double PriceAt(int volume) {
  double price = 10000;
  for (int v = 0; v < volume; ++v) price += (v % 3 == 0) ? 5 : -5;
  return price;
}

// Every record is a state of the exchange's market (none built on zeros or on another
// snapshot), of a subscribed instrument, and each instrument's records go on one tick at a
// time from the first (its snapshot), which comes at volume firstVolume.
::testing::AssertionResult WholeAndInSequence(const std::vector<TDepth>& depths,
                                              const std::map<std::string, int>& firstVolume) {
  std::map<std::string, int> next = firstVolume;
  for (const TDepth& d : depths) {
    auto expected = next.find(d.instrument);
    if (expected == next.end()) return ::testing::AssertionFailure() << "not subscribed: " << d.Text();
    if (d.tradingDay.size() != 8 || d.updateTime.size() != 8 || d.preSettlement != 10000 ||
        d.last != PriceAt(d.volume) || d.bid != d.last - 5 || d.ask != d.last + 5 || d.bidVolume != 10 ||
        d.askVolume != 10) {
      return ::testing::AssertionFailure() << "not whole: " << d.Text();
    }
    if (d.volume != expected->second) {
      return ::testing::AssertionFailure() << "volume " << expected->second << " expected: " << d.Text();
    }
    ++expected->second;
  }
  return ::testing::AssertionSuccess();
}

// What a market-data application got, from its library's thread.
class DepthLog {
 public:
  template <class T>
  void Add(const T& record) {
    TDepth depth = TDepth::Of(record);
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_Depths.push_back(depth);
    }
    log.Add("depth " + depth.instrument);
  }
  std::vector<TDepth> Depths() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Depths;
  }

  wuxtest::CallbackLog log;

 private:
  mutable std::mutex m_Mutex;  // guards m_Depths
  std::vector<TDepth> m_Depths;
};

// What both market-data clients do through their library object: log in, then subscribe
// and wait for the snapshot of each instrument.
template <class TLogin, class TApi>
void LogInClient(TApi* api, DepthLog* depths) {
  ASSERT_TRUE(depths->log.WaitFor("connected"));
  TLogin login = wuxtest::DemoLogin<TLogin>();
  ASSERT_EQ(api->ReqUserLogin(&login, 1), 0);
  ASSERT_TRUE(depths->log.WaitFor("login"));
}

template <class TApi>
void SubscribeClient(TApi* api, DepthLog* depths, std::vector<std::string> instruments) {
  std::vector<char*> ids;
  for (std::string& instrument : instruments) ids.push_back(&instrument[0]);
  const size_t before = depths->log.Count("depth ");
  ASSERT_EQ(api->SubMarketData(ids.data(), static_cast<int>(ids.size())), 0);
  ASSERT_TRUE(depths->log.WaitFor("depth ", before + ids.size()));
}

// A market-data library object on the front as the market-data demo uses it: the market
// topic with the given resume type, a flow directory of its own or of an earlier client.
class MdClient final : public CZenqFtdcMduserSpi {
 public:
  MdClient(const std::string& flowPath, const std::string& front, int resumeType) {
    m_pApi = CZenqFtdcMduserApi::CreateFtdcMduserApi(flowPath.c_str());
    m_pApi->RegisterSpi(this);
    m_pApi->RegisterFront(front.c_str());
    m_pApi->SubscribeTopic(kMarketTopic, resumeType);
    m_pApi->Init();
  }
  ~MdClient() { m_pApi->Release(); }

  void LogIn() { LogInClient<CFTDZenqReqUserLoginField>(m_pApi, &depths); }
  void Subscribe(std::vector<std::string> instruments) { SubscribeClient(m_pApi, &depths, std::move(instruments)); }

  void OnFrontConnected() override { depths.log.Add("connected"); }
  void OnFrontDisconnected(int reason) override { depths.log.Add("disconnected " + std::to_string(reason)); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField*, int, bool) override {
    depths.log.Add("login");
  }
  void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* depth) override { depths.Add(*depth); }

  DepthLog depths;

 private:
  CZenqFtdcMduserApi* m_pApi;  // owned; ended by Release
};

// The restarted client resumes the market topic from its flow directory (1) or restarts
// it (0, as the market-data demo does); either way its first records are snapshots.
class TestExchangeMarketDataTest : public TestExchangeClientsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TestExchangeMarketDataTest, SecondAndRestartedClientsGetWholeRecordsOfWhatTheySubscribed) {
  const int resumeType = GetParam();
  wuxtest::TempDir firstFlow, secondFlow;
  std::unique_ptr<MdClient> second;
  {
    MdClient first(firstFlow.Path() + "/", front.Location(), resumeType);
    first.LogIn();
    first.Subscribe({"cu2501", "al2502"});
    exchange.Tick();
    exchange.Tick();
    ASSERT_TRUE(first.depths.log.WaitFor("depth ", 6));

    // The second comes while the first is there, and subscribes later and less.
    second.reset(new MdClient(secondFlow.Path() + "/", front.Location(), 0));
    second->LogIn();
    exchange.Tick();
    ASSERT_TRUE(first.depths.log.WaitFor("depth ", 8));
    second->Subscribe({"al2502"});
    exchange.Tick();
    ASSERT_TRUE(first.depths.log.WaitFor("depth ", 10));
    ASSERT_TRUE(second->depths.log.WaitFor("depth ", 2));
    EXPECT_TRUE(WholeAndInSequence(second->depths.Depths(), {{"al2502", 3}}));
    EXPECT_EQ(second->depths.log.Count("disconnected "), 0u);
    EXPECT_TRUE(WholeAndInSequence(first.depths.Depths(), {{"cu2501", 0}, {"al2502", 0}}));
    EXPECT_EQ(first.depths.log.Count("disconnected "), 0u);
  }

  // While the first client is away, the market the second follows moves on; the other,
  // followed by nobody, is forgotten and made afresh for the next subscriber.
  exchange.Tick();
  MdClient restarted(firstFlow.Path() + "/", front.Location(), resumeType);
  restarted.LogIn();
  exchange.Tick();
  restarted.Subscribe({"cu2501", "al2502"});
  exchange.Tick();
  ASSERT_TRUE(restarted.depths.log.WaitFor("depth ", 4));
  EXPECT_EQ(restarted.depths.log.Count("depth "), 4u);
  EXPECT_TRUE(WholeAndInSequence(restarted.depths.Depths(), {{"cu2501", 0}, {"al2502", 6}}));
  EXPECT_EQ(restarted.depths.log.Count("disconnected "), 0u);
  ASSERT_TRUE(second->depths.log.WaitFor("depth ", 5));
  EXPECT_TRUE(WholeAndInSequence(second->depths.Depths(), {{"al2502", 3}}));
}

// A new front numbers its topics from 1 again; the market topic is resumed from the new
// end all the same, where a count kept from before would take the new changes for old.
TEST_F(TestExchangeClientsTest, MarketTopicResumedAgainstARestartedFrontGoesOnFromItsNewEnd) {
  wuxtest::TempDir flow;
  {
    CTestFront before;
    CTestExchange beforeExchange(&before, kMarketTopic);
    MdClient client(flow.Path() + "/", before.Location(), 1);
    client.LogIn();
    client.Subscribe({"cu2501"});
    for (int i = 0; i < 3; ++i) beforeExchange.Tick();
    ASSERT_TRUE(client.depths.log.WaitFor("depth ", 4));
  }
  MdClient client(flow.Path() + "/", front.Location(), 1);
  client.LogIn();
  client.Subscribe({"cu2501"});
  exchange.Tick();
  exchange.Tick();
  ASSERT_TRUE(client.depths.log.WaitFor("depth ", 3));
  EXPECT_TRUE(WholeAndInSequence(client.depths.Depths(), {{"cu2501", 0}}));
}

INSTANTIATE_TEST_SUITE_P(ResumeTypes, TestExchangeMarketDataTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("Restart") : std::string("Resume");
                         });

// The alternate market-data library, which follows no topic.
class MorixClient : public CMorixFtdcMdSpi {
 public:
  MorixClient(const std::string& flowPath, const std::string& front) {
    m_pApi = CMorixFtdcMdApi::CreateFtdcMdApi(flowPath.c_str(), false, false);
    m_pApi->RegisterSpi(this);
    m_pApi->RegisterFront(front.c_str());
    m_pApi->Init();
  }
  ~MorixClient() { m_pApi->Release(); }

  void LogIn() { LogInClient<CMorixFtdcReqUserLoginField>(m_pApi, &depths); }
  void Subscribe(std::vector<std::string> instruments) { SubscribeClient(m_pApi, &depths, std::move(instruments)); }

  void OnFrontConnected() override { depths.log.Add("connected"); }
  void OnFrontDisconnected(int reason) override { depths.log.Add("disconnected " + std::to_string(reason)); }
  void OnRspUserLogin(CMorixFtdcRspUserLoginField*, CMorixFtdcRspInfoField*, int, bool) override {
    depths.log.Add("login");
  }
  void OnRtnDepthMarketData(CMorixFtdcDepthMarketDataField* depth) override { depths.Add(*depth); }

  DepthLog depths;

 private:
  CMorixFtdcMdApi* m_pApi;  // owned; ended by Release
};

TEST_F(TestExchangeClientsTest, AlternateLibraryGetsSnapshotsAndChangesOfWhatItSubscribed) {
  wuxtest::TempDir flow, followerFlow;
  MdClient follower(followerFlow.Path() + "/", front.Location(), 0);
  follower.LogIn();
  follower.Subscribe({"cu2501"});
  exchange.Tick();

  MorixClient client(flow.Path() + "/", front.Location());
  ASSERT_NO_FATAL_FAILURE(client.LogIn());
  ASSERT_NO_FATAL_FAILURE(client.Subscribe({"cu2501", "ag2512"}));
  exchange.Tick();
  exchange.Tick();
  ASSERT_TRUE(client.depths.log.WaitFor("depth ", 6));
  EXPECT_TRUE(WholeAndInSequence(client.depths.Depths(), {{"cu2501", 1}, {"ag2512", 0}}));
  EXPECT_EQ(client.depths.log.Count("disconnected "), 0u);
  // The follower's topic goes on without a gap, and without the instrument it did not
  // subscribe.
  ASSERT_TRUE(follower.depths.log.WaitFor("depth ", 4));
  EXPECT_TRUE(WholeAndInSequence(follower.depths.Depths(), {{"cu2501", 0}}));
  EXPECT_EQ(follower.depths.log.Count("disconnected "), 0u);
}

}  // namespace
