// The market-data API object against the test front (logins, subscriptions, depth market
// data as snapshots and merged deltas over TCP and multicast, ids longer than the records
// hold refused), the forwarding of the engine's callbacks, the version and the object's
// silence at Init.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "mduserapi/MduserApiImpl.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "support/ChildProcess.h"
#include "support/LongIdCalls.h"
#include "support/RecordText.h"
#include "support/TempDir.h"
#include "support/UdpProbe.h"
#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"
#include "testfront/TestMulticastSender.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace {

using tavir_wux::CFtdcMduserApiImpl;
using tavir_wux::CFtdcUserApiImplBase;
using tavir_wux::CTestExchange;
using tavir_wux::CTestFront;
using tavir_wux::CTestMulticastSender;
using tavir_wux::CZenqFtdcUserApi;
using tavir_wux::CZenqFtdcUserSpi;
using tavir_wux::TReceivedPackage;
using tavir_wux::TTestPackage;

// The front's scripts are keyed on request TIDs and answer with response TIDs; in each pair here
// the response is one above its request (0x5003 and 0x5004, 0x5074 and 0x5075, 0x5082 and 0x5083).
constexpr uint16_t kMarketTopic = 100;
constexpr uint32_t kTidRspError = 0x5000;
constexpr uint32_t kTidReqUserLogin = 0x5001;
constexpr uint32_t kTidReqUserLogout = 0x5003;
constexpr uint32_t kTidRspUserLogout = 0x5004;
constexpr uint32_t kTidReqUnSubMarketData = 0x5074;
constexpr uint32_t kTidRspUnSubMarketData = 0x5075;
constexpr uint32_t kTidReqGetMarketTopic = 0x5082;
constexpr uint32_t kTidRspGetMarketTopic = 0x5083;

using wuxtest::SetText;

// A std::string cannot be built from a null pointer, so "(null)" stands in for one; every field
// passed here is a char array.
std::string Text(const char* text) { return text == nullptr ? "(null)" : text; }

