// The alternate market-data API object against the test front: its records converted on
// the wire and in the callbacks (cut texts, full-width texts, book levels by name), depth
// market data as snapshots and merged deltas, ids longer than its records hold refused,
// absent records passed as absent, the callbacks that reach no slot, the reserved
// operations and the factory's flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "morixmduserapi/MorixMduserApiImpl.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "support/LongIdCalls.h"
#include "support/RecordText.h"
#include "support/TempDir.h"
#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace {

using tavir_wux::CFtdcUserApiImplBase;
using tavir_wux::CMorixMduserApiImpl;
using tavir_wux::CTestExchange;
using tavir_wux::CTestFront;
using tavir_wux::CZenqFtdcUserSpi;
using tavir_wux::TReceivedPackage;
using tavir_wux::TTestPackage;

// Each request TID here is answered by the TID one above it; 0x5070 and 0x5071 are the delta and
// whole depth packages the front pushes.
constexpr uint32_t kTidRspError = 0x5000;
constexpr uint32_t kTidReqUserLogin = 0x5001;
constexpr uint32_t kTidRspUserLogin = 0x5002;
constexpr uint32_t kTidReqUserLogout = 0x5003;
constexpr uint32_t kTidRspUserLogout = 0x5004;
constexpr uint32_t kTidDeltaMarketData = 0x5070;
constexpr uint32_t kTidRtnDepthMarketData = 0x5071;
constexpr uint32_t kTidReqSubMarketData = 0x5072;
constexpr uint32_t kTidRspSubMarketData = 0x5073;
constexpr uint32_t kTidReqUnSubMarketData = 0x5074;
constexpr uint32_t kTidRspUnSubMarketData = 0x5075;

using wuxtest::SetText;
using wuxtest::Text;

// This just builds a string of n copies of c.
std::string Repeat(char c, size_t n) { return std::string(n, c); }

// Ids of 30 and of 35 characters: the alternate records hold 30.
const std::string kId30 = "abcdefghij" + Repeat('k', 20);
// At 35 characters, kId35 fits the engine's 40-character records but not the alternate's 30, so it
// must reach the alternate callbacks cut to kId30.
const std::string kId35 = "abcdefghij" + Repeat('k', 20) + "LMNOP";
// One more than the alternate records hold, which cut would be kId30, and what the
// engine's records hold.
const std::string kId31 = kId30 + "L";
// kId40 is 35 + 5 = 40 characters, the most the engine's records hold. The alternate object must
// still refuse it.
const std::string kId40 = kId35 + "QRSTU";

// Every slot is logged, including the two reserved callbacks, so an unexpected call of any of them
// breaks a line comparison. The last login and info records are kept for field checks.
class RecordingMorixSpi : public CMorixFtdcMdSpi {
 public:
  void OnFrontConnected() override { log.Add("connected"); }
  void OnFrontDisconnected(int reason) override { log.Add("disconnected " + std::to_string(reason)); }
  void OnHeartBeatWarning(int lapse) override { log.Add("warning " + std::to_string(lapse)); }
  void OnRspUserLogin(CMorixFtdcRspUserLoginField* login, CMorixFtdcRspInfoField* info, int requestId,
                      bool last) override {
    // A record is copied only when one is passed, so after a null record the member keeps its
    // earlier or zeroed contents.
    if (login != nullptr) this->login = *login;
    if (info != nullptr) this->info = *info;
    log.Add("login " + (login ? Text(login->UserID) : "(null)") + Tail(info, requestId, last));
  }
  void OnRspUserLogout(CMorixFtdcUserLogoutField* logout, CMorixFtdcRspInfoField* info, int requestId,
                       bool last) override {
    // Both broker and user are shown, so fields filled to full width (11 and 16 characters) can be
    // checked whole.
    log.Add("logout " + (logout ? Text(logout->BrokerID) + "/" + Text(logout->UserID) : "(null)") +
            Tail(info, requestId, last));
  }
  void OnRspError(CMorixFtdcRspInfoField* info, int requestId, bool last) override {
    log.Add("error" + Tail(info, requestId, last));
  }
  void OnRspSubMarketData(CMorixFtdcSpecificInstrumentField* instrument, CMorixFtdcRspInfoField* info, int requestId,
                          bool last) override {
    log.Add("sub " + (instrument ? Text(instrument->InstrumentID) : "(null)") + Tail(info, requestId, last));
  }
  void OnRspUnSubMarketData(CMorixFtdcSpecificInstrumentField* instrument, CMorixFtdcRspInfoField* info,
                            int requestId, bool last) override {
    log.Add("unsub " + (instrument ? Text(instrument->InstrumentID) : "(null)") + Tail(info, requestId, last));
  }
  void ReservedCallbackA() override { log.Add("reservedA"); }
  void ReservedCallbackB() override { log.Add("reservedB"); }
  // The depth line gives only the id and Volume; for example, the first merged delta logs "depth "
  // + kId30 + " 255".
  void OnRtnDepthMarketData(CMorixFtdcDepthMarketDataField* depth) override {
    depths.push_back(*depth);  // reactor thread; read after a wait on the log
    log.Add("depth " + Text(depth->InstrumentID) + " " + std::to_string(depth->Volume));
  }

