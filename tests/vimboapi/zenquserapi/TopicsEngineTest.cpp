// Logins, topic subscriptions, resume and sequence files and instrument subscriptions of
// a whole engine against the loopback test front.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "datastruct/DateUtil.h"
#include "startup/DSUserApiAdapter.h"
#include "support/CallbackLog.h"
#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"
#include "vimboapi/zenquserapi/PasswordConvert.h"
#include "vimboapi/zenquserapi/TopicsFiles.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace {

using namespace enginetest;
using topicstest::ReadAll;
using topicstest::WriteAll;

const uint32_t kTidUserLogin = 0x5001;
const uint32_t kTidRspUserLogin = 0x5002;
const uint32_t kTidQueryUserLogin = 0x503f;
const uint32_t kTidRspQueryUserLogin = 0x5040;
// A request of no catalogue meaning, answered as a test scripts it, and its answer.
const uint32_t kTidQuery = 0x7001;
const uint32_t kTidRspQuery = 0x7002;
const uint32_t kTidSubMarketData = 0x5072;
const uint32_t kTidUnSubMarketData = 0x5074;
const uint16_t kFieldSymbol = 0x3700;
const uint16_t kFieldLogin = 0x3025;
const uint16_t kFieldInstrument = 0x3052;

std::string Bytes(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    i += 2;
  }
  return out;
}

// Records connections, login answers and heartbeat warnings, in order.
class LoginSpi final : public CZenqFtdcUserSpi {
 public:
  // The hook runs inside the callback on the reactor thread, before it is recorded; set
  // before Init.
  void OnFrontConnected() override {
    if (onConnected) onConnected();
    Record("connected");
  }
  void OnRspUserLogin(CFTDZenqRspUserLoginField* login, CFTDZenqRspInfoField* info, int, bool) override {
    std::string text = "login";
    text += login != nullptr ? " day=" + std::string(login->TradingDay) : " no-record";
    text += info != nullptr ? " error=" + std::to_string(info->ErrorID) : " no-info";
    Record(text);
  }
  void OnHeartBeatWarning(int lapse) override { Record("warning " + std::to_string(lapse)); }
  void OnPackageStart(int topic, int) override { Record("start " + std::to_string(topic)); }
  void OnPackageEnd(int topic, int) override { Record("end " + std::to_string(topic)); }
  void OnFrontDisconnected(int reason) override { Record("disconnected " + std::to_string(reason)); }
  void OnRtnOrder(CFTDZenqOrderField* order) override { Record("return " + std::string(order->OrderLocalID)); }
  void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* data) override {
    Record("depth " + std::string(data->InstrumentID) + " " + std::to_string(data->Volume));
  }

  bool WaitForEvents(size_t count, int timeoutMs = 5000) { return m_Log.WaitFor("", count, timeoutMs); }
  std::vector<std::string> Events() { return m_Log.Lines(); }
  // The events that start with prefix, and a wait for the count-th of them.
  std::vector<std::string> Events(const std::string& prefix) { return m_Log.Matching(prefix); }
  bool WaitFor(const std::string& prefix, size_t count = 1) { return m_Log.WaitFor(prefix, count); }

  std::function<void()> onConnected;

 private:
  void Record(const std::string& event) { m_Log.Add(event); }
  wuxtest::CallbackLog m_Log;
};

class TopicsEngine : public ::testing::Test {
 protected:
  void SetUp() override { Make(); }
  void TearDown() override { Drop(); }
  void Make() {
    engine_ = MakeEngine(dir_.Path() + "/", "TraderApi");
    engine_->SetReconnectDelay(20);
    spi_.reset(new LoginSpi);
    engine_->RegisterSpi(spi_.get());
    engine_->RegisterFront(front_.Location().c_str());
  }
  void Drop() {
    if (engine_ != nullptr) engine_->Release();
    engine_ = nullptr;
  }
  void Connect(int connections = 1) {
    engine_->Init();
    ASSERT_TRUE(front_.WaitForLive(1));
    ASSERT_TRUE(front_.WaitForConnections(connections));
    ASSERT_TRUE(spi_->WaitForEvents(1));
  }
  static CFTDZenqReqUserLoginField LoginRecord() {
    CFTDZenqReqUserLoginField login;
    std::strcpy(login.TradingDay, "19990101");
    std::strcpy(login.UserID, "u1");
    std::strcpy(login.BrokerID, "b1");
    // A short password over the tail of an older, longer one.
    std::strcpy(login.Password, "older-and-longer-password");
    std::strcpy(login.Password, "pw12");
    // Longer than the engine's own text, so that what it leaves behind would show.
    std::strcpy(login.MacAddress, "AA:BB:CC:DD:EE:FF:99");
    std::strcpy(login.IPAddress, "10.9.8.7");
    login.DataCenterID = 42;
    return login;
  }
  // A package's dissemination entries (topic, count asked), in order.
  static std::vector<std::pair<int, int>> Disseminations(const TReceivedPackage& p) {
    std::vector<std::pair<int, int>> entries;
    CFTDZenqDisseminationField entry;
    for (int i = 0; p.Get(&entry, i); ++i) entries.push_back({entry.SequenceSeries, entry.SequenceNo});
    return entries;
  }
  // Logs in and gives the login package's dissemination entries; none when the login is
  // refused or does not reach the front within timeoutMs. day: the trading day it carried.
  std::vector<std::pair<int, int>> LoginDisseminations(int timeoutMs = 5000, std::string* day = nullptr) {
    CFTDZenqReqUserLoginField login = LoginRecord();
    TReceivedPackage p;
    EXPECT_EQ(0, engine_->ReqUserLogin(&login, 1));
    EXPECT_TRUE(front_.WaitForTid(kTidUserLogin, &p, timeoutMs));
    if (day != nullptr && p.Get(&login)) *day = login.TradingDay;
    return Disseminations(p);
  }
  // Subscribes an instrument after a login and gives the dissemination entries of the
  // subscription's last package, the third package the front received; none on a failure.
  std::vector<std::pair<int, int>> SubscriptionDisseminations() {
    InstrumentIds ids("i", 1);
    EXPECT_EQ(0, engine_->SubMarketData(ids.Data(), 1));
    EXPECT_TRUE(front_.WaitForRequests(3));
    const std::vector<TReceivedPackage> sent = front_.Requests();
    if (sent.size() != 3 || sent[2].tid != kTidSubMarketData || sent[2].chain != 'L') {
      ADD_FAILURE() << "no subscription's last package after the login";
      return {};
    }
    return Disseminations(sent[2]);
  }
  // A login answer of tid for day and data centre, with the response information of
  // errorId (0: a success).
  static TTestPackage LoginAnswer(const char* day, int dataCenter, int errorId = 0,
                                  uint32_t tid = kTidRspUserLogin) {
    CFTDZenqRspUserLoginField rsp;
    std::strcpy(rsp.TradingDay, day);
    rsp.DataCenterID = dataCenter;
    CFTDZenqRspInfoField info;
    info.ErrorID = errorId;
    return TTestPackage(tid, 0).Add(rsp).Add(info);
  }
  // Answers logins with a successful (or failing) response for day and data centre.
  void AnswerLogin(const char* day, int dataCenter, int errorId = 0) {
    front_.Answer(kTidUserLogin, {LoginAnswer(day, dataCenter, errorId)});
  }
  // Replaces the engine with one of kind that reports to spi, and waits until it is the
  // front's connection-th connection and has said so.
  void MakeConnected(const char* kind, RecordingSpi* spi, int connection) {
    Drop();
    engine_ = MakeEngine(dir_.Path() + "/", kind);
    engine_->RegisterSpi(spi);
    engine_->RegisterFront(front_.Location().c_str());
    engine_->Init();
    ASSERT_TRUE(front_.WaitForConnections(connection));
    ASSERT_TRUE(spi->WaitForEvents(1));
  }
  // The subscriber's count once it reaches count, else after about 5 s.
  static int CountOnceItReaches(CFtdcUserSubscriber* subscriber, int count) {
    for (int i = 0; i < 1000 && subscriber->GetReceivedCount() < count; ++i) poll(nullptr, 0, 5);
    return subscriber->GetReceivedCount();
  }