// Records every slot of the application's callback object as a line.
class RecordingMdSpi : public CZenqFtdcMduserSpi {
 public:
  // Each slot turns its call into one log line, so a test checks callbacks by comparing string
  // sequences; the formats below are the ones the expected vectors spell out.
  void OnFrontConnected() override { log.Add("connected"); }
  void OnFrontDisconnected(int reason) override { log.Add("disconnected " + std::to_string(reason)); }
  void OnHeartBeatWarning(int lapse) override { log.Add("warning " + std::to_string(lapse)); }
  void OnPackageStart(int topic, int sequenceNo) override {
    log.Add("start " + std::to_string(topic) + " " + std::to_string(sequenceNo));
  }
  void OnPackageEnd(int topic, int sequenceNo) override {
    log.Add("end " + std::to_string(topic) + " " + std::to_string(sequenceNo));
  }
  // For example, ErrorID 3 on request 11 flagged last gives "error 3 #11 last".
  void OnRspError(CFTDZenqRspInfoField* info, int requestId, bool last) override {
    log.Add("error " + Info(info) + Tail(requestId, last));
  }
  // The login line carries the answer's TradingDay, which the TCP test compares with
  // GetTradingDay().
  void OnRspUserLogin(CFTDZenqRspUserLoginField* login, CFTDZenqRspInfoField* info, int requestId,
                      bool last) override {
    log.Add("login " + (login ? Text(login->TradingDay) : "(null)") + " " + Info(info) + Tail(requestId, last));
  }
  void OnRspUserLogout(CFTDZenqRspUserLogoutField* logout, CFTDZenqRspInfoField* info, int requestId,
                       bool last) override {
    log.Add("logout " + (logout ? Text(logout->UserID) : "(null)") + " " + Info(info) + Tail(requestId, last));
  }
  // The whole record is kept for field checks. "%.0f" drops the fraction of LastPrice, so a price
  // of 10005 and a volume of 1 log as "depth cu2501 10005 1".
  void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* depth) override {
    records.push_back(*depth);  // reactor thread; read after a wait on the log
    // snprintf cuts an over-long line to fit the buffer rather than writing past it.
    char line[160];
    snprintf(line, sizeof line, "depth %s %.0f %d", depth->InstrumentID, depth->LastPrice, depth->Volume);
    log.Add(line);
  }
  void OnRspSubMarketData(CFTDZenqSpecificInstrumentField* instrument, CFTDZenqRspInfoField* info, int requestId,
                          bool last) override {
    log.Add("sub " + (instrument ? Text(instrument->InstrumentID) : "(null)") + " " + Info(info) +
            Tail(requestId, last));
  }
  void OnRspUnSubMarketData(CFTDZenqSpecificInstrumentField* instrument, CFTDZenqRspInfoField* info, int requestId,
                            bool last) override {
    log.Add("unsub " + (instrument ? Text(instrument->InstrumentID) : "(null)") + " " + Info(info) +
            Tail(requestId, last));
  }
  // For example, exchange SHFE with topic 4242 on request 0, flagged last, logs "topic SHFE=4242 0
  // #0 last".
  void OnRspGetMarketTopic(CFTDZenqRspMarketTopicField* topic, CFTDZenqRspInfoField* info, int requestId,
                           bool last) override {
    log.Add("topic " + (topic ? Text(topic->ExchangeID) + "=" + std::to_string(topic->TopicID) : "(null)") + " " +
            Info(info) + Tail(requestId, last));
  }

  // The reactor thread adds lines and the test thread waits on them; a WaitFor that succeeds is
  // what lets the test read records afterwards.
  wuxtest::CallbackLog log;
  // Appended on the reactor thread; index into it only after WaitFor has seen at least that many
  // depth lines.
  std::vector<CFTDZenqDepthMarketDataField> records;

 private:
  // The line shows only ErrorID; a null info, as the logout with nullptr in CallEngineCallbacks
  // passes, shows "(no info)".
  static std::string Info(const CFTDZenqRspInfoField* info) {
    return info == nullptr ? "(no info)" : std::to_string(info->ErrorID);
  }
  // For example, request 7 flagged last gives " #7 last"; when not last nothing follows the
  // number, as in "login 20261214 42 #2".
  static std::string Tail(int requestId, bool last) {
    return " #" + std::to_string(requestId) + (last ? " last" : "");
  }
};

// Every test gets a new temporary flow directory, its own front, a recording callback object and
// an API object made in SetUp.
class MduserApiTest : public ::testing::Test {
 protected:
  // The register is initialised once per suite, before any object is created.
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }

  void SetUp() override {
    // The trailing slash matters because the flow path is used as a prefix of file names (the
    // topics test builds flowPath + "00000002.con").
    m_pApi = static_cast<CFtdcMduserApiImpl*>(CZenqFtdcMduserApi::CreateFtdcMduserApi((m_Dir.Path() + "/").c_str()));
    // A short reconnect delay on the engine lets the reconnection after m_Front.Disconnect() come
    // within the test's waits.
    static_cast<CFtdcUserApiImplBase*>(m_pApi->Engine())->SetReconnectDelay(20);
  }
  void TearDown() override {
    if (m_pApi != nullptr) m_pApi->Release();
  }

  // Connects to the front and logs in; the login answered by the front's script.
  void ConnectAndLogin() {
    m_pApi->RegisterSpi(&m_Spi);
    m_pApi->RegisterFront(m_Front.Location().c_str());
    m_pApi->Init();
    ASSERT_TRUE(m_Spi.log.WaitFor("connected"));
    CFTDZenqReqUserLoginField login;
    SetText(login.UserID, "md1");
    SetText(login.BrokerID, "b1");
    SetText(login.Password, "secret");
    ASSERT_EQ(m_pApi->ReqUserLogin(&login, 7), 0);
    ASSERT_TRUE(m_Spi.log.WaitFor("login "));
  }

  // Members are constructed in declaration order, so the directory exists before SetUp makes the
  // object on it.
  wuxtest::TempDir m_Dir;
  CTestFront m_Front;
  RecordingMdSpi m_Spi;
  CFtdcMduserApiImpl* m_pApi = nullptr;  // owned; ended by Release
};

