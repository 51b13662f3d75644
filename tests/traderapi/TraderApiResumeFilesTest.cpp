// The trader object resuming its private topic from the files of its flow directory,
// against the test exchange: a count file of another trading day than the resume record,
// and a damaged count, still get every order answered and returned once, without a
// disconnection, and leave files from which the next run resumes exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ftdfield/FtdData.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "support/TempDir.h"
#include "testfront/ExchangeStart.h"
#include "testfront/ExchangeTrader.h"
#include "traderapi/ZenqFtdcTraderApi.h"
#include "vimboapi/zenquserapi/TopicsFiles.h"

namespace {

using topicstest::CountFileText;
using topicstest::ReadAll;
using topicstest::ReadCountFile;
using topicstest::WriteAll;
using wuxtest::ExchangeRun;
typedef std::vector<std::string> Lines;

// The trader object on a flow directory, following the private topic with a resume type,
// with the exchange's front as its trading and query front. Logs connections, login and
// order answers and order returns.
class TraderRun final : public CZenqFtdcTraderSpi {
 public:
  TraderRun(const std::string& flowPath, const std::string& front, int resumeType) {
    m_pApi = CZenqFtdcTraderApi::CreateFtdcTraderApi(flowPath.c_str());
    m_pApi->RegisterSpi(this);
    m_pApi->RegisterFront(front.c_str());
    m_pApi->RegisterQryFront(front.c_str());
    m_pApi->SubscribePrivateTopic(static_cast<TResumeType>(resumeType));
    m_pApi->Init();
  }
  ~TraderRun() { m_pApi->Release(); }

  // Logs in, then inserts an order for each local id at once.
  void LogInAndInsert(const std::vector<std::string>& localIds) {
    ASSERT_TRUE(log.WaitFor("connected"));
    CFTDZenqReqUserLoginField login = wuxtest::DemoLogin<CFTDZenqReqUserLoginField>();
    ASSERT_EQ(m_pApi->ReqUserLogin(&login, 1), 0);
    ASSERT_TRUE(log.WaitFor("login 0"));
    for (const std::string& localId : localIds) {
      CFTDZenqInputOrderField order = wuxtest::ExchangeOrder(localId.c_str());
      ASSERT_EQ(m_pApi->ReqOrderInsert(&order, 2), 0);
    }
  }

  void OnFrontConnected() override { log.Add("connected"); }
  void OnFrontDisconnected(int reason) override { log.Add("disconnected " + std::to_string(reason)); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField* info, int, bool) override {
    log.Add("login " + std::to_string(info == nullptr ? -1 : info->ErrorID));
  }
  void OnRspOrderInsert(CFTDZenqInputOrderField* order, CFTDZenqRspInfoField* info, int, bool) override {
    log.Add("answer " + std::string(order != nullptr ? order->UserOrderLocalID : "?") + " " +
            std::to_string(info == nullptr ? -1 : info->ErrorID));
  }
  void OnRtnOrder(CFTDZenqOrderField* order) override {
    log.Add(std::string("return ") + order->OrderSysID + " " + order->OrderLocalID);
  }

  wuxtest::CallbackLog log;

 private:
  CZenqFtdcTraderApi* m_pApi;  // owned; ended by Release
};

// One run: logs in with resumeType, inserts an order per local id, waits for the last
// one's return, and gives every answer, return and disconnection in order.
Lines TradeRun(const std::string& flowPath, const ExchangeRun& exchange, int resumeType,
               const std::vector<std::string>& localIds, const std::string& lastReturn) {
  TraderRun run(flowPath, exchange.front.Location(), resumeType);
  run.LogInAndInsert(localIds);
  EXPECT_TRUE(run.log.WaitFor("return " + lastReturn)) << testing::PrintToString(run.log.Lines());
  // Every answer comes before its return; a disconnection would have come before both.
  Lines seen;
  for (const std::string& line : run.log.Lines()) {
    if (line.rfind("answer ", 0) == 0 || line.rfind("return ", 0) == 0 || line.rfind("disconnected", 0) == 0) {
      seen.push_back(line);
    }
  }
  return seen;
}

std::string CountFilePath(const std::string& flowPath) { return flowPath + "Private.con"; }

class TraderApiResumeFilesTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }
};