  wuxtest::CallbackLog log;
  // Value-initialised so that, without a login answer, every text reads empty.
  CMorixFtdcRspUserLoginField login{};
  CMorixFtdcRspInfoField info{};
  std::vector<CMorixFtdcDepthMarketDataField> depths;

 private:
  // For example, ErrorID 42 on request 2, not last, gives " 42 #2"; a null info gives " (no
  // info)".
  static std::string Tail(const CMorixFtdcRspInfoField* info, int requestId, bool last) {
    std::string tail = info == nullptr ? " (no info)" : " " + std::to_string(info->ErrorID);
    return tail + " #" + std::to_string(requestId) + (last ? " last" : "");
  }
};

// Builds the engine-side info record that the front sends.
CFTDZenqRspInfoField RspInfo(int errorId, const std::string& message = "") {
  CFTDZenqRspInfoField info;
  info.ErrorID = errorId;
  SetText(info.ErrorMsg, message.c_str());
  return info;
}

class MorixMdApiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }

  void SetUp() override {
    // The flags are true and false here; the factory test shows that all four combinations behave
    // the same.
    m_pApi = static_cast<CMorixMduserApiImpl*>(CMorixFtdcMdApi::CreateFtdcMdApi((m_Dir.Path() + "/").c_str(), true, false));
    static_cast<CFtdcUserApiImplBase*>(m_pApi->Engine())->SetReconnectDelay(20);
  }
  void TearDown() override {
    if (m_pApi != nullptr) m_pApi->Release();
  }

  // Connect does not log in, unlike the engine fixture; each test logs in itself if it needs to.
  void Connect() {
    m_pApi->RegisterSpi(&m_Spi);
    m_pApi->RegisterFront(m_Front.Location().c_str());
    m_pApi->Init();
    ASSERT_TRUE(m_Spi.log.WaitFor("connected"));
  }

  wuxtest::TempDir m_Dir;
  CTestFront m_Front;
  RecordingMorixSpi m_Spi;
  CMorixMduserApiImpl* m_pApi = nullptr;  // owned; ended by Release
};

