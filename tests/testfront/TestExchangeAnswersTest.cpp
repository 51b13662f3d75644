// The test exchange answers what engines send it beyond logins, orders and subscriptions:
// an unsubscription ends that instrument's changes for the client, a logout is answered,
// every request it does not play gets its own response with an error and the last flag,
// and its depth records carry what an exchange's do. Engines and the market-data library
// are the clients, over loopback.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ftdfield/FtdData.h"
#include "mduserapi/ZenqFtdcMduserApi.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "support/RecordText.h"
#include "support/TempDir.h"
#include "testfront/ExchangeTrader.h"
#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace {

using tavir_wux::CFtdcUserApiImplBase;
using tavir_wux::CTestExchange;
using tavir_wux::CTestFront;
using tavir_wux::CZenqFtdcUserApi;
using wuxtest::SetText;
using wuxtest::Text;

// The topic the exchange publishes market data on; each MdClient subscribes to it, and the fixture
// builds the exchange with it.
constexpr unsigned kMarketTopic = 100;
// The resume type passed to SubscribePrivateTopic by trade engines; ExchangeTrader documents 2 as
// new packages only.
constexpr int kQuick = 2;

// A response callback as one line: its name, whether it had a record, the error, the
// request id and the last flag.
std::string Response(const std::string& name, const void* record, const CFTDZenqRspInfoField* info, int requestId,
                     bool last) {
  // With a record, info ErrorID 0 and an empty message, request 7 and last set, this yields
  // "logout record error 0 '' id 7 last". A null info gives "error none". Tests wait on prefixes
  // of this form, such as "login record error 0".
  return name + (record != nullptr ? " record" : " null") + " error " +
         (info != nullptr ? std::to_string(info->ErrorID) + " '" + Text(info->ErrorMsg) + "'" : std::string("none")) +
         " id " + std::to_string(requestId) + (last ? " last" : " more");
}

// The error part every request the exchange does not play must carry; it is spliced between the
// callback's " null " and " id " in the expected lines.
const std::string kRefused = "error " + std::to_string(tavir_wux::kExchangeErrorNotSupported) +
                             " 'not supported by the test front'";

// Each test gets its own front, exchange and flow directory, so counts such as MarketsHeld start
// from nothing.
class TestExchangeAnswersTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }

 protected:
  CTestFront front;
  // Declared after front, so it is built after the front it is played on and destroyed before it.
  CTestExchange exchange{&front, kMarketTopic};
  // Flow files for the first client; tests with several clients make further TempDirs so no two
  // engines share a flow path.
  wuxtest::TempDir flow;
};

// --- Engines: the trade engine (dialog flow) and the query engine (query flow).

class EngineClient : public tavir_wux::CZenqFtdcUserSpi {
 public:
  // kind picks the engine, "TraderApi" for the dialog flow or "QryApi" for the query flow, and
  // flowPath must end in a slash.
  EngineClient(const std::string& flowPath, const char* kind, const std::string& front) {
    m_pApi = CZenqFtdcUserApi::CreateFtdcUserApi(flowPath.c_str(), kind, false);
    m_pApi->RegisterSpi(this);
    m_pApi->RegisterFront(front.c_str());
    // Only the trade engine follows the private topic; the query engine is left without a
    // subscription.
    if (std::string(kind) == "TraderApi") m_pApi->SubscribePrivateTopic(kQuick);
    m_pApi->Init();
  }
  ~EngineClient() { m_pApi->Release(); }

  CZenqFtdcUserApi* Api() { return m_pApi; }