// GetVersion fills major and minor and returns the same pointer on every call. Passing one int
// twice at the end is fine because only the pointer is compared.
TEST(MduserApiVersion, IsTheSystemVersionTextOneTwelveAlwaysTheSamePointer) {
  int major = 0;
  int minor = 0;
  const char* first = CZenqFtdcMduserApi::GetVersion(major, minor);
  EXPECT_STREQ(first, "Win Vimbo_Allsegment_V1.12.r1");
  EXPECT_EQ(major, 1);
  EXPECT_EQ(minor, 12);
  int again = 0;
  EXPECT_EQ(CZenqFtdcMduserApi::GetVersion(again, again), first);
}

// The exchange is attached to the front on topic 100, and the topic is subscribed with resume type
// 0 before Init, so snapshots arrive on it once instruments are subscribed.
TEST_F(MduserApiTest, LoginSubscribeSnapshotsMergedDeltasAndUnsubscribeOverTcp) {
  CTestExchange exchange(&m_Front, kMarketTopic);
  m_pApi->SubscribeTopic(kMarketTopic, 0);
  ConnectAndLogin();
  std::string day = m_pApi->GetTradingDay();
  // Eight characters, the same form as "20261214".
  EXPECT_EQ(day.size(), 8u);
  EXPECT_EQ(m_Spi.log.Matching("login "), std::vector<std::string>{"login " + day + " 0 #7 last"});

  char cu[] = "cu2501";
  char al[] = "al2502";
  char* ids[] = {cu, al};
  // SubMarketData takes no request id, so both answers carry #0, and only the last of them is
  // flagged last.
  ASSERT_EQ(m_pApi->SubMarketData(ids, 2), 0);
  // One snapshot comes for each of the two instruments.
  ASSERT_TRUE(m_Spi.log.WaitFor("depth ", 2));
  EXPECT_EQ(m_Spi.log.Matching("sub "), (std::vector<std::string>{"sub cu2501 0 #0", "sub al2502 0 #0 last"}));
  // Snapshots come on the market topic, each package bracketed.
  EXPECT_EQ(m_Spi.log.Matching("depth "), (std::vector<std::string>{"depth cu2501 10000 0", "depth al2502 10000 0"}));
  EXPECT_EQ(m_Spi.log.Matching("start ").size(), 2u);
  // Only the first 10 characters, "start 100 ", are compared: the topic is fixed but the package's
  // sequence number is not.
  EXPECT_EQ(m_Spi.log.Matching("start ")[0].compare(0, 10, "start 100 "), 0);

  // Each tick sends deltas only; the application sees whole records.
  exchange.Tick();
  ASSERT_TRUE(m_Spi.log.WaitFor("depth ", 4));
  exchange.Tick();
  ASSERT_TRUE(m_Spi.log.WaitFor("depth ", 6));
  EXPECT_EQ(m_Spi.log.Matching("depth "),
            (std::vector<std::string>{"depth cu2501 10000 0", "depth al2502 10000 0", "depth al2502 10005 1",
                                      "depth cu2501 10005 1", "depth al2502 10000 2", "depth cu2501 10000 2"}));
  // records[5] is cu2501 after the second tick. Its trading day, settlement and book come from the
  // snapshot, so the delta was merged onto it rather than delivered bare.
  const CFTDZenqDepthMarketDataField& merged = m_Spi.records[5];
  EXPECT_STREQ(merged.InstrumentID, "cu2501");
  EXPECT_EQ(std::string(merged.TradingDay), day);
  EXPECT_EQ(merged.PreSettlementPrice, 10000);
  EXPECT_EQ(merged.BidPrice1, 9995);
  EXPECT_EQ(merged.AskPrice1, 10005);
  EXPECT_EQ(merged.BidVolume1, 10);
  EXPECT_EQ(merged.AskVolume1, 10);

  // The answer is scripted before the call; otherwise the front would not answer the
  // unsubscription.
  m_Front.Answer(kTidReqUnSubMarketData, {TTestPackage(kTidRspUnSubMarketData, 1).Add([] {
    CFTDZenqSpecificInstrumentField instrument;
    SetText(instrument.InstrumentID, "cu2501");
    return instrument;
  }()).Add(CFTDZenqRspInfoField())});
  ASSERT_EQ(m_pApi->UnSubMarketData(ids, 1), 0);
  ASSERT_TRUE(m_Spi.log.WaitFor("unsub "));
  EXPECT_EQ(m_Spi.log.Matching("unsub "), std::vector<std::string>{"unsub cu2501 0 #0 last"});
  TReceivedPackage request;
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUnSubMarketData, &request));
  CFTDZenqSpecificInstrumentField sent;
  ASSERT_TRUE(request.Get(&sent));
  EXPECT_STREQ(sent.InstrumentID, "cu2501");
  // The single instrument goes out as one package flagged as the last of its chain.
  EXPECT_EQ(request.chain, tavir_wux::FTDC_CHAIN_LAST);
}

