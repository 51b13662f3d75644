// The trader API object against a trading and a query test front: which connection each
// operation reaches, the paired log files, and the automatic login of the query connection.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "TraderFronts.h"
#include "event/SelectReactor.h"
#include "session/StaticConnectReactor.h"
#include "support/ChildProcess.h"
#include "testfront/TestNameServer.h"
#include "vimboapi/zenquserapi/UserApiImpl.h"

namespace tradertest {
namespace {

// The entry at a slot of an object's table of virtual operations, as a plain function
// that takes the object first (the calling convention of this platform's virtual calls).
template <typename Function>
Function SlotOf(void* object, int slot) {
  void** table = *static_cast<void***>(object);
  return reinterpret_cast<Function>(table[slot]);
}

enum TEngine { trade, query, both, neither };

// Every text member of the record gets "1": user ids and passwords must not be empty.
void FillTexts(void* record, const tavir_wux::CFieldDescribe& describe) {
  for (int i = 0; i < describe.m_nMemberCount; ++i) {
    const tavir_wux::TFieldMember& member = describe.m_Members[i];
    if (member.m_nType == tavir_wux::MT_CHARS && member.m_nSize > 1) {
      static_cast<char*>(record)[member.m_nStructOffset] = '1';
    }
  }
}

struct TRequestRoute {
  int slot;
  const char* name;
  TEngine engine;
  uint32_t tid;
  // Calls the operation at the slot through the interface's table with an empty record.
  int (*call)(CZenqFtdcTraderApi* api, int slot, int requestId);
};

const TRequestRoute kRequestRoutes[] = {
#define TRADER_REQUEST(slot, name, engine, tid, record)                                                   \
  {slot, #name, engine, tid, [](CZenqFtdcTraderApi* api, int at, int requestId) {                       \
     record r;                                                                                            \
     FillTexts(&r, record::m_Describe);                                                                   \
     return SlotOf<int (*)(CZenqFtdcTraderApi*, record*, int)>(api, at)(api, &r, requestId);              \
   }},
#include "TraderApiTable.inc"
};

bool HasRequest(const CTestFront& front, uint32_t tid, uint32_t requestId) {
  for (const TReceivedPackage& p : front.Requests()) {
    if (p.tid == tid && p.requestId == requestId) return true;
  }
  return false;
}

// The factory's query engine, except that the query login made after HoldNextLogin is
// held back: the query front drops the connection and accepts no other until the engine
// has seen the loss, the login is then made (and refused: there is no session), the
// front accepts again, and the refusal returns to the caller only once a query login
// has reached the front on the new connection. This is the order in which a send that
// failed on a lost connection comes back after the next connection's login.
class CQueryEngineHoldingALogin : public tavir_wux::CFtdcUserApiImpl {
 public:
  CQueryEngineHoldingALogin(const char* flowPath, CTestFront* front)
      : CFtdcUserApiImpl(flowPath, "QryApi", NewReactor(), false), m_pFront(front) {}

  void HoldNextLogin() { m_bHold = true; }
  // Connections whose connection callback the object has had.
  int ConnectionsHeard() const { return m_nConnectionsHeard; }
  // Whether the held login ran its steps, and what the engine returned for it.
  bool HeldStepsDone() const { return m_bHeldStepsDone; }
  int HeldResult() const { return m_nHeldResult; }

  int ReqQueryUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) override {
    if (!m_bHold.exchange(false)) return CFtdcUserApiImpl::ReqQueryUserLogin(pReqUserLogin, nRequestID);
    m_pFront->SetAccepting(false);
    bool done = m_pFront->Disconnect() && WaitUntil([this] { return GetCurrentSessionID() == 0; });
    int result = CFtdcUserApiImpl::ReqQueryUserLogin(pReqUserLogin, nRequestID);
    m_pFront->SetAccepting(true);
    done = done && m_pFront->WaitForTid(kTidReqQueryUserLogin, nullptr, 10000);
    m_nHeldResult = result;
    m_bHeldStepsDone = done;
    return result;
  }