TEST_F(MorixMdApiTest, LoginRecordsAreConvertedOnTheWireAndInTheResponse) {
  CFTDZenqRspUserLoginField answer;
  SetText(answer.TradingDay, "20261214");
  SetText(answer.LoginTime, "09:15:00");
  SetText(answer.BrokerID, "b1");
  SetText(answer.UserID, "md1");
  // The name is 60 characters, 40 'n' then 20 'X'. The alternate record keeps 40 of them and a
  // terminator, so a correct cut drops every X.
  SetText(answer.TradingSystemName, (Repeat('n', 40) + Repeat('X', 20)).c_str());
  // The 'Z' at position 80 would be lost by any cut of the message; the message must arrive whole.
  const std::string message80 = Repeat('m', 79) + "Z";
  m_Front.Answer(kTidReqUserLogin, {TTestPackage(kTidRspUserLogin, 0).Add(answer).Add(RspInfo(0, message80))});
  Connect();

  CMorixFtdcReqUserLoginField login;
  // Every member is filled with 'R' and has no terminator, so conversion must stop at each
  // member's width and not read into the next.
  memset(&login, 'R', sizeof login);  // every member full, ReservedInfo included
  SetText(login.BrokerID, "b1");
  SetText(login.UserID, "md1");
  SetText(login.Password, "secret");
  SetText(login.UserProductInfo, "ABCDEFGHIJK");  // 11 characters, no terminator
  SetText(login.InterfaceProductInfo, "iface");
  ASSERT_EQ(m_pApi->ReqUserLogin(&login, 31), 0);
  ASSERT_TRUE(m_Spi.log.WaitFor("login "));

  TReceivedPackage request;
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUserLogin, &request));
  CFTDZenqReqUserLoginField sent;
  ASSERT_TRUE(request.Get(&sent));
  EXPECT_EQ(Text(sent.UserProductInfo), "ABCDEFGHIJK") << "nothing of the next member leaks in";
  EXPECT_EQ(Text(sent.BrokerID), "b1");
  EXPECT_EQ(Text(sent.UserID), "md1");
  // Engine members with no alternate counterpart go out empty and zero, not filled with 'R'.
  EXPECT_EQ(Text(sent.TerminalCode), "");
  EXPECT_EQ(Text(sent.Authenticate2Password), "");
  EXPECT_EQ(sent.Authenticate2Type, 0);
  // The request id given to ReqUserLogin is carried in the package.
  EXPECT_EQ(request.requestId, 31u);

  EXPECT_EQ(m_Spi.log.Matching("login "), std::vector<std::string>{"login md1 0 #31 last"});
  EXPECT_EQ(Text(m_Spi.login.TradingSystemName), Repeat('n', 40));
  EXPECT_EQ(m_Spi.login.TradingSystemName[40], '\0');
  EXPECT_EQ(Text(m_Spi.login.TradingDay), "20261214");
  EXPECT_EQ(Text(m_Spi.login.LoginTime), "09:15:00");
  EXPECT_EQ(Text(m_Spi.login.BrokerID), "b1");
  EXPECT_EQ(Text(m_Spi.info.ErrorMsg), message80);
  // The trading day returned by GetTradingDay is the one taken from the login answer.
  EXPECT_STREQ(m_pApi->GetTradingDay(), "20261214");
}