  // Both engines' connection callbacks log the same words, so LogIn waits for "connected" whatever
  // the kind.
  void OnFrontConnected() override { log.Add("connected"); }
  void OnFrontDisconnected(int reason) override { log.Add("disconnected " + std::to_string(reason)); }
  // The query engine's connection callbacks.
  void OnQryFrontConnected() override { log.Add("connected"); }
  void OnQryFrontDisconnected(int reason) override { log.Add("disconnected " + std::to_string(reason)); }
  // Both login responses are logged as "login", which lets LogIn wait for one prefix for either
  // engine.
  void OnRspUserLogin(CFTDZenqRspUserLoginField* r, CFTDZenqRspInfoField* info, int id, bool last) override {
    log.Add(Response("login", r, info, id, last));
  }
  void OnRspQueryUserLogin(CFTDZenqRspUserLoginField* r, CFTDZenqRspInfoField* info, int id, bool last) override {
    log.Add(Response("login", r, info, id, last));
  }
  void OnRspUserLogout(CFTDZenqRspUserLogoutField* r, CFTDZenqRspInfoField* info, int id, bool last) override {
    const std::string user = r != nullptr ? " " + Text(r->BrokerID) + "/" + Text(r->UserID) : "";
    log.Add(Response("logout", r, info, id, last) + user);
  }
  void OnRspOrderAction(CFTDZenqOrderActionField* r, CFTDZenqRspInfoField* info, int id, bool last) override {
    log.Add(Response("order action", r, info, id, last));
  }
  void OnRspQryOrder(CFTDZenqOrderField* r, CFTDZenqRspInfoField* info, int id, bool last) override {
    log.Add(Response("order query", r, info, id, last));
  }
  void OnRspQrySystemTime(CFTDZenqRspQrySystemTimeField* r, CFTDZenqRspInfoField* info, int id, bool last) override {
    log.Add(Response("system time", r, info, id, last));
  }
  void OnRspQryInvestorFee(CFTDZenqInvestorFeeField* r, CFTDZenqRspInfoField* info, int id, bool last) override {
    log.Add(Response("fee query", r, info, id, last));
  }
  // Logged under its own name "error", unlike any request's own response, so a refusal sent this
  // way instead of through the request's callback shows apart.
  void OnRspError(CFTDZenqRspInfoField* info, int id, bool last) override {
    log.Add(Response("error", nullptr, info, id, last));
  }

  wuxtest::CallbackLog log;

 private:
  // Release in the destructor ends the engine, so destroying a client closes its connection to the
  // front.
  CZenqFtdcUserApi* m_pApi;  // owned; ended by Release
};

// Connects and logs the engine in with the login of its kind.
void LogIn(EngineClient* client, bool query) {
  ASSERT_TRUE(client->log.WaitFor("connected"));
  CFTDZenqReqUserLoginField login = wuxtest::DemoLogin<CFTDZenqReqUserLoginField>();
  // The query engine logs in through its own request; both use request id 1, which the later ids
  // in the tests stay clear of.
  ASSERT_EQ(query ? client->Api()->ReqQueryUserLogin(&login, 1) : client->Api()->ReqUserLogin(&login, 1), 0);
  ASSERT_TRUE(client->log.WaitFor("login record error 0"));
}

// One request the exchange does not play: which engine sends it, how to log in, how to send it
// with a given id, and the callback name its answer is logged under.
struct UnplayedCase {
  const char* label;
  const char* kind;
  bool query;
  std::function<int(CZenqFtdcUserApi*, int)> request;
  const char* callback;
};