  void OnSessionConnected(tavir_wux::CSession* session) override {
    CFtdcUserApiImpl::OnSessionConnected(session);
    ++m_nConnectionsHeard;
  }

 private:
  // As the factory makes an engine's reactor.
  static tavir_wux::CReactor* NewReactor() {
    tavir_wux::SetStaticConnectReactor(false, false, -1);
    return new tavir_wux::CSelectReactor(false);
  }

  CTestFront* m_pFront;  // not owned; the fixture's query front outlives the engine
  std::atomic<bool> m_bHold{false};
  std::atomic<bool> m_bHeldStepsDone{false};
  std::atomic<int> m_nHeldResult{0};
  std::atomic<int> m_nConnectionsHeard{0};
};

// The fixture on a query engine that can hold a login back.
class TraderHeldQueryLoginTest : public TraderFrontsTest {
 protected:
  CZenqFtdcUserApi* MakeQueryEngine(const std::string& flowPath) override {
    m_pHoldingEngine = new CQueryEngineHoldingALogin(flowPath.c_str(), &m_QueryFront);
    return m_pHoldingEngine;
  }

  CQueryEngineHoldingALogin* m_pHoldingEngine = nullptr;  // owned by m_pApi
};

}  // namespace

// Every operation with a request record, called by its slot, goes to the connection the
// routing table names with its transaction id and the caller's request id, and not to
// the other one.
TEST_F(TraderFrontsTest, EveryRequestReachesItsConnectionByItsSlot) {
  InitAndConnectBoth();
  int requests = 0;
  for (const TRequestRoute& route : kRequestRoutes) {
    SCOPED_TRACE(route.name);
    ASSERT_NE(route.engine, both);
    int requestId = 1000 + route.slot;
    int result = route.call(m_pApi, route.slot, requestId);
    // The bank-transfer requests share a limit of one per second.
    m_Clock.Advance(1000);
    CTestFront& to = route.engine == trade ? m_TradeFront : m_QueryFront;
    CTestFront& other = route.engine == trade ? m_QueryFront : m_TradeFront;
    ++requests;
    const std::string name = route.name;
    if (result != 0 && (name == "ReqProxyUserLogin" || name == "ReqDSUserCertification" ||
                        name == "ReqDSProxySubmitInfo")) {
      // Refused by the trade engine while this process is not certified: nothing is sent.
      EXPECT_FALSE(HasRequest(to, route.tid, requestId));
      EXPECT_FALSE(HasRequest(other, route.tid, requestId));
      continue;
    }
    EXPECT_EQ(result, 0);
    TReceivedPackage got;
    bool arrived = false;
    for (int i = 0; i < 200 && !arrived; ++i) {
      arrived = HasRequest(to, route.tid, requestId);
      if (!arrived) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(arrived) << "tid 0x" << std::hex << route.tid;
    EXPECT_FALSE(HasRequest(other, route.tid, requestId));
  }
  EXPECT_EQ(requests, 75);  // the 92 operations less the 17 without a request record
}

TEST_F(TraderFrontsTest, AQueryWithoutQueryConnectionIsRefusedWhileTheTradeConnectionIsUp) {
  m_QueryFront.SetAccepting(false);
  AnswerTradeLogins();
  m_pApi->Init();
  ASSERT_TRUE(m_Spi.WaitCount("OnFrontConnected", 1));
  EXPECT_EQ(Login("u1", "b1", "pw", 7), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspError", 1));
  CFTDZenqQryOrderField query;
  EXPECT_EQ(m_pApi->ReqQryOrder(&query, 8), -1);
  CFTDZenqReqQueryMaxOrderVolumeField volume;
  EXPECT_EQ(m_pApi->ReqQueryMaxOrderVolume(&volume, 9), 0);
  EXPECT_TRUE(m_TradeFront.WaitForTid(0x5161));
}

TEST_F(TraderFrontsTest, LogFilesCarryTheirConnectionsName) {
  // A name of several hundred characters, in directories short enough for the system.
  std::string dir = m_Dir.Path();
  for (char c : {'a', 'b'}) {
    dir += "/" + std::string(200, c);
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  }
  std::string name = dir + "/orders";
  EXPECT_EQ(m_pApi->OpenRequestLog(name.c_str()), 1);
  EXPECT_EQ(m_pApi->OpenResponseLog((dir + "/answers").c_str()), 1);
  for (const char* file : {"/orders_trade", "/orders_qry", "/answers_trade", "/answers_qry"}) {
    EXPECT_EQ(access((dir + file).c_str(), F_OK), 0) << file;
  }
  // Neither file can be opened: still 1.
  EXPECT_EQ(m_pApi->OpenRequestLog((m_Dir.Path() + "/missing/orders").c_str()), 1);
}

// Both engines get the name server and the client text; each asks for fronts of its kind.
TEST_F(TraderFrontsTest, TheNameServerServesBothConnections) {
  tavir_wux::CTestNameServer nameServer;
  nameServer.SetMode(tavir_wux::CTestNameServer::NS_CLOSE);  // then the engines use their fronts
  m_pApi->RegisterNameServer(nameServer.Location().c_str(), "client-7");
  m_pApi->Init();
  ASSERT_TRUE(nameServer.WaitForRequests(2));
  std::vector<tavir_wux::TNsRequest> requests = nameServer.Requests();
  ASSERT_GE(requests.size(), 2u);
  std::set<std::string> kinds;
  for (const tavir_wux::TNsRequest& request : requests) {
    EXPECT_TRUE(request.wellFormed);
    EXPECT_EQ(request.client, "client-7");
    kinds.insert(request.kind);
  }
  EXPECT_EQ(kinds.size(), 2u);
  EXPECT_TRUE(m_Spi.WaitCount("OnFrontConnected", 1));
}

// Topic subscriptions belong to the trade connection: its login names them, the query
// login names only the two request topics.
TEST_F(TraderFrontsTest, TopicSubscriptionsGoToTheTradeConnectionOnly) {
  AnswerTradeLogins();
  AnswerQueryLogins();
  m_pApi->SubscribePrivateTopic(0);
  m_pApi->SubscribePublicTopic(0);
  m_pApi->SubscribeUserTopic(0);
  m_pApi->SubscribeForQuote(0);
  InitAndConnectBoth();
  EXPECT_EQ(Login("u1", "b1", "pw", 5), 0);
  TReceivedPackage tradeLogin, queryLogin;
  ASSERT_TRUE(m_TradeFront.WaitForTid(kTidReqUserLogin, &tradeLogin));
  ASSERT_TRUE(m_QueryFront.WaitForTid(kTidReqQueryUserLogin, &queryLogin));
  auto topics = [](const TReceivedPackage& login) {
    std::set<int> series;
    CFTDZenqDisseminationField topic;
    for (int i = 0; login.Get(&topic, i); ++i) series.insert(topic.SequenceSeries);
    return series;
  };
  EXPECT_EQ(topics(tradeLogin), (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(topics(queryLogin), (std::set<int>{1, 4}));
}

// Each connection writes its own log: trading requests in the "_trade" file, queries in
// the "_qry" file.
TEST_F(TraderFrontsTest, EachConnectionWritesItsOwnRequestLog) {
  std::string name = m_Dir.Path() + "/requests";
  EXPECT_EQ(m_pApi->OpenRequestLog(name.c_str()), 1);
  InitAndConnectBoth();
  CFTDZenqInputOrderField order;
  EXPECT_EQ(m_pApi->ReqOrderInsert(&order, 1), 0);
  QueryLoginsReceived();  // sends ReqQryOrder once the query connection is up
  m_pApi->Release();
  m_pApi = nullptr;
  auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  std::string trade = read(name + "_trade");
  std::string query = read(name + "_qry");
  EXPECT_NE(trade.find("ReqOrderInsert"), std::string::npos) << trade;
  EXPECT_EQ(trade.find("ReqQryOrder"), std::string::npos) << trade;
  EXPECT_NE(query.find("ReqQryOrder"), std::string::npos) << query;
  EXPECT_EQ(query.find("ReqOrderInsert"), std::string::npos) << query;
}

// ---- The query connection's automatic login.

TEST_F(TraderFrontsTest, LoginBeforeTheQueryFrontConnectsIsRepeatedOnTheQueryConnectionWhenItComes) {
  m_QueryFront.SetAccepting(false);
  AnswerTradeLogins("20261214");
  AnswerQueryLogins(0, "20991231");
  m_pApi->Init();
  ASSERT_TRUE(m_Spi.WaitCount("OnFrontConnected", 1));
  // A user id that fills its member without a terminator is kept whole.
  EXPECT_EQ(Login("0123456789abcdef", "broker1", "secret", 41), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspError", 1));
  EXPECT_EQ(m_QueryFront.ConnectionCount(), 0);

  m_QueryFront.SetAccepting(true);
  TReceivedPackage login;
  ASSERT_TRUE(m_QueryFront.WaitForTid(kTidReqQueryUserLogin, &login));
  EXPECT_EQ(login.requestId, 41u);
  CFTDZenqReqUserLoginField sent;
  ASSERT_TRUE(login.Get(&sent));
  EXPECT_EQ(std::string(sent.UserID, sizeof(sent.UserID)), "0123456789abcdef");
  EXPECT_STREQ(sent.BrokerID, "broker1");

  // The application sees the answer with its own request id and the trade login's day.
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 1));
  EXPECT_EQ(m_Spi.QueryLoginError(), 0);
  EXPECT_EQ(m_Spi.QueryLoginRequestId(), 41);
  EXPECT_EQ(m_Spi.QueryLoginTradingDay(), "20261214");
  EXPECT_EQ(QueryLoginsReceived(), 1);
  EXPECT_EQ(m_Spi.CountOf("OnQryFrontConnected"), 0);
}

TEST_F(TraderFrontsTest, QueryFrontFirstThenLoginOnceAndAgainAfterTheQueryConnectionReturns) {
  AnswerTradeLogins();
  AnswerQueryLogins();
  InitAndConnectBoth();
  EXPECT_EQ(Login("u1", "b1", "pw", 5), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 1));
  EXPECT_EQ(QueryLoginsReceived(), 1);

  ASSERT_TRUE(m_QueryFront.Disconnect());
  ASSERT_TRUE(m_QueryFront.WaitForConnections(2));
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 2));
  EXPECT_EQ(QueryLoginsReceived(), 2);
  EXPECT_EQ(m_Spi.CountOf("OnQryFrontDisconnected"), 0);
}