TEST_F(MorixMdApiTest, SubscriptionsAndDepthMarketDataAsSnapshotsAndMergedDeltas) {
  CFTDZenqSpecificInstrumentField longId;
  SetText(longId.InstrumentID, kId35.c_str());
  CFTDZenqDepthMarketDataField snapshot;
  SetText(snapshot.TradingDay, "20261214");
  SetText(snapshot.ActionDay, "20261215");
  SetText(snapshot.UpdateTime, "10:00:01");
  SetText(snapshot.InstrumentID, kId35.c_str());
  SetText(snapshot.ExchangeID, "EXCHANGE10");  // 10 characters, the alternate holds 8
  snapshot.LastPrice = 4321.5;
  snapshot.Volume = 254;
  snapshot.BidPrice1 = 1.5;
  snapshot.BidPrice3 = 3.5;
  snapshot.BidVolume3 = 33;
  snapshot.AskPrice2 = 2.25;
  snapshot.AskVolume2 = 22;
  snapshot.AskVolume5 = 55;
  snapshot.AvgPrice = 99.75;
  snapshot.UpdateMillisec = 500;
  // A delta of one in the lowest byte of Volume, everything else unchanged.
  CFTDZenqDepthMarketDataField delta;
  // The whole record is zeroed, so the only change the delta carries is the 1 in Volume.
  memset(static_cast<void*>(&delta), 0, sizeof delta);
  SetText(delta.InstrumentID, kId35.c_str());
  delta.Volume = 1;
  TTestPackage snapshotPackage(kTidRtnDepthMarketData, 0);
  snapshotPackage.echoRequestId = false;
  snapshotPackage.requestId = 3;  // the topic
  snapshotPackage.Add(snapshot);
  TTestPackage deltaPackage(kTidDeltaMarketData, 0);
  deltaPackage.echoRequestId = false;
  deltaPackage.requestId = 3;
  // One package carries the delta twice, giving two merged records. Volume goes 254, 255, then 0
  // rather than 256: the lowest byte wraps and nothing carries into the next byte.
  deltaPackage.Add(delta).Add(delta);
  // Answered once, for the package with the instruments (the dissemination package that
  // follows it has the same TID).
  m_Front.AnswerWith(kTidReqSubMarketData, [=](const TReceivedPackage& request) {
    // Returning no packages means this request gets no answer.
    if (request.CountField(CFTDZenqSpecificInstrumentField::m_Describe.m_FieldID) == 0) {
      return std::vector<TTestPackage>{};
    }
    // The scripted replies are a subscription answer with the 35-character id, then one with no
    // instrument record, then the snapshot and the delta package.
    return std::vector<TTestPackage>{TTestPackage(kTidRspSubMarketData, 1).Add(longId).Add(RspInfo(0)),
                                     TTestPackage(kTidRspSubMarketData, 1).Add(RspInfo(0)), snapshotPackage,
                                     deltaPackage};
  });
  Connect();

  char id[] = "cu2501";
  // There are two entries, the second of them null. The two subscription lines expected below are
  // those of the two scripted answers.
  char* ids[] = {id, nullptr};
  ASSERT_EQ(m_pApi->SubMarketData(ids, 2), 0);
  ASSERT_TRUE(m_Spi.log.WaitFor("depth ", 3));
  EXPECT_EQ(m_Spi.log.Matching("sub "),
            (std::vector<std::string>{"sub " + kId30 + " 0 #0 last", "sub (null) 0 #0 last"}));
  EXPECT_EQ(m_Spi.log.Matching("depth "), (std::vector<std::string>{"depth " + kId30 + " 254",
                                                                     "depth " + kId30 + " 255",
                                                                     "depth " + kId30 + " 0"}));
  ASSERT_EQ(m_Spi.depths.size(), 3u);
  for (const CMorixFtdcDepthMarketDataField& depth : m_Spi.depths) {
    EXPECT_EQ(Text(depth.InstrumentID), kId30);
    // ExchangeInstrumentID holds the same cut id as InstrumentID.
    EXPECT_EQ(Text(depth.ExchangeInstrumentID), kId30);
    // The 10-character "EXCHANGE10" is cut to the 8 characters the alternate record holds.
    EXPECT_EQ(Text(depth.ExchangeID), "EXCHANGE");
    EXPECT_EQ(Text(depth.TradingDay), "20261214");
    EXPECT_EQ(Text(depth.ActionDay), "20261215");
    EXPECT_EQ(Text(depth.UpdateTime), "10:00:01");
    EXPECT_EQ(depth.LastPrice, 4321.5);
    // Book levels are copied by name: BidPrice3 and AskVolume5 land on the members of the same
    // name, not on neighbouring levels.
    EXPECT_EQ(depth.BidPrice1, 1.5);
    EXPECT_EQ(depth.AskPrice2, 2.25);
    EXPECT_EQ(depth.AskVolume2, 22);
    EXPECT_EQ(depth.BidPrice3, 3.5);
    EXPECT_EQ(depth.BidVolume3, 33);
    EXPECT_EQ(depth.AskVolume5, 55);
    EXPECT_EQ(depth.AvgPrice, 99.75);
    EXPECT_EQ(depth.UpdateMillisec, 500);
  }

  // The answer carries ErrorID 5 and the 35-character id, so the unsubscription line checks both
  // the error number and the cut.
  m_Front.Answer(kTidReqUnSubMarketData, {TTestPackage(kTidRspUnSubMarketData, 1).Add(longId).Add(RspInfo(5))});
  ASSERT_EQ(m_pApi->UnSubMarketData(ids, 1), 0);
  ASSERT_TRUE(m_Spi.log.WaitFor("unsub "));
  EXPECT_EQ(m_Spi.log.Matching("unsub "), std::vector<std::string>{"unsub " + kId30 + " 5 #0 last"});
}

TEST_F(MorixMdApiTest, CallsWithAnIdLongerThanTheRecordsHoldAreRefusedWholeAndTheLongestGoesWhole) {
  const uint16_t kMarketTopic = 100;
  CTestExchange exchange(&m_Front, kMarketTopic);
  Connect();
  CMorixFtdcReqUserLoginField login{};
  SetText(login.BrokerID, "b1");
  SetText(login.UserID, "md1");
  SetText(login.Password, "secret");
  ASSERT_EQ(m_pApi->ReqUserLogin(&login, 1), 0);
  ASSERT_TRUE(m_Spi.log.WaitFor("login "));
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUserLogin));  // recorded after its answer
  m_Front.ClearRequests();

  std::vector<wuxtest::TLongIdCase> cases = wuxtest::LongIdCases(kId31);
  // The 40-character id fits the engine's records but not the alternate's, so it must be refused
  // like kId31.
  cases.push_back({"40 characters, what the engine's records hold", {kId40}});
  ASSERT_NO_FATAL_FAILURE(
      wuxtest::CallLongIdsThenTheLongest<CMorixFtdcUserLogoutField>(m_pApi, m_Spi, exchange, cases, kId30));
  ASSERT_EQ(m_Spi.depths.size(), 2u);  // the snapshot and the merged delta
  for (const CMorixFtdcDepthMarketDataField& depth : m_Spi.depths) EXPECT_EQ(Text(depth.InstrumentID), kId30);

  // Nothing of the refused calls reached the front. It records a request after answering it.
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUserLogout));
  wuxtest::ExpectOnlySubscriptionAndUnsubscriptionOf(m_Front.Requests(), kId30);
}

