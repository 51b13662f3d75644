// The market-data object following the test exchange's private topic by number with resume
// type 1, subscribed after the login or before Init, over the count files a user's runs
// leave: every package of the topic reaches the application once, without a
// disconnection, and the count file holds the day and count from which the next run
// resumes, with or without the resume record.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "datastruct/DateUtil.h"
#include "ftdfield/FtdData.h"
#include "mduserapi/ZenqFtdcMduserApi.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "support/TempDir.h"
#include "testfront/ExchangeStart.h"
#include "testfront/ExchangeTrader.h"
#include "vimboapi/zenquserapi/TopicsFiles.h"

namespace {

using topicstest::CountFileText;
using topicstest::ReadAll;
using topicstest::WriteAll;
using wuxtest::ExchangeRun;
typedef std::vector<std::string> Lines;

constexpr unsigned kTopic = 2;  // the exchange's one topic that resumes after a count

enum class Subscribed { kAfterTheLogin, kBeforeInit };
enum class Instrument { kAfterTheLogin, kRightBeforeTheLogin };

// One run of the market-data object on a flow directory: subscribes a topic (the
// exchange's by default) with type 1 when told, logs in and subscribes an instrument right
// after the login's answer (or right before the login). Logs the exchange topic's packages
// by number, connections, logins, disconnections and the instrument subscriptions'
// answers.
class MdRun final : public CZenqFtdcMduserSpi {
 public:
  MdRun(const std::string& flowPath, const std::string& front, Subscribed when, unsigned topic = kTopic,
        Instrument instrument = Instrument::kAfterTheLogin) {
    m_pApi = CZenqFtdcMduserApi::CreateFtdcMduserApi(flowPath.c_str());
    m_pApi->RegisterSpi(this);
    m_pApi->RegisterFront(front.c_str());
    if (when == Subscribed::kBeforeInit) m_pApi->SubscribeTopic(topic, static_cast<TResumeType>(1));
    m_pApi->Init();
    EXPECT_TRUE(log.WaitFor("connected"));
    if (instrument == Instrument::kRightBeforeTheLogin) {
      EXPECT_EQ(m_pApi->SubMarketData(m_Instruments, 1), 0);
    }
    CFTDZenqReqUserLoginField login = wuxtest::DemoLogin<CFTDZenqReqUserLoginField>();
    EXPECT_EQ(m_pApi->ReqUserLogin(&login, 1), 0);
    EXPECT_TRUE(log.WaitFor("login 0"));
    if (when == Subscribed::kAfterTheLogin) m_pApi->SubscribeTopic(topic, static_cast<TResumeType>(1));
    if (instrument == Instrument::kAfterTheLogin) {
      EXPECT_EQ(m_pApi->SubMarketData(m_Instruments, 1), 0);
    }
  }
  ~MdRun() { m_pApi->Release(); }

  int Unsubscribe() { return m_pApi->UnSubMarketData(m_Instruments, 1); }

  // The topic's packages and any disconnection, once the package numbered last came.
  Lines Until(int last) {
    EXPECT_TRUE(log.WaitFor("topic " + std::to_string(last))) << testing::PrintToString(log.Lines());
    Lines seen;
    for (const std::string& line : log.Lines()) {
      if (line.rfind("topic ", 0) == 0 || line.rfind("disconnected", 0) == 0) seen.push_back(line);
    }
    return seen;
  }

  void OnFrontConnected() override { log.Add("connected"); }
  void OnFrontDisconnected(int reason) override { log.Add("disconnected " + std::to_string(reason)); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField* info, int, bool) override {
    log.Add("login " + std::to_string(info == nullptr ? -1 : info->ErrorID));
  }
  void OnRspSubMarketData(CFTDZenqSpecificInstrumentField* instrument, CFTDZenqRspInfoField*, int, bool) override {
    log.Add("sub " + std::string(instrument != nullptr ? instrument->InstrumentID : ""));
  }
  void OnRspUnSubMarketData(CFTDZenqSpecificInstrumentField* instrument, CFTDZenqRspInfoField*, int, bool) override {
    log.Add("unsub " + std::string(instrument != nullptr ? instrument->InstrumentID : ""));
  }
  void OnPackageStart(int topic, int sequenceNo) override {
    if (topic == static_cast<int>(kTopic)) log.Add("topic " + std::to_string(sequenceNo));
  }

  wuxtest::CallbackLog log;

 private:
  CZenqFtdcMduserApi* m_pApi;  // owned; ended by Release
  char m_Instrument[7] = "cu2501";
  char* m_Instruments[1] = {m_Instrument};
};

Lines Topic(int first, int last) {
  Lines lines;
  for (int n = first; n <= last; ++n) lines.push_back("topic " + std::to_string(n));
  return lines;
}

// The day's phase of a local time: its day number.
int PhaseOf(std::chrono::system_clock::time_point when) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local;
  localtime_r(&seconds, &local);
  char day[9];
  std::strftime(day, sizeof day, "%Y%m%d", &local);
  return tavir_wux::DateToDays(day);
}

class MduserApiTopicsTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }
};

// The first run's state and way of subscribing, then a run that subscribes after the login
// and one that subscribes before Init with no resume record: each gets the whole topic
// once, then only what came since. A topic subscribed after the login was once not
// followed as a topic: its count file kept the count announced before its packages, and
// every later run got them again. A count file of phase 0 (which such a run left) made a
// login without a dated record ask its count, and the login's answer then made the next
// package a gap that ended the connection.
TEST_F(MduserApiTopicsTest, TopicSubscribedByNumberIsDeliveredOnceAndResumedByTheNextRuns) {
  enum class File { kNone, kYesterdays, kPhaseZero };
  const struct {
    const char* name;
    File file;  // the first run's count file
    Subscribed when;
  } cases[] = {
      {"no file, after the login", File::kNone, Subscribed::kAfterTheLogin},
      {"yesterday's file, after the login", File::kYesterdays, Subscribed::kAfterTheLogin},
      {"yesterday's file, before Init", File::kYesterdays, Subscribed::kBeforeInit},
      {"a file of phase 0, after the login", File::kPhaseZero, Subscribed::kAfterTheLogin},
      {"a file of phase 0, before Init", File::kPhaseZero, Subscribed::kBeforeInit},
  };
  const auto start = wuxtest::LocalTime(9, 0, 0);
  const int today = PhaseOf(start);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wuxtest::TempDir traderFlow, flow;
    const std::string flowPath = flow.Path() + "/";
    const std::string countFile = flowPath + "00000002.con";
    ExchangeRun exchange(0, start);
    wuxtest::ExchangeTrader trader(traderFlow.Path() + "/", exchange.front.Location());
    trader.LogIn();
    for (const char* localId : {"1", "2", "3"}) trader.InsertOrder(localId);
    ASSERT_TRUE(trader.log.WaitFor("return 3 3"));
    // The exchange's first number at 9:00: 10 per millisecond since midnight, plus 1.
    const int first = 10 * 9 * 3600 * 1000 + 1;
    if (c.file != File::kNone) {
      // A count inside today's topic: as yesterday's at the same time of day would be.
      WriteAll(countFile, CountFileText(c.file == File::kYesterdays ? today - 1 : 0, first));
    }

    {
      MdRun run(flowPath, exchange.front.Location(), c.when);
      EXPECT_EQ(run.Until(first + 2), Topic(first, first + 2));
    }
    EXPECT_EQ(ReadAll(countFile), CountFileText(today, first + 2));

    trader.InsertOrder("4");
    ASSERT_TRUE(trader.log.WaitFor("return 4 4"));
    {
      MdRun run(flowPath, exchange.front.Location(), Subscribed::kAfterTheLogin);
      EXPECT_EQ(run.Until(first + 3), Topic(first + 3, first + 3));
    }
    EXPECT_EQ(ReadAll(countFile), CountFileText(today, first + 3));

    trader.InsertOrder("5");
    ASSERT_TRUE(trader.log.WaitFor("return 5 5"));
    ASSERT_EQ(std::remove((flowPath + "MduserApiresume.con").c_str()), 0);
    {
      MdRun run(flowPath, exchange.front.Location(), Subscribed::kBeforeInit);
      EXPECT_EQ(run.Until(first + 4), Topic(first + 4, first + 4));
    }
    EXPECT_EQ(ReadAll(countFile), CountFileText(today, first + 4));
  }
}

// Topic 1 numbers the answers of the connection, which the market-data subscriptions get.
// Subscribed by its number after the login (or by a number that the 16-bit cut makes 1),
// it was once moved into the login's day like a topic, its count restarted at 0, and the
// next answer was a gap that ended the connection at every login. The login's answer
// moving it did the same to a subscription's answer that came before the login's (an
// instrument subscribed right before the login), at the first login of every run.
TEST_F(MduserApiTopicsTest, RequestTopicKeepsItsCountAndTheConnection) {
  const struct {
    const char* name;
    unsigned topic;  // subscribed after the login
    Instrument instrument;
  } cases[] = {
      {"topic 1 subscribed after the login", 1u, Instrument::kAfterTheLogin},
      {"topic 65537 subscribed after the login", 65537u, Instrument::kAfterTheLogin},
      {"an instrument subscribed right before the login", kTopic, Instrument::kRightBeforeTheLogin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wuxtest::TempDir flow;
    ExchangeRun exchange(0, wuxtest::LocalTime(9, 0, 0));
    MdRun run(flow.Path() + "/", exchange.front.Location(), Subscribed::kAfterTheLogin, c.topic, c.instrument);
    EXPECT_TRUE(run.log.WaitFor("sub cu2501"));
    EXPECT_EQ(run.Unsubscribe(), 0);
    EXPECT_TRUE(run.log.WaitFor("unsub cu2501"));
    EXPECT_EQ(run.log.Matching("disconnected"), Lines());
    EXPECT_EQ(run.log.Count("login"), 1u);
  }
}

}  // namespace