TEST_F(TraderFrontsTest, AFailedQueryLoginIsForwardedAndNotRepeatedUntilTheNextEvent) {
  AnswerTradeLogins();
  AnswerQueryLogins(17);
  InitAndConnectBoth();
  EXPECT_EQ(Login("u1", "b1", "pw", 5), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 1));
  EXPECT_EQ(m_Spi.QueryLoginError(), 17);
  EXPECT_EQ(QueryLoginsReceived(), 1);

  // The next trade login response tries again.
  AnswerQueryLogins(0);
  EXPECT_EQ(Login("u1", "b1", "pw", 6), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 2));
  EXPECT_EQ(m_Spi.QueryLoginError(), 0);
  EXPECT_EQ(m_Spi.QueryLoginRequestId(), 6);
  EXPECT_EQ(QueryLoginsReceived(), 2);
}

TEST_F(TraderFrontsTest, AfterTheTradeConnectionDropsTheQueryConnectionIsNotLoggedInAgainUntilTheNextLogin) {
  AnswerTradeLogins();
  AnswerQueryLogins();
  InitAndConnectBoth();
  EXPECT_EQ(Login("u1", "b1", "pw", 5), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 1));

  ASSERT_TRUE(m_TradeFront.Disconnect());
  ASSERT_TRUE(m_Spi.WaitCount("OnFrontDisconnected", 1));
  ASSERT_TRUE(m_Spi.WaitCount("OnFrontConnected", 2));
  ASSERT_TRUE(m_QueryFront.Disconnect());
  ASSERT_TRUE(m_QueryFront.WaitForConnections(2));
  ASSERT_TRUE(m_QueryFront.WaitForLive(1));
  EXPECT_EQ(QueryLoginsReceived(), 1);

  EXPECT_EQ(Login("u1", "b1", "pw", 6), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 2));
  EXPECT_EQ(QueryLoginsReceived(), 2);
}