  // Pushes order returns of the given local ids onto the front's topic of series.
  void PushReturns(std::initializer_list<const char*> localIds, uint16_t series = 2) {
    for (const char* localId : localIds) {
      CFTDZenqOrderField order;
      std::strcpy(order.OrderLocalID, localId);
      front_.PushTopic(TTestPackage(0x5033, series).Add(order));
    }
  }
  // Subscribes the private topic with type 1 over a front whose topic starts at 1001 and
  // holds returns 1 to 3, logs in (answered with 20261215) and waits for the returns.
  void LogInAndReceiveReturnsFrom1001() {
    engine_->SubscribePrivateTopic(1);
    front_.CreateTopic(2, 1001, TTopicStart::kAfterCountFromFirst);
    PushReturns({"1", "2", "3"});
    AnswerLogin("20261215", 1);
    Connect();
    CFTDZenqReqUserLoginField login = LoginRecord();
    ASSERT_EQ(0, engine_->ReqUserLogin(&login, 1));
    ASSERT_TRUE(spi_->WaitFor("return 3"));
  }
  // The text of the flow directory's file once it reads expected, else after about 5 s:
  // a topic's callback comes before its package is counted into the file.
  std::string FileOnceItReads(const char* name, const std::string& expected) {
    for (int i = 0; i < 1000 && ReadAll(dir_.File(name)) != expected; ++i) poll(nullptr, 0, 5);
    return ReadAll(dir_.File(name));
  }

  wuxtest::TempDir dir_;
  CTestFront front_;
  std::unique_ptr<LoginSpi> spi_;
  // For the tests that set it as the flow-control clock; outlives the engine.
  CManualClockSource clock_{1700000000u};
  CFtdcUserApiImplBase* engine_ = nullptr;
};

TEST_F(TopicsEngine, LoginPackageBytes) {
  engine_->SubscribePrivateTopic(2);  // quick
  engine_->SubscribePublicTopic(0);   // restart
  Connect();
  CFTDZenqReqUserLoginField login = LoginRecord();
  CFTDZenqReqUserLoginField untouched = login;
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 7));
  EXPECT_EQ(0, std::memcmp(&login, &untouched, sizeof(login)));  // the caller's record stays

  TReceivedPackage p;
  ASSERT_TRUE(front_.WaitForTid(kTidUserLogin, &p));
  EXPECT_EQ(p.requestId, 7u);
  EXPECT_EQ(p.chain, 'L');
  // Dissemination of topics 1, 2 (quick: -1), 3 (restart: 0) and 4, then the empty
  // symbol, then the login record.
  std::string head = Bytes(
      "30 33 00 08  00 00 00 01  00 00 00 00"
      "30 33 00 08  00 00 00 02  ff ff ff ff"
      "30 33 00 08  00 00 00 03  00 00 00 00"
      "30 33 00 08  00 00 00 04  00 00 00 00"
      "37 00 00 33") +
                     std::string(51, '\0') + Bytes("30 25");
  std::string content = p.raw.substr(FTDC_HEADER_LENGTH);
  ASSERT_GE(content.size(), head.size());
  EXPECT_EQ(testing::PrintToString(content.substr(0, head.size())), testing::PrintToString(head));
  ASSERT_EQ(p.fields.size(), 6u);
  EXPECT_EQ(p.fields[4].id, kFieldSymbol);
  EXPECT_EQ(p.fields[5].id, kFieldLogin);

  CFTDZenqReqUserLoginField sent;
  ASSERT_TRUE(p.Get(&sent));
  // Subscribed: the resume record's (fresh: empty, 0) day and data centre replace the
  // application's.
  EXPECT_STREQ(sent.TradingDay, "");
  EXPECT_EQ(sent.DataCenterID, 0);
  EXPECT_STREQ(sent.InterfaceProductInfo, "Win Vimbo_Allsegment_V1.12.r1");
  EXPECT_STREQ(sent.ProtocolInfo, "FTDC 10");
  EXPECT_STREQ(sent.IPAddress, "");
  // The physical address of the interface that owns the local address: loopback's.
  EXPECT_STREQ(sent.MacAddress, "00:00:00:00:00:00");
  std::string converted, error;
  ASSERT_TRUE(ConvertPassword("u1", "pw12", 1, converted, error));
  EXPECT_EQ(std::string(sent.Password), converted + "<!C>");
  // Nothing of the older password or the older addresses goes out behind the texts.
  const CFieldDescribe& d = CFTDZenqReqUserLoginField::m_Describe;
  const std::string& body = p.fields[5].body;
  for (int i = 0; i < d.m_nMemberCount; ++i) {
    const TFieldMember& m = d.m_Members[i];
    std::string name = m.m_szName;
    if (name != "Password" && name != "IPAddress" && name != "MacAddress") continue;
    std::string member = body.substr(m.m_nStreamOffset, m.m_nSize);
    size_t end = member.find('\0');
    ASSERT_NE(end, std::string::npos) << name;
    EXPECT_EQ(member.substr(end), std::string(member.size() - end, '\0')) << name;
  }
}

TEST_F(TopicsEngine, UnsubscribedLoginKeepsTheApplicationsDayAndFailedConversionSendsNothing) {
  Connect();
  CFTDZenqReqUserLoginField login = LoginRecord();
  std::strcpy(login.Password, "");
  EXPECT_EQ(-1, engine_->ReqUserLogin(&login, 1));
  login = LoginRecord();
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 2));
  TReceivedPackage p;
  ASSERT_TRUE(front_.WaitForTid(kTidUserLogin, &p));
  EXPECT_EQ(p.requestId, 2u);
  CFTDZenqReqUserLoginField sent;
  ASSERT_TRUE(p.Get(&sent));
  EXPECT_STREQ(sent.TradingDay, "19990101");
  EXPECT_EQ(sent.DataCenterID, 42);
  EXPECT_EQ(p.CountField(0x3033), 2);  // topics 1 and 4 only
}