TEST_F(TestExchangeAnswersTest, UnplayedRequestsGetTheirOwnResponseRefusedAndLast) {
  const std::vector<UnplayedCase> cases = {
      {"order action on the dialog series", "TraderApi", false,
       [](CZenqFtdcUserApi* api, int id) {
         CFTDZenqOrderActionField action;
         SetText(action.OrderSysID, "1");
         action.ActionFlag = '0';
         return api->ReqOrderAction(&action, id);
       },
       "order action"},
      {"order query on the query series", "QryApi", true,
       [](CZenqFtdcUserApi* api, int id) {
         CFTDZenqQryOrderField query;
         return api->ReqQryOrder(&query, id);
       },
       "order query"},
      {"system time on the query series", "QryApi", true,
       [](CZenqFtdcUserApi* api, int id) {
         CFTDZenqReqQrySystemTimeField query;
         return api->ReqQrySystemTime(&query, id);
       },
       "system time"},
      // Its response's TID is not the request's plus one.
      {"fee query, paired by the catalogue", "QryApi", true,
       [](CZenqFtdcUserApi* api, int id) {
         CFTDZenqQryInvestorFeeField query;
         return api->ReqQryInvestorFee(&query, id);
       },
       "fee query"},
  };
  // Raised before each case, so the cases send ids 41 to 44 and each expected line names its own.
  int requestId = 40;
  for (const UnplayedCase& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh flow directory and client per case, since cases differ in engine kind and must not
    // share flow files.
    wuxtest::TempDir dir;
    EngineClient client(dir.Path() + "/", c.kind, front.Location());
    ASSERT_NO_FATAL_FAILURE(LogIn(&client, c.query));
    ++requestId;
    ASSERT_EQ(c.request(client.Api(), requestId), 0);
    // For the order action with id 41 this is "order action null " followed by kRefused and " id
    // 41": no record, and the error the exchange gives every unplayed request.
    const std::string expected = std::string(c.callback) + " null " + kRefused + " id " + std::to_string(requestId);
    EXPECT_TRUE(client.log.WaitFor(expected)) << "got:\n" << ::testing::PrintToString(client.log.Lines());
    // Exactly one line under the callback's name, and it is the last of its chain: the refusal is
    // a single response, not one followed by more.
    EXPECT_EQ(client.log.Matching(c.callback), std::vector<std::string>{expected + " last"});
    // OnRspError lines begin with "error ", so none may appear: the refusal came only as the
    // request's own response.
    EXPECT_EQ(client.log.Count("error "), 0u);
  }
}

TEST_F(TestExchangeAnswersTest, LogoutIsAnsweredWithTheUsersLogoutRecord) {
  EngineClient client(flow.Path() + "/", "TraderApi", front.Location());
  ASSERT_NO_FATAL_FAILURE(LogIn(&client, false));
  CFTDZenqReqUserLogoutField logout;
  SetText(logout.BrokerID, "9999");
  SetText(logout.UserID, "demo");
  ASSERT_EQ(client.Api()->ReqUserLogout(&logout, 7), 0);
  EXPECT_TRUE(client.log.WaitFor("logout ")) << "got:\n" << ::testing::PrintToString(client.log.Lines());
  // The record echoes the broker and user sent in the request, with error 0, the request's id 7
  // and the last flag.
  EXPECT_EQ(client.log.Matching("logout "), std::vector<std::string>{"logout record error 0 '' id 7 last 9999/demo"});
}

// --- The market-data library.

class MdClient : public CZenqFtdcMduserSpi {
 public:
  MdClient(const std::string& flowPath, const std::string& front) {
    m_pApi = CZenqFtdcMduserApi::CreateFtdcMduserApi(flowPath.c_str());
    m_pApi->RegisterSpi(this);
    m_pApi->RegisterFront(front.c_str());
    // Market data comes on kMarketTopic, the topic the fixture's exchange publishes on.
    m_pApi->SubscribeTopic(kMarketTopic, 0);
    m_pApi->Init();
  }
  ~MdClient() { m_pApi->Release(); }