// Today's resume record over a count file of another day whose count lies inside today's
// topic: the count numbers another day's topic, so the login asks for the whole of
// today's. Asking for it would make the next package a gap and end the connection right
// after the login, with the orders sent after it.
TEST_F(TraderApiResumeFilesTest, CountFileOfAnotherDayThanTheResumeRecordGetsTodaysWholeTopic) {
  const struct {
    const char* name;
    int days;  // the count file's phase, from today's
  } cases[] = {{"the day before", -1}, {"the day after", 1}, {"30 days earlier", -30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wuxtest::TempDir flow;
    const std::string flowPath = flow.Path() + "/";
    ExchangeRun today(0, wuxtest::LocalTime(9, 0, 0));
    ASSERT_EQ(TradeRun(flowPath, today, 1, {"1", "2"}, "2 2"), (Lines{"answer 1 0", "return 1 1", "answer 2 0", "return 2 2"}));
    // The count of the first return: inside today's topic, which has two.
    const topicstest::CountFile stored = ReadCountFile(CountFilePath(flowPath));
    ASSERT_GT(stored.count, 0);
    WriteAll(CountFilePath(flowPath), CountFileText(stored.phase + c.days, stored.count - 1));

    EXPECT_EQ(TradeRun(flowPath, today, 1, {"3", "4", "5"}, "5 5"),
              (Lines{"return 1 1", "return 2 2", "answer 3 0", "return 3 3", "answer 4 0", "return 4 4", "answer 5 0",
                     "return 5 5"}));
    EXPECT_EQ(ReadAll(CountFilePath(flowPath)), CountFileText(stored.phase, stored.count + 3));
    EXPECT_EQ(TradeRun(flowPath, today, 1, {"6"}, "6 6"), (Lines{"answer 6 0", "return 6 6"}));
  }
}

// The same state reached as a user does: a type-1 run yesterday, today a run of a type
// that keeps no count file (its resume record is today's; the count file still
// yesterday's), then a type-1 run, which is sent again what came since, then the next.
TEST_F(TraderApiResumeFilesTest, TypeOneRunAfterAnotherTypesRunOfANewDayGetsTheDayWhole) {
  for (int otherType : {2, 0}) {
    SCOPED_TRACE("type " + std::to_string(otherType));
    wuxtest::TempDir flow;
    const std::string flowPath = flow.Path() + "/";
    // Both runs start at the same time of day, so that yesterday's count lies inside
    // today's topic once today's holds two returns.
    ExchangeRun yesterday(0, wuxtest::LocalTime(9, 0, 0, -1));
    ExchangeRun today(0, wuxtest::LocalTime(9, 0, 0));
    ASSERT_EQ(TradeRun(flowPath, yesterday, 1, {"1"}, "1 1"), (Lines{"answer 1 0", "return 1 1"}));
    const topicstest::CountFile yesterdays = ReadCountFile(CountFilePath(flowPath));
    ASSERT_EQ(TradeRun(flowPath, today, otherType, {"2", "3"}, "2 3"),
              (Lines{"answer 2 0", "return 1 2", "answer 3 0", "return 2 3"}));
    ASSERT_EQ(ReadCountFile(CountFilePath(flowPath)).count, yesterdays.count);

    EXPECT_EQ(TradeRun(flowPath, today, 1, {"4", "5", "6"}, "5 6"),
              (Lines{"return 1 2", "return 2 3", "answer 4 0", "return 3 4", "answer 5 0", "return 4 5", "answer 6 0",
                     "return 5 6"}));
    EXPECT_EQ(TradeRun(flowPath, today, 1, {"7"}, "6 7"), (Lines{"answer 7 0", "return 6 7"}));
  }
}

// A negative count, or one that does not fit 32 bits, was never written by the library:
// the file is damaged, so the flow starts at 0, gets the whole topic once and rewrites
// the file soundly.
TEST_F(TraderApiResumeFilesTest, DamagedCountGetsTheWholeTopicOnceAndIsRewritten) {
  for (const char* damaged : {"-1", "-5", "2147483648", "4294967295", "99999999999999999999999999999999"}) {
    SCOPED_TRACE(damaged);
    wuxtest::TempDir flow;
    const std::string flowPath = flow.Path() + "/";
    ExchangeRun today(0, wuxtest::LocalTime(9, 0, 0));
    ASSERT_EQ(TradeRun(flowPath, today, 1, {"1"}, "1 1"), (Lines{"answer 1 0", "return 1 1"}));
    const topicstest::CountFile stored = ReadCountFile(CountFilePath(flowPath));
    WriteAll(CountFilePath(flowPath), CountFileText(stored.phase, damaged));

    EXPECT_EQ(TradeRun(flowPath, today, 1, {"2"}, "2 2"), (Lines{"return 1 1", "answer 2 0", "return 2 2"}));
    EXPECT_EQ(ReadAll(CountFilePath(flowPath)), CountFileText(stored.phase, stored.count + 1));
  }
}

}  // namespace