TEST_F(TopicsEngine, LoginsWithoutTheirRecordAreRefusedAndSendNothing) {
  Connect();
  EXPECT_EQ(-1, engine_->ReqUserLogin(nullptr, 1));
  EXPECT_EQ(-1, engine_->ReqQueryUserLogin(nullptr, 2));
  EXPECT_EQ(-1, engine_->ReqProxyUserLogin(nullptr, 3));
  CFTDZenqReqUserLoginField login = LoginRecord();
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 4));
  TReceivedPackage p;
  ASSERT_TRUE(front_.WaitForTid(kTidUserLogin, &p));
  EXPECT_EQ(p.requestId, 4u) << "the refused logins left nothing on the wire";
}

TEST_F(TopicsEngine, ResumeAndSequenceFilesAcrossARestartAndADayChange) {
  engine_->SubscribePrivateTopic(1);
  AnswerLogin("20261214", 3);
  front_.CreateTopic(2);
  Connect();
  CFTDZenqReqUserLoginField login = LoginRecord();
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 1));
  ASSERT_TRUE(spi_->WaitForEvents(2));
  EXPECT_EQ(spi_->Events()[1], "login day=20261214 error=0");
  EXPECT_EQ(ReadAll(dir_.File("TraderApiresume.con")), "1,20261214,3\n");
  EXPECT_STREQ(engine_->GetTradingDay(), "20261214");
  int phase = DateToDays("20261214");
  char line[32];
  std::snprintf(line, sizeof(line), "%5d,%10d\n", phase, 0);
  EXPECT_EQ(ReadAll(dir_.File("Private.con")), line);

  // Three private packages are counted into the file.
  CFTDZenqDisseminationField any;
  for (int i = 0; i < 3; ++i) front_.PushTopic(TTestPackage(0x6001, 2).Add(any));
  for (int i = 0; i < 1000 && ReadAll(dir_.File("Private.con")).find(",         3") == std::string::npos; ++i) {
    poll(nullptr, 0, 5);
  }
  std::snprintf(line, sizeof(line), "%5d,%10d\n", phase, 3);
  EXPECT_EQ(ReadAll(dir_.File("Private.con")), line);

  // A restart within the day resumes from 3 and asks for it.
  Drop();
  front_.ClearRequests();
  Make();
  engine_->SubscribePrivateTopic(1);
  EXPECT_STREQ(engine_->GetTradingDay(), "20261214");
  Connect(2);
  login = LoginRecord();
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 2));
  TReceivedPackage p;
  ASSERT_TRUE(front_.WaitForTid(kTidUserLogin, &p));
  CFTDZenqReqUserLoginField sent;
  ASSERT_TRUE(p.Get(&sent));
  EXPECT_STREQ(sent.TradingDay, "20261214");
  EXPECT_EQ(sent.DataCenterID, 3);
  CFTDZenqDisseminationField entry;
  ASSERT_TRUE(p.Get(&entry, 1));
  EXPECT_EQ(entry.SequenceSeries, 2);
  EXPECT_EQ(entry.SequenceNo, 3);

  // The next day's login still asked for 3; its answer starts the count over.
  ASSERT_TRUE(spi_->WaitForEvents(2));
  front_.ClearScript();
  AnswerLogin("20261215", 3);
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 3));
  ASSERT_TRUE(spi_->WaitForEvents(3));
  EXPECT_EQ(ReadAll(dir_.File("TraderApiresume.con")), "1,20261215,3\n");
  std::snprintf(line, sizeof(line), "%5d,%10d\n", DateToDays("20261215"), 0);
  EXPECT_EQ(ReadAll(dir_.File("Private.con")), line);
}

// What a type-1 login asks for a topic, by the day of its count file and of the resume
// record: the stored count where the two agree, else 0, for a named topic and one
// subscribed by number alike. A record without a day leaves the login the latest day of
// the type-1 count files: the front judges their counts by it. A count file of phase 0 is
// of no day and asks 0, as the login answer restarts it at 0; but a record whose day is no
// date tells of a front whose answers move no flow, and its count is asked as stored.
TEST_F(TopicsEngine, TypeOneLoginAsksZeroForACountOfAnotherDayThanTheResumeRecord) {
  const int today = DateToDays("20261215");
  const struct {
    const char* name;
    const char* resume;  // null: no record
    int privatePhase, topicPhase;
    const char* day;  // the login's trading day
    int privateAsked, topicAsked;
  } cases[] = {
      {"same day", "1,20261215,1\n", today, today, "20261215", 500, 500},
      {"the day before", "1,20261215,1\n", today - 1, today - 1, "20261215", 0, 0},
      {"the day after", "1,20261215,1\n", today + 1, today + 1, "20261215", 0, 0},
      {"30 days earlier", "1,20261215,1\n", today - 30, today, "20261215", 0, 500},
      {"no record", nullptr, today - 1, today - 1, "20261214", 500, 500},
      {"a fresh record", "1,,0\n", today - 1, today - 1, "20261214", 500, 500},
      {"no record, two days", nullptr, today - 30, today - 1, "20261214", 0, 500},
      {"no record, the later day first", nullptr, today + 1, today - 1, "20261216", 500, 0},
      {"no record, one flow never moved", nullptr, 0, today - 1, "20261214", 0, 500},
      {"no record, no flow moved", nullptr, 0, 0, "", 0, 0},
      {"a day that is no date", "1,2026AB15,1\n", today - 1, today - 1, "2026AB15", 500, 500},
      {"a day that is no date, phase 0", "1,2026AB15,1\n", 0, today, "2026AB15", 500, 500},
  };
  int connections = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Drop();
    std::remove(dir_.File("TraderApiresume.con").c_str());
    if (c.resume != nullptr) WriteAll(dir_.File("TraderApiresume.con"), c.resume);
    WriteAll(dir_.File("Private.con"), topicstest::CountFileText(c.privatePhase, 500));
    WriteAll(dir_.File("0000000a.con"), topicstest::CountFileText(c.topicPhase, 500));
    front_.ClearRequests();
    Make();
    engine_->SubscribePrivateTopic(1);
    engine_->SubscribeTopic(10, 1);
    Connect(++connections);
    std::string day = "<none>";
    EXPECT_EQ(LoginDisseminations(5000, &day),
              (std::vector<std::pair<int, int>>{{1, 0}, {2, c.privateAsked}, {4, 0}, {10, c.topicAsked}}));
    EXPECT_EQ(day, c.day);
  }
}