  void LogIn() {
    ASSERT_TRUE(log.WaitFor("connected"));
    CFTDZenqReqUserLoginField login = wuxtest::DemoLogin<CFTDZenqReqUserLoginField>();
    ASSERT_EQ(m_pApi->ReqUserLogin(&login, 1), 0);
    ASSERT_TRUE(log.WaitFor("login"));
  }
  // Subscribes and waits for each instrument's snapshot (not for any depth: changes sent
  // before may still be on their way).
  void Subscribe(std::vector<std::string> instruments) {
    // The pointers go into instruments, which is taken by value, so they stay valid for the whole
    // SubMarketData call.
    std::vector<char*> ids;
    std::vector<size_t> before;
    for (std::string& instrument : instruments) {
      ids.push_back(&instrument[0]);
      before.push_back(log.Count("depth " + instrument));
    }
    ASSERT_EQ(m_pApi->SubMarketData(ids.data(), static_cast<int>(ids.size())), 0);
    // Each instrument's count before the request plus one, so a depth logged earlier cannot be
    // taken for the new snapshot.
    for (size_t i = 0; i < instruments.size(); ++i) ASSERT_TRUE(log.WaitFor("depth " + instruments[i], before[i] + 1));
  }
  int UnSubscribe(std::vector<std::string> instruments) {
    std::vector<char*> ids;
    for (std::string& instrument : instruments) ids.push_back(&instrument[0]);
    return m_pApi->UnSubMarketData(ids.data(), static_cast<int>(ids.size()));
  }
  // Copies under the lock, since OnRtnDepthMarketData appends on the library's thread.
  std::vector<CFTDZenqDepthMarketDataField> Depths(const std::string& instrument) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<CFTDZenqDepthMarketDataField> found;
    for (const CFTDZenqDepthMarketDataField& depth : m_Depths) {
      if (Text(depth.InstrumentID) == instrument) found.push_back(depth);
    }
    return found;
  }

  void OnFrontConnected() override { log.Add("connected"); }
  void OnFrontDisconnected(int reason) override { log.Add("disconnected " + std::to_string(reason)); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField*, int, bool) override { log.Add("login"); }
  void OnRspSubMarketData(CFTDZenqSpecificInstrumentField* r, CFTDZenqRspInfoField* info, int id,
                          bool last) override {
    log.Add(Response("subscribed", r, info, id, last) + (r != nullptr ? " " + Text(r->InstrumentID) : ""));
  }
  void OnRspUnSubMarketData(CFTDZenqSpecificInstrumentField* r, CFTDZenqRspInfoField* info, int id,
                            bool last) override {
    log.Add(Response("unsubscribed", r, info, id, last) + (r != nullptr ? " " + Text(r->InstrumentID) : ""));
  }
  void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* depth) override {
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_Depths.push_back(*depth);
    }
    // Logged only after the record is stored, so once a test sees the line, Depths already holds
    // that record.
    log.Add("depth " + Text(depth->InstrumentID));
  }

  wuxtest::CallbackLog log;

 private:
  CZenqFtdcMduserApi* m_pApi;  // owned; ended by Release
  std::mutex m_Mutex;          // guards m_Depths
  std::vector<CFTDZenqDepthMarketDataField> m_Depths;
};

TEST_F(TestExchangeAnswersTest, UnsubscriptionStopsThatInstrumentAndNotTheOther) {
  MdClient client(flow.Path() + "/", front.Location());
  ASSERT_NO_FATAL_FAILURE(client.LogIn());
  ASSERT_NO_FATAL_FAILURE(client.Subscribe({"cu2501", "al2502"}));
  // After the snapshots, one tick gives each instrument its second depth.
  exchange.Tick();
  ASSERT_TRUE(client.log.WaitFor("depth cu2501", 2));
  ASSERT_TRUE(client.log.WaitFor("depth al2502", 2));

  ASSERT_EQ(client.UnSubscribe({"cu2501"}), 0);
  ASSERT_TRUE(client.log.WaitFor("unsubscribed ")) << "got:\n" << ::testing::PrintToString(client.log.Lines());
  // UnSubMarketData takes no request id, so the response carries id 0; one instrument gives one
  // response, marked last.
  EXPECT_EQ(client.log.Matching("unsubscribed "),
            std::vector<std::string>{"unsubscribed record error 0 '' id 0 last cu2501"});
  // Two ticks: al2502 gets two more changes and cu2501, unsubscribed, should get none.
  exchange.Tick();
  exchange.Tick();
  // A later snapshot to the same connection comes after every change sent before it.
  ASSERT_NO_FATAL_FAILURE(client.Subscribe({"ag2512"}));
  // Snapshot plus three ticks gives al2502 four depths; cu2501 stays at the two it had before the
  // unsubscription.
  EXPECT_EQ(client.log.Count("depth al2502"), 4u);
  EXPECT_EQ(client.log.Count("depth cu2501"), 2u) << "changes of an unsubscribed instrument";
  EXPECT_EQ(client.log.Count("disconnected "), 0u);
}