// A login answer without response information or without a record is no success: it
// neither starts the query login nor changes the trading day the query login reports.
TEST_F(TraderFrontsTest, ALoginAnswerWithoutInformationOrRecordIsNoSuccess) {
  AnswerQueryLogins();
  InitAndConnectBoth();
  const std::vector<TTestPackage> answers[] = {
      {TTestPackage(kTidRspUserLogin, 0).Add(RspUserLogin("20200101"))},
      {TTestPackage(kTidRspUserLogin, 0).Add(RspInfo(0))},
      {TTestPackage(kTidRspUserLogin, 0).Add(RspUserLogin("20200101")).Add(RspInfo(3))},
  };
  int round = 0;
  for (const std::vector<TTestPackage>& answer : answers) {
    SCOPED_TRACE(round++);
    std::vector<TTestPackage> fenced = answer;
    fenced.push_back(TTestPackage(kTidRspError, 0).Add(RspInfo(0)));
    m_TradeFront.Answer(kTidReqUserLogin, fenced);
    EXPECT_EQ(Login("u1", "b1", "pw", 5), 0);
    ASSERT_TRUE(m_Spi.WaitCount("OnRspError", round));
    EXPECT_EQ(QueryLoginsReceived(), 0);
  }
  AnswerTradeLogins("20261214");
  EXPECT_EQ(Login("u1", "b1", "pw", 6), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 1));
  EXPECT_EQ(m_Spi.QueryLoginTradingDay(), "20261214");
}