// Instrument ids of what the record holds (40 characters) and of one more, which cut would
// be the first.
const std::string kId40 = "cu2501" + std::string(34, 'x');
// At 41 characters, kId41 cut to the record's size would become kId40, so a cut request would look
// like the accepted one.
const std::string kId41 = kId40 + "9";

TEST_F(MduserApiTest, CallsWithAnIdLongerThanTheRecordHoldsAreRefusedWholeAndTheLongestGoesWhole) {
  CTestExchange exchange(&m_Front, kMarketTopic);
  m_pApi->SubscribeTopic(kMarketTopic, 0);
  ConnectAndLogin();
  // ClearRequests is called only after the login is recorded; otherwise the login could be
  // recorded after the clear and appear among the requests checked below.
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUserLogin));  // recorded after its answer
  m_Front.ClearRequests();

  // The helper is given the cases built from the 41-character id, which must be refused, and the
  // 40-character id, which must pass whole. ASSERT_NO_FATAL_FAILURE stops the test if an assertion
  // inside the helper failed.
  ASSERT_NO_FATAL_FAILURE(wuxtest::CallLongIdsThenTheLongest<CFTDZenqReqUserLogoutField>(
      m_pApi, m_Spi, exchange, wuxtest::LongIdCases(kId41), kId40));
  // Exactly two records are expected, because only the accepted 40-character subscription yields
  // depth data.
  ASSERT_EQ(m_Spi.records.size(), 2u);  // the snapshot and the merged delta
  for (const CFTDZenqDepthMarketDataField& record : m_Spi.records) EXPECT_EQ(wuxtest::Text(record.InstrumentID), kId40);

  // Nothing of the refused calls reached the front. It records a request after answering it.
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUserLogout));
  // Only the subscription and unsubscription of kId40 may appear among the requests; no cut form
  // of kId41 may.
  wuxtest::ExpectOnlySubscriptionAndUnsubscriptionOf(m_Front.Requests(), kId40);
}