// The library sends 100 instruments in two packages, and a subscription's topic counts in
// a third: each request is answered as one chain, its last response alone marked last.
TEST_F(TestExchangeAnswersTest, ManyInstrumentsAreAnsweredAsOneChainPerRequest) {
  MdClient client(flow.Path() + "/", front.Location());
  ASSERT_NO_FATAL_FAILURE(client.LogIn());
  std::vector<std::string> instruments;
  for (int i = 0; i < 100; ++i) instruments.push_back("x" + std::to_string(i));
  ASSERT_NO_FATAL_FAILURE(client.Subscribe(instruments));
  ASSERT_EQ(client.UnSubscribe(instruments), 0);
  // Waits for one unsubscription response per instrument, 100 in all, before comparing both
  // chains.
  ASSERT_TRUE(client.log.WaitFor("unsubscribed ", instruments.size()));
  for (const char* name : {"subscribed ", "unsubscribed "}) {
    std::vector<std::string> expected;
    for (const std::string& instrument : instruments) {
      // Compares addresses, so only the final element of the vector expects "last"; all 99 before
      // it expect "more".
      const bool last = &instrument == &instruments.back();
      expected.push_back(name + std::string("record error 0 '' id 0 ") + (last ? "last " : "more ") + instrument);
    }
    EXPECT_EQ(client.log.Matching(name), expected);
  }
  // With every instrument unsubscribed by its only follower, the exchange holds no market.
  EXPECT_EQ(exchange.MarketsHeld(), 0u);
}

// Subscriptions go with their connection: a front serving client after client keeps
// nothing of those that left.
TEST_F(TestExchangeAnswersTest, SubscriptionsOfAnEndedConnectionGo) {
  // The staying client gets its own flow directory, apart from the fixture's one used by the
  // leaving client.
  wuxtest::TempDir otherFlow;
  MdClient staying(otherFlow.Path() + "/", front.Location());
  ASSERT_NO_FATAL_FAILURE(staying.LogIn());
  ASSERT_NO_FATAL_FAILURE(staying.Subscribe({"cu2501"}));
  {
    MdClient leaving(flow.Path() + "/", front.Location());
    ASSERT_NO_FATAL_FAILURE(leaving.LogIn());
    ASSERT_NO_FATAL_FAILURE(leaving.Subscribe({"cu2501", "al2502"}));
    // Both clients count while both are connected, though they share cu2501.
    EXPECT_EQ(exchange.SubscribedConnections(), 2u);
  }
  ASSERT_TRUE(front.WaitForLive(1));
  front.Run([] {});  // the end hook follows the count on the front's thread
  EXPECT_EQ(exchange.SubscribedConnections(), 1u);
  // The one left is served as before.
  exchange.Tick();
  // Snapshot plus this tick gives the staying client its second cu2501 depth.
  EXPECT_TRUE(staying.log.WaitFor("depth cu2501", 2));
}

// A market goes once its last follower unsubscribes or leaves, and the next subscriber
// gets it afresh; a market someone still follows goes on.
TEST_F(TestExchangeAnswersTest, MarketNobodyFollowsIsForgottenAndMadeAfresh) {
  // The same steps run twice on one fixture, first ending the follower by unsubscribing, then by
  // destroying it.
  for (bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "the follower leaves" : "the follower unsubscribes");
    ASSERT_TRUE(front.WaitForLive(0));  // the clients of the case before
    front.Run([] {});
    // The previous round's clients are all gone, so no market is left from it.
    EXPECT_EQ(exchange.MarketsHeld(), 0u);
    wuxtest::TempDir stayingFlow, laterFlow;
    MdClient staying(stayingFlow.Path() + "/", front.Location());
    ASSERT_NO_FATAL_FAILURE(staying.LogIn());
    ASSERT_NO_FATAL_FAILURE(staying.Subscribe({"al2502", "cu2501"}));
    {
      MdClient only(flow.Path() + "/", front.Location());
      ASSERT_NO_FATAL_FAILURE(only.LogIn());
      ASSERT_NO_FATAL_FAILURE(only.Subscribe({"ag2512", "cu2501"}));
      // al2502, cu2501 and ag2512: the shared cu2501 is held once.
      EXPECT_EQ(exchange.MarketsHeld(), 3u);
      // Three ticks give ag2512 four depths: its snapshot and three changes.
      for (int i = 0; i < 3; ++i) exchange.Tick();
      ASSERT_TRUE(only.log.WaitFor("depth ag2512", 4));
      if (!leaves) {
        ASSERT_EQ(only.UnSubscribe({"ag2512", "cu2501"}), 0);
        ASSERT_TRUE(only.log.WaitFor("unsubscribed ", 2));
      }
    }
    if (leaves) {
      ASSERT_TRUE(front.WaitForLive(1));
      front.Run([] {});  // the end hook follows the count on the front's thread
    }
    // ag2512 went with its only follower; al2502 and cu2501 remain for the staying client.
    EXPECT_EQ(exchange.MarketsHeld(), 2u);
    exchange.Tick();
    // Snapshot plus three ticks plus this one makes five cu2501 depths for the staying client.
    ASSERT_TRUE(staying.log.WaitFor("depth cu2501", 5));

    MdClient later(laterFlow.Path() + "/", front.Location());
    ASSERT_NO_FATAL_FAILURE(later.LogIn());
    ASSERT_NO_FATAL_FAILURE(later.Subscribe({"ag2512", "cu2501"}));
    ASSERT_EQ(later.Depths("ag2512").size(), 1u);
    // A fresh ag2512 starts at volume 0 and price 10000, not at the volume its earlier ticks
    // reached.
    EXPECT_EQ(later.Depths("ag2512")[0].Volume, 0) << "made afresh";
    EXPECT_EQ(later.Depths("ag2512")[0].LastPrice, 10000);
    ASSERT_EQ(later.Depths("cu2501").size(), 1u);
    // cu2501 kept its figures through four ticks in this round, its volume rising one per tick to
    // 4.
    EXPECT_EQ(later.Depths("cu2501")[0].Volume, 4) << "followed all along";
    EXPECT_EQ(exchange.MarketsHeld(), 3u);
  }
}