// A type-1 topic subscribed by number after the login, whose count file is of another day
// than the login's: the market-data subscription asks 0 for it too.
TEST_F(TopicsEngine, SubscriptionAfterTheLoginAsksZeroForACountOfAnotherDay) {
  const int today = DateToDays("20261215");
  const struct {
    const char* name;
    int phase;
    int asked;
  } cases[] = {{"same day", today, 500}, {"the day before", today - 1, 0}, {"the day after", today + 1, 0}};
  int connections = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Drop();
    WriteAll(dir_.File("0000000a.con"), topicstest::CountFileText(c.phase, 500));
    front_.ClearRequests();
    front_.ClearScript();
    AnswerLogin("20261215", 1);
    Make();
    engine_->SubscribePrivateTopic(2);
    Connect(++connections);
    size_t events = spi_->Events().size();
    CFTDZenqReqUserLoginField login = LoginRecord();
    ASSERT_EQ(0, engine_->ReqUserLogin(&login, 1));
    ASSERT_TRUE(spi_->WaitForEvents(events + 1));
    ASSERT_EQ(spi_->Events().back(), "login day=20261215 error=0");

    engine_->SubscribeTopic(10, 1);
    EXPECT_EQ(SubscriptionDisseminations(),
              (std::vector<std::pair<int, int>>{{1, 0}, {2, -1}, {4, 0}, {10, c.asked}}));
  }
}

// A market-data subscription sent before the login is answered asks what the login asked:
// without a dated record both judge the counts by the day of the latest type-1 count file.
TEST_F(TopicsEngine, SubscriptionBeforeTheLoginsAnswerJudgesCountsByTheLoginsDay) {
  const int today = DateToDays("20261215");
  WriteAll(dir_.File("Private.con"), topicstest::CountFileText(today, 500));
  WriteAll(dir_.File("0000000a.con"), topicstest::CountFileText(today - 1, 500));
  Drop();
  Make();
  engine_->SubscribePrivateTopic(1);
  engine_->SubscribeTopic(10, 1);
  Connect();
  std::string day;
  const std::vector<std::pair<int, int>> asked{{1, 0}, {2, 500}, {4, 0}, {10, 0}};
  EXPECT_EQ(LoginDisseminations(5000, &day), asked);
  EXPECT_EQ(day, "20261215");
  // The front never answers the login.
  EXPECT_EQ(SubscriptionDisseminations(), asked);
}

// A topic subscribed by number between the login and its answer, then a market-data
// subscription, which the front gets after the login: the front judges its counts by the
// day the login carried, and the login's answer then moves every flow of another day to
// that day at 0. So the subscription judges them by that day too (any dated count file,
// when the login carried none, asks 0), and the front's topic comes once, without a gap.
// Judged by the day of the count files subscribed meanwhile, it asked a count of another
// day, and the next package after the answer was a gap that ended the connection.
TEST_F(TopicsEngine, SubscriptionBeforeTheLoginsAnswerJudgesCountsByTheDayTheLoginCarried) {
  const int today = DateToDays("20261215");
  const std::vector<std::string> all{"return 1", "return 2", "return 3", "return 4", "return 5", "return 6"};
  const std::vector<std::string> after500{"return 4", "return 5", "return 6"};
  typedef std::vector<std::pair<int, int>> Asked;
  const struct {
    const char* name;
    const char* resume;  // null: no record
    int topicPhase;      // 0000000a.con's, or -1: none; topic 10 subscribed before Init
    int topicType;
    int lateFilePhase;  // 00000002.con's, count 500; topic 2 subscribed after the login
    const char* loginDay;
    Asked loginAsked, subscriptionAsked;
    std::vector<std::string> returns;
  } cases[] = {
      {"yesterday's file, a login of no day", nullptr, -1, 0, today - 1, "", {{1, 0}, {4, 0}},
       {{1, 0}, {2, 0}, {4, 0}}, all},
      {"tomorrow's file, a login of no day", nullptr, -1, 0, today + 1, "", {{1, 0}, {4, 0}},
       {{1, 0}, {2, 0}, {4, 0}}, all},
      {"yesterday's file, a login of no day for a topic never moved", nullptr, 0, 1, today - 1, "",
       {{1, 0}, {4, 0}, {10, 0}}, {{1, 0}, {2, 0}, {4, 0}, {10, 0}}, all},
      {"tomorrow's file, a login of an earlier topic's day", nullptr, today, 1, today + 1, "20261215",
       {{1, 0}, {4, 0}, {10, 500}}, {{1, 0}, {2, 0}, {4, 0}, {10, 500}}, all},
      {"the login's own day", "1,20261215,1\n", -1, 2, today, "20261215", {{1, 0}, {4, 0}, {10, -1}},
       {{1, 0}, {2, 500}, {4, 0}, {10, -1}}, after500},
  };
  int connections = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Drop();
    std::remove(dir_.File("TraderApiresume.con").c_str());
    std::remove(dir_.File("0000000a.con").c_str());
    if (c.resume != nullptr) WriteAll(dir_.File("TraderApiresume.con"), c.resume);
    if (c.topicPhase >= 0) WriteAll(dir_.File("0000000a.con"), topicstest::CountFileText(c.topicPhase, 500));
    WriteAll(dir_.File("00000002.con"), topicstest::CountFileText(c.lateFilePhase, 500));
    // Today's topic holds numbers both sides of the stored count.
    front_.CreateTopic(2, 498, TTopicStart::kAfterCountFromFirst);
    PushReturns({"1", "2", "3", "4", "5", "6"});
    front_.ClearRequests();
    front_.ClearScript();
    // The login is answered only once the subscription arrived, and before the front
    // follows the topics that the subscription names.
    front_.AnswerWith(kTidSubMarketData, [](const TReceivedPackage& request) {
      std::vector<TTestPackage> answers;
      if (request.chain != 'L') return answers;
      answers.push_back(LoginAnswer("20261215", 1));
      return answers;
    });
    Make();
    if (c.topicPhase != -1 || c.topicType == 2) engine_->SubscribeTopic(10, c.topicType);
    Connect(++connections);

    CFTDZenqReqUserLoginField login = LoginRecord();
    login.TradingDay[0] = '\0';
    ASSERT_EQ(0, engine_->ReqUserLogin(&login, 1));
    TReceivedPackage sent;
    ASSERT_TRUE(front_.WaitForTid(kTidUserLogin, &sent));
    EXPECT_EQ(Disseminations(sent), c.loginAsked);
    ASSERT_TRUE(sent.Get(&login));
    EXPECT_STREQ(login.TradingDay, c.loginDay);

    engine_->SubscribeTopic(2, 1);
    EXPECT_EQ(SubscriptionDisseminations(), c.subscriptionAsked);
    EXPECT_TRUE(spi_->WaitFor("return 6"));
    EXPECT_EQ(spi_->Events("return"), c.returns);
    EXPECT_EQ(spi_->Events("disconnected"), std::vector<std::string>{});
    const std::string counted = topicstest::CountFileText(today, 503);
    EXPECT_EQ(FileOnceItReads("00000002.con", counted), counted);
  }
}