// A login request that the trade engine refuses still replaces the data the next query
// login is sent with; the proxy login is saved like the plain one.
TEST_F(TraderFrontsTest, ARefusedProxyLoginStillReplacesTheSavedLoginData) {
  AnswerTradeLogins();
  AnswerQueryLogins();
  InitAndConnectBoth();
  EXPECT_EQ(Login("u1", "b1", "pw", 5), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 1));

  CFTDZenqReqProxyUserLoginField proxy;
  SetText(proxy.UserID, "proxyuser");
  SetText(proxy.BrokerID, "b2");
  SetText(proxy.Password, "pw2");
  EXPECT_NE(m_pApi->ReqProxyUserLogin(&proxy, 77), 0);  // this process is not certified

  ASSERT_TRUE(m_QueryFront.Disconnect());
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 2));
  // The front records a request after answering it.
  ASSERT_EQ(QueryLoginsReceived(), 2);
  std::vector<TReceivedPackage> logins;
  for (const TReceivedPackage& p : m_QueryFront.Requests()) {
    if (p.tid == kTidReqQueryUserLogin) logins.push_back(p);
  }
  ASSERT_EQ(logins.size(), 2u);
  CFTDZenqReqUserLoginField sent;
  ASSERT_TRUE(logins[1].Get(&sent));
  EXPECT_STREQ(sent.UserID, "proxyuser");
  EXPECT_STREQ(sent.BrokerID, "b2");
  EXPECT_EQ(logins[1].requestId, 77u);
  EXPECT_EQ(m_Spi.QueryLoginRequestId(), 77);
}