// Checks the limits, exchange id, volume, high, low, turnover and open interest of each record
// against figures recomputed from the last prices.
TEST_F(TestExchangeAnswersTest, DepthRecordsCarryTheExchangeLimitsAndTheDaysFigures) {
  MdClient client(flow.Path() + "/", front.Location());
  ASSERT_NO_FATAL_FAILURE(client.LogIn());
  ASSERT_NO_FATAL_FAILURE(client.Subscribe({"cu2501"}));
  constexpr int kTicks = 5;
  for (int i = 0; i < kTicks; ++i) exchange.Tick();
  ASSERT_TRUE(client.log.WaitFor("depth cu2501", 1 + kTicks));

  // Each record as the application sees it, the changes added to the snapshot by the
  // library: the running figures are recomputed from the last prices.
  const std::vector<CFTDZenqDepthMarketDataField> depths = client.Depths("cu2501");
  // One snapshot and one change per tick: 6 records.
  ASSERT_EQ(depths.size(), 1u + kTicks);
  // High and low start at the snapshot's price; turnover starts at zero, the snapshot adding
  // nothing.
  double highest = depths[0].LastPrice, lowest = depths[0].LastPrice, turnover = 0;
  for (size_t i = 0; i < depths.size(); ++i) {
    const CFTDZenqDepthMarketDataField& d = depths[i];
    SCOPED_TRACE("record " + std::to_string(i));
    EXPECT_EQ(Text(d.ExchangeID), "SHFE");
    EXPECT_EQ(d.UpperLimitPrice, 11000);
    EXPECT_EQ(d.LowerLimitPrice, 9000);
    EXPECT_LT(d.LowerLimitPrice, d.LastPrice);
    EXPECT_GT(d.UpperLimitPrice, d.LastPrice);
    // Volume starts at 0 in the snapshot and rises by one with each change, so record i has volume
    // i.
    EXPECT_EQ(d.Volume, static_cast<int>(i));
    // Each change adds five times its last price: a first change at 10010 would make turnover
    // 50050.
    if (i > 0) turnover += d.LastPrice * 5;
    if (d.LastPrice > highest) highest = d.LastPrice;
    if (d.LastPrice < lowest) lowest = d.LastPrice;
    EXPECT_EQ(d.HighestPrice, highest);
    EXPECT_EQ(d.LowestPrice, lowest);
    EXPECT_EQ(d.Turnover, turnover);
    EXPECT_GT(d.OpenInterest, 0);
  }
  // Over five ticks the price must have gone both above and below the snapshot's price.
  EXPECT_LT(lowest, highest) << "the price moved both ways";
}

}  // namespace