// Topic 4 numbers the query answers of the connection. Subscribed by its number after the
// query login's answer (or by a number that the 16-bit cut makes 4), it keeps counting
// them: the next answer comes without a gap, and the connection holds.
TEST_F(TopicsEngine, QueryTopicSubscribedByNumberAfterTheLoginKeepsItsCount) {
  front_.Answer(kTidQueryUserLogin, {LoginAnswer("20261215", 0, 0, kTidRspQueryUserLogin)});
  front_.Answer(kTidQuery, {TTestPackage(kTidRspQuery, 4)});
  int connections = 0;
  for (unsigned topic : {4u, 65540u}) {
    SCOPED_TRACE(topic);
    RecordingSpi spi;
    ASSERT_NO_FATAL_FAILURE(MakeConnected("QryApi", &spi, ++connections));
    CFTDZenqReqUserLoginField login = LoginRecord();
    ASSERT_EQ(0, engine_->ReqQueryUserLogin(&login, 1));
    ASSERT_EQ(0, RequestPath::Send(engine_, Flow::Query, kTidQuery, 2));
    CFtdcUserSubscriber* answers = engine_->GetSubscriber(4);
    ASSERT_EQ(CountOnceItReaches(answers, 1), 1);

    engine_->SubscribeTopic(topic, 1);
    EXPECT_EQ(answers->GetReceivedCount(), 1);
    ASSERT_EQ(0, RequestPath::Send(engine_, Flow::Query, kTidQuery, 3));
    EXPECT_EQ(CountOnceItReaches(answers, 2), 2);
    Drop();
    EXPECT_EQ(spi.Events(), std::vector<std::string>{"qry-connected"});
  }
}

// Topics 1 and 4 number the answers of the connection's requests (dialog and query). An
// answer that comes before the login's answer (a request sent right before the login)
// is counted, and the login's answer, which moves the other topics into its day, leaves
// that count: the next answer follows it without a gap, and the connection holds. Moved
// with the others, the count restarted at 0 and the next answer was a gap (0xA001), at
// the first login of every run and at each new day.
TEST_F(TopicsEngine, AnswerBeforeTheLoginsAnswerKeepsItsRequestTopicsCount) {
  const struct {
    const char* kind;
    Flow flow;
    uint16_t series;
    uint32_t answerTid;  // the login's answer
    int (CFtdcUserApiImplBase::*login)(CFTDZenqReqUserLoginField*, int);
    const char* resumeRecord;
    const char* connected;
  } rows[] = {
      {"TraderApi", Flow::Dialog, 1, kTidRspUserLogin, &CFtdcUserApiImplBase::ReqUserLogin, "TraderApiresume.con",
       "connected"},
      {"QryApi", Flow::Query, 4, kTidRspQueryUserLogin, &CFtdcUserApiImplBase::ReqQueryUserLogin, "QryApiresume.con",
       "qry-connected"},
  };
  int connections = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    front_.ClearScript();
    // The first request's answer comes first, then the login's; the login itself is not
    // answered, whenever it arrives.
    front_.AnswerWith(kTidQuery, [&row](const TReceivedPackage& request) {
      std::vector<TTestPackage> answers{TTestPackage(kTidRspQuery, row.series)};
      if (request.requestId == 2) answers.push_back(LoginAnswer("20261215", 1, 0, row.answerTid));
      return answers;
    });
    RecordingSpi spi;
    ASSERT_NO_FATAL_FAILURE(MakeConnected(row.kind, &spi, ++connections));

    ASSERT_EQ(0, RequestPath::Send(engine_, row.flow, kTidQuery, 2));
    CFTDZenqReqUserLoginField login = LoginRecord();
    ASSERT_EQ(0, (engine_->*row.login)(&login, 1));
    EXPECT_EQ(FileOnceItReads(row.resumeRecord, "1,20261215,1\n"), "1,20261215,1\n");
    CFtdcUserSubscriber* answers = engine_->GetSubscriber(row.series);
    EXPECT_EQ(answers->GetReceivedCount(), 1);

    ASSERT_EQ(0, RequestPath::Send(engine_, row.flow, kTidQuery, 3));
    EXPECT_EQ(CountOnceItReaches(answers, 2), 2);
    Drop();
    EXPECT_EQ(spi.Events(), std::vector<std::string>{row.connected});
  }
}

// The front moves a count of another of its runs back to where its topic starts, and
// replays the topic. Announced again after the replay on the same connection (a
// subscription that asked 0 while the first announcement was on its way), the topic's
// start does not move the count back below what was delivered: the second replay is
// dropped, nothing reaches the application twice and later packages still come.
TEST_F(TopicsEngine, AnnouncementAfterAReplayDeliversNothingTwice) {
  WriteAll(dir_.File("TraderApiresume.con"), "1,20261215,1\n");
  WriteAll(dir_.File("Private.con"), topicstest::CountFileText(DateToDays("20261215"), 5000));
  Drop();
  Make();
  ASSERT_NO_FATAL_FAILURE(LogInAndReceiveReturnsFrom1001());

  ASSERT_TRUE(front_.FollowTopic(2, 0));
  PushReturns({"4"});
  ASSERT_TRUE(spi_->WaitFor("return 4"));
  EXPECT_EQ(spi_->Events("return"), (std::vector<std::string>{"return 1", "return 2", "return 3", "return 4"}));
  EXPECT_EQ(spi_->Events("disconnected"), std::vector<std::string>{});
  const std::string counted = topicstest::CountFileText(DateToDays("20261215"), 1004);
  EXPECT_EQ(FileOnceItReads("Private.con", counted), counted);
}

TEST_F(TopicsEngine, FailedOrMalformedLoginAnswersKeepPhases) {
  engine_->SubscribePrivateTopic(1);
  Connect();
  struct Case {
    const char* day;
    int error;
    const char* resume;
  } cases[] = {
      {"20261214", 3, "1,,0\n"},      // an error answer changes nothing
      {"2026AB14", 0, "1,2026AB14,5\n"},  // recorded, but no phase from it
  };
  int events = 1;
  for (const Case& c : cases) {
    front_.ClearScript();
    AnswerLogin(c.day, 5, c.error);
    CFTDZenqReqUserLoginField login = LoginRecord();
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, engine_->ReqUserLogin(&login, 1));
    ASSERT_TRUE(spi_->WaitForEvents(++events));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadAll(dir_.File("TraderApiresume.con")), c.resume) << c.day;
    EXPECT_EQ(ReadAll(dir_.File("Private.con")), "    0,         0\n") << c.day;
    if (c.error == 0) {
      EXPECT_NE(out.find("is not a date"), std::string::npos) << out;
    }
  }
}

