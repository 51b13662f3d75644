// The trader object resuming its private topic from the files of its flow directory,
// against the test exchange: a count file of another trading day than the resume record
// (or than the day a record without one leaves to the count file), a damaged count, a
// count file that cannot be truncated and a long flow path still get every order answered
// and returned once, without a disconnection, and leave files from which the next run
// resumes exactly.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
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

bool IsFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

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

// A resume record that holds no trading day says nothing of the day, but a type-1 count
// file names the day of the login that moved it: the login carries that day, so that the
// front takes another day's count as 0 and sends today's topic whole, while today's count
// resumes after it. Without the day, the front took yesterday's count as today's, the
// login answer restarted the count and the next package was a gap that ended the
// connection with the orders sent after the login. A count file of phase 0 names no day:
// its login asks 0 and gets today's topic whole.
TEST_F(TraderApiResumeFilesTest, RecordWithoutATradingDayResumesByTheCountFilesDay) {
  const char* const kDirectory = "<a directory>";
  // A count file of phase 0, the day of no login (left by a topic that no answered login
  // moved): it says nothing of its count's day, which may be another's.
  const int kPhaseZero = -100000;
  const struct {
    const char* name;
    const char* record;  // the resume record's text; null: none
    int days;            // the count file's phase from today's, at today's first return
    bool cleared;        // a flow path without '/', yesterday's run, the directory removed
  } cases[] = {
      {"no record", nullptr, -1, false},
      {"an empty record", "", -1, false},
      {"a fresh record", "1,,0\n", -1, false},
      {"a garbage record", "not a record\n", -1, false},
      {"a record cut short", "1,2026", -1, false},
      {"a record that is a directory", kDirectory, -1, false},
      {"no record, the day after", nullptr, 1, false},
      {"no record, 30 days earlier", nullptr, -30, false},
      {"the directory cleared overnight", nullptr, -1, true},
      {"no record, today's count", nullptr, 0, false},
      {"no record, phase 0", nullptr, kPhaseZero, false},
      {"a fresh record, phase 0", "1,,0\n", kPhaseZero, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wuxtest::TempDir other, flow;
    ExchangeRun today(0, wuxtest::LocalTime(9, 0, 0));
    // Today's topic holds two returns, from another flow directory.
    ASSERT_EQ(TradeRun(other.Path() + "/", today, 1, {"1", "2"}, "2 2"),
              (Lines{"answer 1 0", "return 1 1", "answer 2 0", "return 2 2"}));
    const topicstest::CountFile stored = ReadCountFile(CountFilePath(other.Path() + "/"));
    ASSERT_GT(stored.count, 0);

    std::string flowPath = flow.Path() + "/";
    if (c.cleared) {
      // Yesterday's run, at the same time of day: its count is today's first return's.
      flowPath = flow.Path() + "/flow";
      ExchangeRun yesterday(0, wuxtest::LocalTime(9, 0, 0, -1));
      ASSERT_EQ(TradeRun(flowPath, yesterday, 1, {"1"}, "1 1"), (Lines{"answer 1 0", "return 1 1"}));
      ASSERT_EQ(ReadCountFile(CountFilePath(flowPath)).count, stored.count - 1);
      std::filesystem::remove_all(flowPath);
      ASSERT_TRUE(IsFile(CountFilePath(flowPath)));
    } else {
      WriteAll(CountFilePath(flowPath),
               CountFileText(c.days == kPhaseZero ? 0 : stored.phase + c.days, stored.count - 1));
      const std::string record = flowPath + "TraderApiresume.con";
      if (c.record == kDirectory) {
        ASSERT_EQ(mkdir(record.c_str(), 0755), 0);
      } else if (c.record != nullptr) {
        WriteAll(record, c.record);
      }
    }

    const Lines own{"answer 3 0", "return 3 3", "answer 4 0", "return 4 4", "answer 5 0", "return 5 5"};
    Lines expected = c.days == 0 ? Lines{"return 2 2"} : Lines{"return 1 1", "return 2 2"};
    expected.insert(expected.end(), own.begin(), own.end());
    EXPECT_EQ(TradeRun(flowPath, today, 1, {"3", "4", "5"}, "5 5"), expected);
    EXPECT_EQ(ReadAll(CountFilePath(flowPath)), CountFileText(stored.phase, stored.count + 3));
    EXPECT_EQ(TradeRun(flowPath, today, 1, {"6"}, "6 6"), (Lines{"answer 6 0", "return 6 6"}));
  }
}

// A count file that is a link to /dev/null keeps no count: it reads as nothing and cannot
// be truncated, but it can be written, so the run starts at 0 and trades.
TEST_F(TraderApiResumeFilesTest, CountFileLinkedToDevNullOpensAndTrades) {
  wuxtest::TempDir flow;
  const std::string flowPath = flow.Path() + "/";
  ASSERT_EQ(symlink("/dev/null", CountFilePath(flowPath).c_str()), 0);
  ExchangeRun today(0, wuxtest::LocalTime(9, 0, 0));
  EXPECT_EQ(TradeRun(flowPath, today, 1, {"1", "2"}, "2 2"),
            (Lines{"answer 1 0", "return 1 1", "answer 2 0", "return 2 2"}));
  EXPECT_EQ(std::filesystem::read_symlink(CountFilePath(flowPath)), "/dev/null");
}

// The flow path has no length limit of the library's own: a long one that exists, and a
// longer one to be made level by level, hold the run's files and the run trades.
TEST_F(TraderApiResumeFilesTest, LongFlowPathsHoldTheFiles) {
  for (size_t length : {2100, 4000}) {
    SCOPED_TRACE(length);
    wuxtest::TempDir flow;
    std::string flowPath = flow.Path() + "/";
    while (flowPath.size() < length) flowPath += std::string(std::min<size_t>(200, length - flowPath.size() - 1), 'd') + "/";
    ASSERT_EQ(flowPath.size(), length);
    if (length == 2100) std::filesystem::create_directories(flowPath);
    ExchangeRun today(0, wuxtest::LocalTime(9, 0, 0));
    EXPECT_EQ(TradeRun(flowPath, today, 1, {"1"}, "1 1"), (Lines{"answer 1 0", "return 1 1"}));
    EXPECT_TRUE(IsFile(flowPath + "TraderApiresume.con"));
    EXPECT_TRUE(IsFile(flowPath + "QryApiresume.con"));
    EXPECT_GT(ReadCountFile(CountFilePath(flowPath)).count, 0);
  }
}

}  // namespace