TEST_F(MduserApiTest, MarketTopicOfAnExchangeIdLongerThanTheRecordHoldsIsRefused) {
  CTestExchange exchange(&m_Front, kMarketTopic);
  ConnectAndLogin();
  // Answered with the exchange id asked for, so that a cut one shows.
  m_Front.AnswerWith(kTidReqGetMarketTopic, [](const TReceivedPackage& request) {
    CFTDZenqReqMarketTopicField wanted;
    request.Get(&wanted);
    CFTDZenqRspMarketTopicField topic;
    // The whole array is copied, terminator included, so the answer holds exactly what was
    // requested.
    std::memcpy(topic.ExchangeID, wanted.ExchangeID, sizeof topic.ExchangeID);
    topic.TopicID = 7;
    return std::vector<TTestPackage>{TTestPackage(kTidRspGetMarketTopic, 1).Add(topic).Add(CFTDZenqRspInfoField())};
  });
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUserLogin));  // recorded after its answer
  m_Front.ClearRequests();

  // The first case's first 10 characters are the third case's id. A cut of the first case would
  // therefore add a second "EXCHANGE10" to the sent list, which the comparison at the end would
  // catch.
  struct {
    const char* label;
    std::string exchangeId;
    int result;
  } const cases[] = {
      {"11 characters, the first 10 of which the next case asks", "EXCHANGE10X", -1},
      {"200 characters", std::string(200, 'E'), -1},
      {"10 characters, what the record holds", "EXCHANGE10", 0},
  };
  // Only accepted ids are collected here; this list is the expected one both for the callbacks and
  // for the front's requests.
  std::vector<std::string> asked;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(m_pApi->GetMarketTopic(c.exchangeId.c_str()), c.result);
    if (c.result == 0) asked.push_back(c.exchangeId);
  }
  // A logout last: once it is answered, all that went before it came and was answered.
  CFTDZenqReqUserLogoutField bye{};
  SetText(bye.UserID, "md1");
  ASSERT_EQ(m_pApi->ReqUserLogout(&bye, 99), 0);
  ASSERT_TRUE(m_Spi.log.WaitFor("logout "));
  std::vector<std::string> answered;
  // With one accepted id this gives {"topic EXCHANGE10=7 0 #0 last"}.
  for (const std::string& id : asked) answered.push_back("topic " + id + "=7 0 #0 last");
  EXPECT_EQ(m_Spi.log.Matching("topic "), answered);
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUserLogout));  // recorded after its answer
  std::vector<std::string> sent;
  // Only market-topic requests whose record can be read are kept.
  for (const TReceivedPackage& request : m_Front.Requests()) {
    CFTDZenqReqMarketTopicField field;
    if (request.tid == kTidReqGetMarketTopic && request.Get(&field)) sent.push_back(wuxtest::Text(field.ExchangeID));
  }
  EXPECT_EQ(sent, asked);
  // The count covers everything since ClearRequests: the accepted topic requests plus the logout,
  // here 1 + 1 = 2. Any refused call that had gone out would raise it.
  EXPECT_EQ(m_Front.RequestCount(), asked.size() + 1);
}

TEST_F(MduserApiTest, MarketTopicLogoutAndErrorResponsesReachTheirSlots) {
  CTestExchange exchange(&m_Front, kMarketTopic);
  ConnectAndLogin();

  CFTDZenqRspMarketTopicField topic;
  SetText(topic.ExchangeID, "SHFE");
  topic.TopicID = 4242;
  // The answer is scripted before the request is made, so the front replies with topic 4242 for
  // SHFE.
  m_Front.Answer(kTidReqGetMarketTopic, {TTestPackage(kTidRspGetMarketTopic, 1).Add(topic).Add(CFTDZenqRspInfoField())});
  ASSERT_EQ(m_pApi->GetMarketTopic("SHFE"), 0);
  ASSERT_TRUE(m_Spi.log.WaitFor("topic "));
  EXPECT_EQ(m_Spi.log.Matching("topic "), std::vector<std::string>{"topic SHFE=4242 0 #0 last"});
  TReceivedPackage request;
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqGetMarketTopic, &request));
  CFTDZenqReqMarketTopicField asked;
  ASSERT_TRUE(request.Get(&asked));
  EXPECT_STREQ(asked.ExchangeID, "SHFE");

  CFTDZenqRspUserLogoutField logout;
  SetText(logout.UserID, "md1");
  CFTDZenqRspInfoField refused;
  refused.ErrorID = 3;
  // One logout request is answered by two packages: the logout response, then an error with
  // ErrorID 3. Both carry request 11.
  m_Front.Answer(kTidReqUserLogout, {TTestPackage(kTidRspUserLogout, 0).Add(logout).Add(CFTDZenqRspInfoField()),
                                     TTestPackage(kTidRspError, 0).Add(refused)});
  CFTDZenqReqUserLogoutField bye;
  SetText(bye.UserID, "md1");
  ASSERT_EQ(m_pApi->ReqUserLogout(&bye, 11), 0);
  // The error is scripted after the logout, so once the error line is logged the logout line is
  // already in the log.
  ASSERT_TRUE(m_Spi.log.WaitFor("error "));
  EXPECT_EQ(m_Spi.log.Matching("logout "), std::vector<std::string>{"logout md1 0 #11 last"});
  EXPECT_EQ(m_Spi.log.Matching("error "), std::vector<std::string>{"error 3 #11 last"});

  // A lost connection reaches the application, and so does the next connection.
  m_Front.Disconnect();
  ASSERT_TRUE(m_Spi.log.WaitFor("connected", 2));
  EXPECT_EQ(m_Spi.log.Count("disconnected "), 1u);
}