// A null login record is refused and sent nowhere, and the data of the last real login
// stays: the query login that follows carries it. Each null call is first made in a child
// of the object not yet started, so that a crash shows as a failure of this test alone.
TEST_F(TraderFrontsTest, ANullLoginRecordIsRefusedAndKeepsTheSavedLoginData) {
  struct TNullLogin {
    const char* name;
    int (*call)(CFtdcTraderApiImpl* api);
  };
  const TNullLogin kNullLogins[] = {
      {"ReqUserLogin", [](CFtdcTraderApiImpl* api) { return api->ReqUserLogin(nullptr, 42); }},
      {"ReqProxyUserLogin", [](CFtdcTraderApiImpl* api) { return api->ReqProxyUserLogin(nullptr, 43); }},
  };
  for (const TNullLogin& null : kNullLogins) {
    SCOPED_TRACE(null.name);
    wuxtest::ChildResult child = wuxtest::RunInChild([&] { _exit(null.call(m_pApi) == -1 ? 0 : 1); });
    ASSERT_TRUE(child.exited) << "ended by signal " << child.status << "\n" << child.err;
    ASSERT_EQ(child.status, 0) << "the child ends with 0 when the call returns -1\n" << child.err;
  }

  m_QueryFront.SetAccepting(false);
  AnswerTradeLogins();
  m_pApi->Init();
  ASSERT_TRUE(m_Spi.WaitCount("OnFrontConnected", 1));
  EXPECT_EQ(Login("user1", "broker1", "secret1", 41), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspError", 1));
  for (const TNullLogin& null : kNullLogins) EXPECT_EQ(null.call(m_pApi), -1) << null.name;
  // Nothing went out: a later order follows the first login on the trade connection.
  CFTDZenqInputOrderField order;
  ASSERT_EQ(m_pApi->ReqOrderInsert(&order, 50), 0);
  ASSERT_TRUE(m_TradeFront.WaitForTid(0x5020));
  std::vector<uint32_t> tids;
  for (const TReceivedPackage& p : m_TradeFront.Requests()) tids.push_back(p.tid);
  EXPECT_EQ(tids, (std::vector<uint32_t>{kTidReqUserLogin, 0x5020}));

  m_QueryFront.SetAccepting(true);
  TReceivedPackage tradeLogin, queryLogin;
  ASSERT_TRUE(m_TradeFront.WaitForTid(kTidReqUserLogin, &tradeLogin));
  ASSERT_TRUE(m_QueryFront.WaitForTid(kTidReqQueryUserLogin, &queryLogin));
  CFTDZenqReqUserLoginField traded, queried;
  ASSERT_TRUE(tradeLogin.Get(&traded));
  ASSERT_TRUE(queryLogin.Get(&queried));
  EXPECT_EQ(Text(queried.UserID), "user1");
  EXPECT_EQ(Text(queried.BrokerID), "broker1");
  // Both engines send the password converted, keyed by the user: the same text.
  EXPECT_NE(Text(queried.Password), "");
  EXPECT_EQ(Text(queried.Password), Text(traded.Password));
  EXPECT_EQ(queryLogin.requestId, 41u);
}

// A query login that is still unanswered is not sent again by the next trade login.
TEST_F(TraderFrontsTest, AnUnansweredQueryLoginIsNotSentTwiceOnOneConnection) {
  AnswerTradeLogins();
  InitAndConnectBoth();
  EXPECT_EQ(Login("u1", "b1", "pw", 5), 0);
  ASSERT_TRUE(m_QueryFront.WaitForTid(kTidReqQueryUserLogin));
  EXPECT_EQ(Login("u1", "b1", "pw", 6), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspError", 2));
  EXPECT_EQ(QueryLoginsReceived(), 1);
  // A new query connection sends its own.
  ASSERT_TRUE(m_QueryFront.Disconnect());
  ASSERT_TRUE(m_QueryFront.WaitForConnections(2));
  for (int i = 0; i < 500 && CountTid(m_QueryFront, kTidReqQueryUserLogin) < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(QueryLoginsReceived(), 2);
}

// A query login refused on a connection that has since been replaced does not clear the
// mark of the login already sent on the new one: the next trade login sends no second.
TEST_F(TraderHeldQueryLoginTest, ARefusalFromAnOlderQueryConnectionKeepsTheNewConnectionsLoginMarked) {
  AnswerTradeLogins();  // the query front leaves its logins unanswered
  InitAndConnectBoth();
  // The trade login's answer, not the query connection, makes the login that is held.
  ASSERT_TRUE(WaitUntil([this] { return m_pHoldingEngine->ConnectionsHeard() == 1; }));
  m_pHoldingEngine->HoldNextLogin();
  EXPECT_EQ(Login("u1", "b1", "pw", 5), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspError", 1, 30000));  // behind the held login's steps
  ASSERT_TRUE(m_pHoldingEngine->HeldStepsDone());
  ASSERT_EQ(m_pHoldingEngine->HeldResult(), -1);
  ASSERT_EQ(m_QueryFront.ConnectionCount(), 2);

  EXPECT_EQ(Login("u1", "b1", "pw", 6), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspError", 2));
  EXPECT_EQ(QueryLoginsReceived(), 1);
  for (const TReceivedPackage& p : m_QueryFront.Requests()) {
    if (p.tid == kTidReqQueryUserLogin) {
      EXPECT_EQ(p.connection, 2);
    }
  }
}

// The trade login and the query connection come at the same moment, again and again:
// each query connection sees exactly one query login.
TEST_F(TraderFrontsTest, TradeLoginRacingTheQueryConnectionLogsInOncePerConnection) {
  AnswerTradeLogins();
  AnswerQueryLogins();
  m_Spi.m_OnFrontConnected = [this] { Login("u1", "b1", "pw", 3); };
  InitAndConnectBoth();
  ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", 1));
  const int kRounds = 10;
  for (int round = 2; round <= kRounds + 1; ++round) {
    SCOPED_TRACE(round);
    // Both drop together; the trade side logs in as soon as it is back.
    m_TradeFront.Disconnect();
    m_QueryFront.Disconnect();
    ASSERT_TRUE(m_QueryFront.WaitForConnections(round));
    ASSERT_TRUE(m_Spi.WaitCount("OnRspQueryUserLogin", round));
  }
  ASSERT_TRUE(m_Spi.WaitCount("OnRspError", kRounds + 1));
  EXPECT_EQ(QueryLoginsReceived(), kRounds + 1);
  EXPECT_EQ(m_QueryFront.ConnectionCount(), kRounds + 1);
}

TEST_F(TraderFrontsTest, ALogoutLeavesTheQueryConnectionUnloggedAfterItReconnects) {
  AnswerTradeLogins();
  AnswerQueryLogins();
  m_TradeFront.Answer(0x5003, {TTestPackage(0x5004, 0).Add(RspInfo(0))});
  InitAndConnectBoth();
  m_pApi->RegisterSpi(nullptr);  // the steps run without a callback object too
  EXPECT_EQ(Login("u1", "b1", "pw", 5), 0);
  ASSERT_TRUE(m_QueryFront.WaitForTid(kTidReqQueryUserLogin));
  CFTDZenqReqUserLogoutField logout;
  EXPECT_EQ(m_pApi->ReqUserLogout(&logout, 6), 0);
  ASSERT_TRUE(m_TradeFront.WaitForTid(0x5003));
  // The logout response has been handled once a later request was answered.
  m_pApi->RegisterSpi(&m_Spi);
  m_TradeFront.Answer(0x5020, {TTestPackage(kTidRspError, 0).Add(RspInfo(0))});
  CFTDZenqInputOrderField order;
  EXPECT_EQ(m_pApi->ReqOrderInsert(&order, 7), 0);
  ASSERT_TRUE(m_Spi.WaitCount("OnRspError", 1));

  ASSERT_TRUE(m_QueryFront.Disconnect());
  ASSERT_TRUE(m_QueryFront.WaitForConnections(2));
  ASSERT_TRUE(m_QueryFront.WaitForLive(1));
  EXPECT_EQ(QueryLoginsReceived(), 1);
}

}  // namespace tradertest