TEST_F(MorixMdApiTest, LogoutAndErrorResponsesWithAndWithoutResponseInformation) {
  CFTDZenqRspUserLogoutField logout;
  // Eleven and sixteen characters fill BrokerID and UserID exactly, leaving no terminator.
  SetText(logout.BrokerID, Repeat('B', 11).c_str());  // full width
  SetText(logout.UserID, Repeat('U', 16).c_str());
  // The error packages are one with info 9 and one with no record at all, which logs "(no info)".
  m_Front.Answer(kTidReqUserLogout, {TTestPackage(kTidRspUserLogout, 0).Add(logout).Add(RspInfo(0)),
                                     TTestPackage(kTidRspError, 0).Add(RspInfo(9)), TTestPackage(kTidRspError, 0)});
  Connect();
  CMorixFtdcUserLogoutField bye;
  SetText(bye.BrokerID, Repeat('b', 11).c_str());
  SetText(bye.UserID, Repeat('u', 16).c_str());
  ASSERT_EQ(m_pApi->ReqUserLogout(&bye, 12), 0);
  // Two error lines are waited for; the second is the last scripted reply.
  ASSERT_TRUE(m_Spi.log.WaitFor("error", 2));
  EXPECT_EQ(m_Spi.log.Matching("logout "),
            std::vector<std::string>{"logout " + Repeat('B', 11) + "/" + Repeat('U', 16) + " 0 #12 last"});
  EXPECT_EQ(m_Spi.log.Matching("error"), (std::vector<std::string>{"error 9 #12 last", "error (no info) #12 last"}));
  TReceivedPackage request;
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUserLogout, &request));
  CFTDZenqReqUserLogoutField sent;
  ASSERT_TRUE(request.Get(&sent));
  // Reading sizeof bytes checks the full width of each field without relying on a terminator.
  EXPECT_EQ(std::string(sent.BrokerID, sizeof sent.BrokerID), Repeat('b', 11));
  EXPECT_EQ(std::string(sent.UserID, sizeof sent.UserID), Repeat('u', 16));

  // The disconnection and the reconnection that follows both reach the application.
  m_Front.Disconnect();
  ASSERT_TRUE(m_Spi.log.WaitFor("connected", 2));
  EXPECT_EQ(m_Spi.log.Count("disconnected "), 1u);
}

// Calls engine callbacks on the object's inner callback part as the engine does: the nine
// that reach the application, and some that reach no slot.
void CallEngineCallbacks(CZenqFtdcUserSpi* inner) {
  CFTDZenqRspInfoField info = RspInfo(42);
  CFTDZenqRspUserLoginField login;
  SetText(login.UserID, "u7");
  CFTDZenqSpecificInstrumentField instrument;
  SetText(instrument.InstrumentID, "ag2512");
  CFTDZenqDepthMarketDataField depth;
  SetText(depth.InstrumentID, "ag2512");
  depth.Volume = 8;
  CFTDZenqRspMarketTopicField topic;
  inner->OnFrontConnected();
  inner->OnFrontDisconnected(4097);
  inner->OnHeartBeatWarning(30);
  inner->OnPackageStart(3, 4);
  inner->OnPackageEnd(3, 4);
  inner->OnRspGetMarketTopic(&topic, &info, 1, true);
  inner->OnRspError(&info, 2, false);
  inner->OnRspUserLogin(&login, nullptr, 3, true);
  inner->OnRspUserLogout(nullptr, &info, 4, true);
  inner->OnRtnDepthMarketData(&depth);
  inner->OnRspSubMarketData(&instrument, &info, 5, false);
  // With both records null, the line is "unsub (null) (no info) #6 last".
  inner->OnRspUnSubMarketData(nullptr, nullptr, 6, true);
  inner->OnQryFrontConnected();
  inner->OnRspQryInstrument(nullptr, &info, 7, true);
}