TEST_F(MduserApiTest, SnapshotsByMulticastAreDeliveredUnderTheirTopic) {
  std::string group = wuxtest::ProcessGroup(61);
  // The test is skipped rather than failed where loopback multicast cannot be received.
  if (!wuxtest::LoopbackMulticastWorks(group)) GTEST_SKIP() << "no IPv4 multicast on the loopback interface here";
  std::string location = "multi://127.0.0.1@" + group + ":" + std::to_string(wuxtest::FreePortPair());
  CTestMulticastSender sender(location);
  CTestExchange exchange(&m_Front, kMarketTopic);
  // Both multicast calls are made before Init, which ConnectAndLogin performs.
  m_pApi->EnableMultiChannel(1);
  m_pApi->RegisterMultiChannelFront(location.c_str());
  ConnectAndLogin();

  CFTDZenqDepthMarketDataField first;
  SetText(first.InstrumentID, "cu2501");
  first.LastPrice = 71020;
  first.Volume = 12;
  // second is a copy, so it keeps Volume 12 and logs "depth al2502 19005 12".
  CFTDZenqDepthMarketDataField second = first;
  SetText(second.InstrumentID, "al2502");
  second.LastPrice = 19005;
  // The topic number 5 and the sequence number 77 reappear in the start and end lines.
  ASSERT_TRUE(sender.SendSnapshot(5, {first, second}, 77));
  // The end line follows both depth records, so once it is logged the whole package is in the log.
  ASSERT_TRUE(m_Spi.log.WaitFor("end "));
  EXPECT_EQ(m_Spi.log.Matching("start "), std::vector<std::string>{"start 5 77"});
  EXPECT_EQ(m_Spi.log.Matching("depth "), (std::vector<std::string>{"depth cu2501 71020 12", "depth al2502 19005 12"}));
  EXPECT_EQ(m_Spi.log.Matching("end "), std::vector<std::string>{"end 5 77"});
}

// Calls every forwarded engine callback, and some that are not forwarded, on the object's
// inner callback part as the engine does.
void CallEngineCallbacks(CZenqFtdcUserSpi* inner, CFTDZenqRspInfoField* info) {
  CFTDZenqRspUserLoginField login;
  SetText(login.TradingDay, "20261214");
  CFTDZenqRspUserLogoutField logout;
  SetText(logout.UserID, "u9");
  CFTDZenqDepthMarketDataField depth;
  SetText(depth.InstrumentID, "ag2512");
  depth.LastPrice = 7;
  depth.Volume = 8;
  CFTDZenqSpecificInstrumentField instrument;
  SetText(instrument.InstrumentID, "ag2512");
  CFTDZenqRspMarketTopicField topic;
  SetText(topic.ExchangeID, "INE");
  topic.TopicID = 9;
  inner->OnFrontConnected();
  // The connection and disconnection callbacks of the query side have no slot on the application's
  // object; the expected list holds no line for them.
  inner->OnQryFrontConnected();
  inner->OnFrontDisconnected(4097);
  inner->OnQryFrontDisconnected(4097);
  inner->OnHeartBeatWarning(30);
  inner->OnPackageStart(3, 4);
  inner->OnPackageEnd(3, 4);
  inner->OnRspError(info, 1, true);
  inner->OnRspUserLogin(&login, info, 2, false);
  inner->OnRspUserLogout(&logout, nullptr, 3, true);
  inner->OnRtnDepthMarketData(&depth);
  inner->OnRspSubMarketData(&instrument, info, 4, true);
  inner->OnRspUnSubMarketData(nullptr, info, 5, false);
  inner->OnRspGetMarketTopic(&topic, info, 6, true);
  // Order, trade and instrument-query callbacks are not forwarded either.
  CFTDZenqInputOrderField order;
  inner->OnRspOrderInsert(&order, info, 7, true);
  CFTDZenqTradeField trade;
  inner->OnRtnTrade(&trade);
  inner->OnRspQryInstrument(nullptr, info, 8, true);
}