TEST_F(TopicsEngine, SubscriptionsAfterInitReachTheNextLogin) {
  Connect();
  engine_->SubscribeTopic(10, 0);
  engine_->SubscribeForQuote(1);
  engine_->SubscribeForQuote(2);  // same flow; only the resume type changes
  std::vector<std::pair<int, int>> expected = {{1, 0}, {4, 0}, {6, -1}, {10, 0}};
  EXPECT_EQ(LoginDisseminations(), expected);
  EXPECT_EQ(ReadAll(dir_.File("0000000a.con")), "    0,         0\n");
  EXPECT_EQ(ReadAll(dir_.File("ForQuote.con")), "    0,         0\n");
}

TEST_F(TopicsEngine, InstrumentSubscriptionsInPackagesOf88) {
  InstrumentIds ids("i", 89);
  char** pointers = ids.Data();
  // Nothing can be queued without a session: -1, not 0.
  EXPECT_EQ(-1, engine_->SubMarketData(pointers, 89));
  EXPECT_EQ(-1, engine_->UnSubMarketData(pointers, 89));
  EXPECT_EQ(-1, engine_->GetMarketTopic("SHFE"));

  engine_->SubscribePublicTopic(2);
  Connect();
  ASSERT_EQ(0, engine_->SubMarketData(pointers, 89));
  ASSERT_EQ(0, engine_->UnSubMarketData(pointers, 89));
  ASSERT_TRUE(front_.WaitForRequests(5));
  std::vector<TReceivedPackage> r = front_.Requests();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].tid, kTidSubMarketData);
  EXPECT_EQ(r[0].chain, 'C');
  EXPECT_EQ(r[0].CountField(kFieldInstrument), 88);
  EXPECT_EQ(r[1].chain, 'C');
  EXPECT_EQ(r[1].CountField(kFieldInstrument), 1);
  CFTDZenqSpecificInstrumentField last;
  ASSERT_TRUE(r[1].Get(&last));
  EXPECT_STREQ(last.InstrumentID, "i88");
  EXPECT_EQ(r[2].chain, 'L');
  EXPECT_EQ(r[2].CountField(0x3033), 3);  // topics 1, 3 and 4
  CFTDZenqDisseminationField pub;
  ASSERT_TRUE(r[2].Get(&pub, 1));
  EXPECT_EQ(pub.SequenceSeries, 3);
  EXPECT_EQ(pub.SequenceNo, -1);
  EXPECT_EQ(r[3].tid, kTidUnSubMarketData);
  EXPECT_EQ(r[3].chain, 'C');
  EXPECT_EQ(r[3].CountField(kFieldInstrument), 88);
  EXPECT_EQ(r[4].chain, 'L');
  EXPECT_EQ(r[4].CountField(kFieldInstrument), 1);
  for (const TReceivedPackage& package : r) EXPECT_EQ(package.requestId, 0u);
}

// With room for two more packages in the dialog flow, a subscription of 89 instruments
// (three packages) is refused whole and left uncounted; one of a single instrument (two
// packages) still goes.
TEST_F(TopicsEngine, InstrumentSubscriptionIsQueuedWholeOrNotAtAll) {
  const int kFlowNodes = 10000;  // the dialog flow's limit of unsent packages
  InstrumentIds ids("i", 89);
  char** pointers = ids.Data();
  engine_->SetFlowControlClock(&clock_);
  int fillRefused = 0;
  int tooLarge = 0;
  int fits = -100;
  int inFlight = -1;
  // Inside the callback the reactor thread sends nothing, so the dialog flow keeps all
  // that is queued.
  spi_->onConnected = [&] {
    CFTDZenqApiReqLimitField limits{};
    limits.TradeUnlimitSec = -1;  // the next request ends the start period, uncounted
    engine_->SetApiReqLimit(&limits);
    for (int i = 0; i < kFlowNodes - 2; ++i) {
      fillRefused += RequestPath::Send(engine_, Flow::Dialog, 0x3001, i) != 0;
    }
    tooLarge = engine_->SubMarketData(pointers, 89);
    fits = engine_->SubMarketData(pointers + 88, 1);
    inFlight = engine_->GetSubscriber(1)->GetInFlightCount();
  };
  engine_->Init();
  ASSERT_TRUE(spi_->WaitForEvents(1, 30000));
  EXPECT_EQ(0, fillRefused);
  EXPECT_EQ(-1, tooLarge);
  EXPECT_EQ(0, fits);
  EXPECT_EQ(kFlowNodes - 3 + 1, inFlight);
  // Nothing of the refused call reached the front: after the filling requests come the two
  // packages of the one-instrument call.
  ASSERT_TRUE(front_.WaitForRequests(kFlowNodes, 30000));
  const std::vector<TReceivedPackage> sent = front_.Requests();
  ASSERT_EQ(static_cast<size_t>(kFlowNodes), sent.size());
  CFTDZenqSpecificInstrumentField instrument;
  ASSERT_TRUE(sent[kFlowNodes - 2].Get(&instrument));
  EXPECT_STREQ("i88", instrument.InstrumentID);
  EXPECT_EQ(FTDC_CHAIN_LAST, sent[kFlowNodes - 1].chain);
}

}  // namespace

namespace {

TEST_F(TopicsEngine, CertificationModeThreeKeepsTheApplicationsAddresses) {
  CDSUserApiAdapter* adapter = CDSUserApiAdapter::GetInstance();
  const char before = adapter->GetCertificationMode();
  adapter->SetCertificationMode('3');
  Connect();
  CFTDZenqReqUserLoginField login = LoginRecord();
  int result = engine_->ReqUserLogin(&login, 1);
  adapter->SetCertificationMode(before);
  ASSERT_EQ(0, result);
  TReceivedPackage p;
  ASSERT_TRUE(front_.WaitForTid(kTidUserLogin, &p));
  CFTDZenqReqUserLoginField sent;
  ASSERT_TRUE(p.Get(&sent));
  EXPECT_STREQ(sent.MacAddress, "AA:BB:CC:DD:EE:FF:99");
  EXPECT_STREQ(sent.IPAddress, "10.9.8.7");
}

TEST_F(TopicsEngine, ProxyLoginWithoutCertificationSendsNothing) {
  Connect();
  CFTDZenqReqProxyUserLoginField proxy;
  std::strcpy(proxy.UserID, "u1");
  std::strcpy(proxy.Password, "pw");
  testing::internal::CaptureStdout();
  int result = engine_->ReqProxyUserLogin(&proxy, 3);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(-4, result);
  EXPECT_EQ(out, "CFtdcUserApiImplBase::ReqProxyUserLogin, local Api not certficate.\n");
  EXPECT_FALSE(front_.WaitForTid(0x550c, nullptr, 100));
}

}  // namespace