// Nothing is logged before RegisterSpi; after it there are exactly nine lines, in call order.
TEST_F(MorixMdApiTest, NineEngineCallbacksReachTheApplicationAndNoOther) {
  CZenqFtdcUserSpi* inner = m_pApi;
  CallEngineCallbacks(inner);  // no callback object yet: all dropped
  m_pApi->RegisterSpi(&m_Spi);
  CallEngineCallbacks(inner);
  const std::vector<std::string> expected = {"connected",
                                             "disconnected 4097",
                                             "warning 30",
                                             "error 42 #2",
                                             "login u7 (no info) #3 last",
                                             "logout (null) 42 #4 last",
                                             "depth ag2512 8",
                                             "sub ag2512 42 #5",
                                             "unsub (null) (no info) #6 last"};
  EXPECT_EQ(m_Spi.log.Lines(), expected);
}

// Init is never called, so the front must see no connection; the reserved calls must also log
// nothing.
TEST_F(MorixMdApiTest, ReservedOperationsDoNothing) {
  m_pApi->RegisterSpi(&m_Spi);
  m_pApi->ReservedCallA();
  EXPECT_EQ(m_pApi->ReservedCallB(), 0);
  EXPECT_EQ(m_pApi->ReservedCallC(), 0);
  EXPECT_TRUE(m_Spi.log.Lines().empty());
  EXPECT_EQ(m_Front.ConnectionCount(), 0);
}

TEST_F(MorixMdApiTest, RequestsWithoutTheirRecordAreRefusedAndSendNothing) {
  Connect();
  // A request with a null record is refused with -1.
  EXPECT_EQ(m_pApi->ReqUserLogin(nullptr, 1), -1);
  EXPECT_EQ(m_pApi->ReqUserLogout(nullptr, 2), -1);
  // A logout with its record goes out behind them: nothing came before it.
  CMorixFtdcUserLogoutField bye{};
  ASSERT_EQ(m_pApi->ReqUserLogout(&bye, 3), 0);
  ASSERT_TRUE(m_Front.WaitForTid(kTidReqUserLogout));
  std::vector<TReceivedPackage> received = m_Front.Requests();
  // Only the logout with request 3 arrives, so the refused calls sent nothing.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].requestId, 3u);
}

// All four combinations of the two flags are run against one front with one scripted login answer.
// A request id of ++n gives each run its own number in the expected line.
TEST(MorixMdApiFactory, TheTwoFlagsChangeNothing) {
  tavir_wux::CWuxRegister::Init();
  CTestFront front;
  CFTDZenqRspUserLoginField answer;
  SetText(answer.TradingDay, "20261214");
  front.Answer(kTidReqUserLogin, {TTestPackage(kTidRspUserLogin, 0).Add(answer).Add(RspInfo(0))});
  int n = 0;
  for (bool udp : {false, true}) {
    for (bool multicast : {false, true}) {
      SCOPED_TRACE(std::to_string(udp) + std::to_string(multicast));
      wuxtest::TempDir dir;
      RecordingMorixSpi spi;
      CMorixFtdcMdApi* api = CMorixFtdcMdApi::CreateFtdcMdApi((dir.Path() + "/").c_str(), udp, multicast);
      api->RegisterSpi(&spi);
      api->RegisterFront(front.Location().c_str());
      api->Init();
      EXPECT_TRUE(spi.log.WaitFor("connected"));
      CMorixFtdcReqUserLoginField login{};
      SetText(login.BrokerID, "b1");
      SetText(login.UserID, "md1");
      SetText(login.Password, "secret");
      EXPECT_EQ(api->ReqUserLogin(&login, ++n), 0);
      EXPECT_TRUE(spi.log.WaitFor("login "));
      // There are two spaces after "login" because the scripted answer sets only TradingDay,
      // leaving UserID empty.
      EXPECT_EQ(spi.log.Matching("login "), std::vector<std::string>{"login  0 #" + std::to_string(n) + " last"});
      // Each object is released inside the loop, before the next one is made on the same front.
      api->Release();
    }
  }
}

}  // namespace