// There are three rounds: with no callback object nothing is logged, with one exactly 12 lines are
// logged, and after unregistering with nullptr nothing more is logged.
TEST_F(MduserApiTest, TwelveEngineCallbacksReachTheApplicationUnchangedAndNoOther) {
  CFTDZenqRspInfoField info;
  info.ErrorID = 42;
  // The API object is itself an engine callback object, so the conversion is implicit.
  CZenqFtdcUserSpi* inner = m_pApi;
  CallEngineCallbacks(inner, &info);  // no callback object yet: all dropped
  m_pApi->RegisterSpi(&m_Spi);
  CallEngineCallbacks(inner, &info);
  // One line per forwarded callback, in the order CallEngineCallbacks makes the calls.
  const std::vector<std::string> expected = {
      "connected",         "disconnected 4097", "warning 30",          "start 3 4",
      "end 3 4",           "error 42 #1 last",  "login 20261214 42 #2", "logout u9 (no info) #3 last",
      "depth ag2512 7 8",  "sub ag2512 42 #4 last", "unsub (null) 42 #5", "topic INE=9 42 #6 last"};
  EXPECT_EQ(m_Spi.log.Lines(), expected);
  m_pApi->RegisterSpi(nullptr);
  CallEngineCallbacks(inner, &info);
  EXPECT_EQ(m_Spi.log.Lines().size(), expected.size());
}

// What a child prints with digits (thread ids, ports, process ids) taken out. The test
// front's thread announces itself at a moment of its own, so its line is left out.
std::string PrintedShape(const std::function<void()>& body) {
  // The body runs in a child process, and the child's output and exit are collected from it.
  wuxtest::ChildResult result = wuxtest::RunInChild(body);
  EXPECT_TRUE(result.exited);
  std::string shape;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    // The front thread's announcing line is recognised by containing both "name[" and
    // "testfront]".
    if (line.find("name[") != std::string::npos && line.find("testfront]") != std::string::npos) continue;
    for (char c : line) {
      // Removing digits makes lines that differ only in ids or ports compare equal; for example,
      // "port 40123" and "port 51200" both become "port ".
      if (c < '0' || c > '9') shape += c;
    }
    shape += '\n';
  }
  return shape;
}

// Each child makes its own front and directory: no thread of the parent runs across the fork.
TEST(MduserApiInit, PrintsNothingBeyondWhatItsEnginePrints) {
  std::string engineAlone = PrintedShape([] {
    tavir_wux::CWuxRegister::Init();
    wuxtest::TempDir dir;
    CTestFront front;
    // The engine is given the name "MduserApi", the same prefix as the object's resume file
    // "MduserApiresume.con" in the topics test.
    CZenqFtdcUserApi* engine = CZenqFtdcUserApi::CreateFtdcUserApi((dir.Path() + "/").c_str(), "MduserApi", false);
    engine->RegisterFront(front.Location().c_str());
    engine->Init();
    // Waiting for the connection before Release makes both runs reach the same point, so both
    // print the connect path.
    front.WaitForConnections(1);
    engine->Release();
  });
  std::string object = PrintedShape([] {
    tavir_wux::CWuxRegister::Init();
    wuxtest::TempDir dir;
    CTestFront front;
    CZenqFtdcMduserApi* api = CZenqFtdcMduserApi::CreateFtdcMduserApi((dir.Path() + "/").c_str());
    api->RegisterFront(front.Location().c_str());
    api->Init();
    front.WaitForConnections(1);
    api->Release();
  });
  // The object may add no line of its own to what its engine prints.
  EXPECT_EQ(object, engineAlone);
}

}  // namespace