namespace {

// A topic by number whose low 16 bits name a subscribed topic gets its own file but
// shares that topic's subscriber, which keeps counting into its first flow.
TEST_F(TopicsEngine, NumberedTopicsSharingASubscriberKeepItsFirstFlow) {
  engine_->SubscribePrivateTopic(1);
  engine_->SubscribeTopic(65538, 0);
  engine_->SubscribeTopic(2, 2);
  EXPECT_EQ(ReadAll(dir_.File("00010002.con")), "    0,         0\n");
  EXPECT_EQ(ReadAll(dir_.File("00000002.con")), "    0,         0\n");
  front_.CreateTopic(2);
  AnswerLogin("20261214", 1);
  Connect();
  CFTDZenqReqUserLoginField login = LoginRecord();
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 1));
  TReceivedPackage p;
  ASSERT_TRUE(front_.WaitForTid(kTidUserLogin, &p));
  EXPECT_EQ(p.CountField(0x3033), 3);  // topics 1, 2 and 4
  CFTDZenqDisseminationField entry;
  ASSERT_TRUE(p.Get(&entry, 1));
  EXPECT_EQ(entry.SequenceSeries, 2);
  EXPECT_EQ(entry.SequenceNo, -1);  // the last subscription's type
  ASSERT_TRUE(spi_->WaitForEvents(2));
  CFTDZenqDisseminationField any;
  front_.PushTopic(TTestPackage(0x6001, 2).Add(any));
  for (int i = 0; i < 1000 && ReadAll(dir_.File("Private.con")).find(",         1") == std::string::npos; ++i) {
    poll(nullptr, 0, 5);
  }
  char line[32];
  std::snprintf(line, sizeof(line), "%5d,%10d\n", DateToDays("20261214"), 1);
  EXPECT_EQ(ReadAll(dir_.File("Private.con")), line);
  EXPECT_EQ(ReadAll(dir_.File("00000002.con")), "    0,         0\n");
}

}  // namespace

namespace {

// Numbered topics subscribed on the application's thread while the front drops every
// connection as soon as it comes, so that the reactor thread registers the subscribers
// with one new session after another meanwhile. The login after the drops stop carries
// every topic.
TEST_F(TopicsEngine, SubscriptionsWhileTheConnectionComesAndGoesReachTheNextLogin) {
  const int kTopics = 60;
  const int kPerConnection = 4;
  const unsigned kFirstTopic = 100;
  engine_->SetReconnectDelay(1);
  Connect();
  std::atomic<bool> stop{false};
  std::atomic<int> lastDropped{0};
  std::thread dropper([&] {
    for (int next = front_.ConnectionCount(); !stop.load();) {
      if (front_.WaitForConnections(next, 50)) {
        front_.Disconnect(next);
        lastDropped.store(next++);
      }
    }
  });
  bool reconnected = true;
  for (int i = 0; i < kTopics && reconnected; ++i) {
    engine_->SubscribeTopic(kFirstTopic + i, 2);
    // Four subscriptions per connection: each new session registers what is there by then.
    if (i % kPerConnection == kPerConnection - 1) {
      reconnected = front_.WaitForConnections(front_.ConnectionCount() + 1, 30000);
    }
  }
  stop.store(true);
  dropper.join();
  ASSERT_TRUE(reconnected);

  // Settled: the engine's session is the front's latest connection, never dropped.
  bool settled = false;
  for (int i = 0; i < 3000 && !settled; ++i) {
    int connections = front_.ConnectionCount();
    std::vector<std::string> events = spi_->Events();
    settled = connections > lastDropped.load() && front_.LiveCount() == 1 &&
              std::count(events.begin(), events.end(), "connected") == connections;
    if (!settled) poll(nullptr, 0, 10);
  }
  ASSERT_TRUE(settled) << front_.ConnectionCount() << " " << lastDropped.load();
  std::vector<std::pair<int, int>> expected = {{1, 0}, {4, 0}};
  for (int i = 0; i < kTopics; ++i) expected.push_back({static_cast<int>(kFirstTopic) + i, -1});
  EXPECT_EQ(LoginDisseminations(30000), expected);
}

// Logins read the private topic's count on the application's thread while the reactor
// thread counts the front's returns into the topic's flow: each login carries a count
// between those read just before and just after it.
TEST_F(TopicsEngine, LoginsWhileReturnsArriveCarryTheTopicsCountOfTheirTime) {
  const int kReturns = 300;
  engine_->SubscribePrivateTopic(1);  // resume: a login asks from the topic's count
  front_.CreateTopic(2);
  // The answer moves the topic into its day: a count of phase 0 would be asked as 0.
  AnswerLogin("20261215", 1);
  Connect();
  CFTDZenqReqUserLoginField login = LoginRecord();
  // This login makes the connection follow the topic.
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 0));
  ASSERT_TRUE(spi_->WaitForEvents(2, 30000));
  ASSERT_EQ(spi_->Events()[1], "login day=20261215 error=0");
  CFtdcUserSubscriber* topic = engine_->GetSubscriber(2);
  ASSERT_NE(topic, nullptr);

  std::thread pusher([&] {
    CFTDZenqDisseminationField any;
    for (int i = 0; i < kReturns; ++i) front_.PushTopic(TTestPackage(0x6001, 2).Add(any));
  });
  struct Bounds {
    int before;
    int after;
  };
  std::vector<Bounds> bounds;
  int refused = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  do {
    int before = topic->GetReceivedCount();
    refused += engine_->ReqUserLogin(&login, static_cast<int>(bounds.size()) + 1) != 0;
    bounds.push_back({before, topic->GetReceivedCount()});
  } while (topic->GetReceivedCount() < kReturns && bounds.size() < 3000 &&
           std::chrono::steady_clock::now() < deadline);
  pusher.join();
  EXPECT_EQ(0, refused);

  ASSERT_TRUE(front_.WaitForRequests(bounds.size() + 1, 30000));
  int checked = 0;
  for (const TReceivedPackage& sent : front_.Requests()) {
    if (sent.tid != kTidUserLogin || sent.requestId == 0) continue;
    ASSERT_LE(sent.requestId, bounds.size());
    const Bounds& b = bounds[sent.requestId - 1];
    CFTDZenqDisseminationField entry;
    ASSERT_TRUE(sent.Get(&entry, 1));
    ASSERT_EQ(entry.SequenceSeries, 2);
    EXPECT_GE(entry.SequenceNo, b.before) << "login " << sent.requestId;
    EXPECT_LE(entry.SequenceNo, b.after) << "login " << sent.requestId;
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(bounds.size()));
}

}  // namespace

namespace {

// A topic subscribed while a session is up, inside OnFrontConnected (no login sent yet) or
// after the login's answer, is followed on that session like one subscribed before it: the
// front's packages pass its subscriber, so its count file moves into the login's day and
// counts them, and the next run's login resumes after them. A named topic counts its
// packages; one subscribed by number stores the last one's number, here the same.
TEST_F(TopicsEngine, TopicSubscribedWhileTheSessionIsUpIsFollowedOnIt) {
  const int today = DateToDays("20261215");
  const struct {
    const char* name;
    void (*subscribe)(CFtdcUserApiImplBase*);  // resume type 1
    uint16_t series;
    const char* file;
  } topics[] = {
      {"Private", [](CFtdcUserApiImplBase* e) { e->SubscribePrivateTopic(1); }, 2, "Private.con"},
      {"Public", [](CFtdcUserApiImplBase* e) { e->SubscribePublicTopic(1); }, 3, "Public.con"},
      {"User", [](CFtdcUserApiImplBase* e) { e->SubscribeUserTopic(1); }, 5, "User.con"},
      {"ForQuote", [](CFtdcUserApiImplBase* e) { e->SubscribeForQuote(1); }, 6, "ForQuote.con"},
      {"topic 10", [](CFtdcUserApiImplBase* e) { e->SubscribeTopic(10, 1); }, 10, "0000000a.con"},
  };
  enum class When { kInOnFrontConnected, kAfterTheLoginsAnswer };
  int connections = 0;
  for (When when : {When::kInOnFrontConnected, When::kAfterTheLoginsAnswer}) {
    for (const auto& t : topics) {
      SCOPED_TRACE(std::string(t.name) +
                   (when == When::kInOnFrontConnected ? ", in OnFrontConnected" : ", after the login's answer"));
      Drop();
      std::remove(dir_.File(t.file).c_str());
      std::remove(dir_.File("TraderApiresume.con").c_str());
      front_.ClearScript();
      front_.ClearRequests();
      front_.CreateTopic(t.series);
      AnswerLogin("20261215", 1);
      Make();
      if (when == When::kInOnFrontConnected) spi_->onConnected = [this, &t] { t.subscribe(engine_); };
      Connect(++connections);
      CFTDZenqReqUserLoginField login = LoginRecord();
      ASSERT_EQ(0, engine_->ReqUserLogin(&login, 1));
      ASSERT_TRUE(spi_->WaitFor("login"));
      ASSERT_EQ(spi_->Events("login"), std::vector<std::string>{"login day=20261215 error=0"});
      if (when == When::kAfterTheLoginsAnswer) {
        t.subscribe(engine_);
        // The front sends a topic only to a connection that follows it.
        ASSERT_TRUE(front_.FollowTopic(t.series, 0));
      }
      PushReturns({"1", "2", "3"}, t.series);
      ASSERT_TRUE(spi_->WaitFor("return 3"));
      const std::string counted = topicstest::CountFileText(today, 3);
      EXPECT_EQ(FileOnceItReads(t.file, counted), counted);

      Drop();
      front_.ClearRequests();
      Make();
      t.subscribe(engine_);
      Connect(++connections);
      std::vector<std::pair<int, int>> resumed{{1, 0}, {4, 0}, {t.series, 3}};
      std::sort(resumed.begin(), resumed.end());
      EXPECT_EQ(LoginDisseminations(), resumed);
    }
  }
}

// A login answer the engine does not take (an error, a trading day that is no date, one
// without its response information or without its login record) gives the session no
// day: a topic subscribed after it keeps the day and count of its file, and the next
// login asks that count.
TEST_F(TopicsEngine, TopicSubscribedAfterARefusedLoginAnswerKeepsItsCount) {
  const int today = DateToDays("20261215");
  CFTDZenqRspUserLoginField dated;
  std::strcpy(dated.TradingDay, "20261215");
  dated.DataCenterID = 1;
  CFTDZenqRspUserLoginField undated = dated;
  std::strcpy(undated.TradingDay, "2026AB14");
  CFTDZenqRspInfoField success;
  success.ErrorID = 0;
  CFTDZenqRspInfoField failure;
  failure.ErrorID = 3;
  const struct {
    const char* name;
    TTestPackage answer;
  } cases[] = {
      {"an error", TTestPackage(kTidRspUserLogin, 0).Add(dated).Add(failure)},
      {"a day that is no date", TTestPackage(kTidRspUserLogin, 0).Add(undated).Add(success)},
      {"no response information", TTestPackage(kTidRspUserLogin, 0).Add(dated)},
      {"no login record", TTestPackage(kTidRspUserLogin, 0).Add(success)},
  };
  const std::string stored = topicstest::CountFileText(today, 500);
  int connections = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Drop();
    WriteAll(dir_.File("TraderApiresume.con"), "1,20261215,1\n");
    WriteAll(dir_.File("Private.con"), stored);
    WriteAll(dir_.File("0000000a.con"), stored);
    front_.ClearScript();
    front_.Answer(kTidUserLogin, {c.answer});
    front_.ClearRequests();
    Make();
    Connect(++connections);
    CFTDZenqReqUserLoginField login = LoginRecord();
    ASSERT_EQ(0, engine_->ReqUserLogin(&login, 1));
    ASSERT_TRUE(spi_->WaitFor("login"));

    engine_->SubscribePrivateTopic(1);
    engine_->SubscribeTopic(10, 1);
    EXPECT_EQ(ReadAll(dir_.File("Private.con")), stored);
    EXPECT_EQ(ReadAll(dir_.File("0000000a.con")), stored);
    front_.ClearRequests();
    EXPECT_EQ(LoginDisseminations(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 500}, {4, 0}, {10, 500}}));
  }
}

// A new run of the front numbers the private topic from below the count the client
// stored. The login on the new connection is told where the topic starts and the count
// moves back to it, although the last connection delivered packages of the topic: the new
// run's returns reach the application once, with no disconnection, and are counted.
TEST_F(TopicsEngine, NewRunOfTheFrontBelowTheStoredCountDeliversOnTheNextConnection) {
  const int today = DateToDays("20261215");
  ASSERT_NO_FATAL_FAILURE(LogInAndReceiveReturnsFrom1001());
  const std::string delivered = topicstest::CountFileText(today, 1003);
  ASSERT_EQ(FileOnceItReads("Private.con", delivered), delivered);

  // The connection ends; the front's next run starts the topic at 11.
  ASSERT_TRUE(front_.Disconnect());
  ASSERT_TRUE(spi_->WaitFor("disconnected"));
  front_.CreateTopic(2, 11, TTopicStart::kAfterCountFromFirst);
  PushReturns({"4", "5"});
  ASSERT_TRUE(spi_->WaitFor("connected", 2));
  front_.ClearRequests();
  EXPECT_EQ(LoginDisseminations(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1003}, {4, 0}}));
  EXPECT_TRUE(spi_->WaitFor("return 5"));
  const std::string counted = topicstest::CountFileText(today, 12);
  EXPECT_EQ(FileOnceItReads("Private.con", counted), counted);
  EXPECT_EQ(spi_->Events("return"),
            (std::vector<std::string>{"return 1", "return 2", "return 3", "return 4", "return 5"}));
  EXPECT_EQ(spi_->Events("disconnected").size(), 1u);
}

}  // namespace
