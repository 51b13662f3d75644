// The test exchange across a restart of its front: a trade engine that holds a count of
// the private topic from the earlier run, restarted with its flow directory or still
// running and reconnecting, gets the return of its next order from the new run, whatever
// its resume type, without a gap that would end its connection. A count beyond the
// topic's end (of a later run, or a damaged file) is answered alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ftdfield/FtdData.h"
#include "startup/WuxRegister.h"
#include "support/TempDir.h"
#include "testfront/ExchangeStart.h"
#include "testfront/ExchangeTrader.h"
#include "vimboapi/zenquserapi/TopicsFiles.h"

namespace {

using wuxtest::ExchangeRun;

enum class Client { kRestarted, kRunning };

// Resume type, client, and when the earlier run started: a second before the new one the
// same day (its numbers lie below the new ones), or yesterday afternoon (its numbers lie
// above, in another trading day).
typedef std::tuple<int, Client, bool> RestartCase;

class TestExchangeRestartTest : public ::testing::TestWithParam<RestartCase> {
 public:
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }
};

TEST_P(TestExchangeRestartTest, NextOrderReturnArrivesFromTheNewRun) {
  const int resumeType = std::get<0>(GetParam());
  const Client kind = std::get<1>(GetParam());
  const bool yesterday = std::get<2>(GetParam());
  wuxtest::TempDir flow;
  const std::string flowPath = flow.Path() + "/";

  auto earlier = std::unique_ptr<ExchangeRun>(
      new ExchangeRun(0, yesterday ? wuxtest::LocalTime(15, 0, 0, -1) : wuxtest::LocalTime(9, 0, 0)));
  const int port = earlier->front.Port();
  std::unique_ptr<wuxtest::ExchangeTrader> trader(new wuxtest::ExchangeTrader(flowPath, earlier->front.Location(), resumeType));
  trader->LogIn(1);
  trader->InsertOrder("1");
  ASSERT_TRUE(trader->log.WaitFor("return 1 1"));
  if (kind == Client::kRestarted) trader.reset();

  // The new run listens on the port before the earlier one's connections end.
  earlier->front.SetAccepting(false);
  ExchangeRun later(port, wuxtest::LocalTime(9, 0, 1));
  earlier.reset();

  std::vector<std::string> expected{"connected", "login 0", "return 1 1", "disconnected"};
  if (kind == Client::kRestarted) {
    trader.reset(new wuxtest::ExchangeTrader(flowPath, later.front.Location(), resumeType));
    expected.clear();
  }
  const size_t nth = kind == Client::kRestarted ? 1 : 2;
  trader->LogIn(nth);
  trader->InsertOrder("2");
  EXPECT_TRUE(trader->log.WaitFor("return 1 2"));
  // A gap would have ended the connection first; an old return would have come again.
  for (const char* line : {"connected", "login 0", "return 1 2"}) expected.push_back(line);
  EXPECT_EQ(trader->log.Lines(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    ResumeTypes, TestExchangeRestartTest,
    ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(Client::kRestarted, Client::kRunning),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<RestartCase>& info) {
      return "Resume" + std::to_string(std::get<0>(info.param)) +
             (std::get<1>(info.param) == Client::kRestarted ? "Restarted" : "Running") +
             (std::get<2>(info.param) ? "AfterYesterday" : "SameDay");
    });

// One run of a trader resuming the private topic from its flow directory: logs in,
// inserts an order with localId and returns the callbacks once the order's return has come
// (or the wait has ended).
std::vector<std::string> TradeOnce(const std::string& flowPath, const std::string& front, const std::string& localId,
                                   const std::string& orderSysId) {
  wuxtest::ExchangeTrader trader(flowPath, front, 1);
  trader.LogIn(1);
  trader.InsertOrder(localId.c_str());
  EXPECT_TRUE(trader.log.WaitFor("return " + orderSysId + " " + localId)) << "order " << localId;
  return trader.log.Lines();
}

typedef std::vector<std::string> Lines;

// Rewrites the private topic's count in the flow directory, keeping its phase.
void StorePrivateCount(const std::string& flowPath, int32_t count) {
  const std::string path = flowPath + "Private.con";
  const topicstest::CountFile stored = topicstest::ReadCountFile(path);
  ASSERT_GE(stored.phase, 0);
  topicstest::WriteAll(path, topicstest::CountFileText(stored.phase, count));
}

class TestExchangeCountBeyondEndTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }
};

// A damaged count far beyond the topic: the client is told where the topic starts and is
// sent the whole run, the first order's return again with it; the count it then stores
// serves the next run.
TEST_F(TestExchangeCountBeyondEndTest, DamagedCountStillGetsEveryReturn) {
  wuxtest::TempDir flow;
  const std::string flowPath = flow.Path() + "/";
  ExchangeRun run(0, wuxtest::LocalTime(9, 0, 0));
  EXPECT_EQ(TradeOnce(flowPath, run.front.Location(), "1", "1"), (Lines{"connected", "login 0", "return 1 1"}));
  StorePrivateCount(flowPath, 2000000000);
  EXPECT_EQ(TradeOnce(flowPath, run.front.Location(), "2", "2"),
            (Lines{"connected", "login 0", "return 1 1", "return 2 2"}));
  EXPECT_EQ(TradeOnce(flowPath, run.front.Location(), "3", "3"), (Lines{"connected", "login 0", "return 3 3"}));
}

// Two fronts started 2 s apart: a flow directory used with the newer one holds a count
// beyond the older one's topic, and gets every return there all the same, in each run.
TEST_F(TestExchangeCountBeyondEndTest, CountOfANewerFrontStillGetsEveryReturn) {
  wuxtest::TempDir flow;
  const std::string flowPath = flow.Path() + "/";
  ExchangeRun older(0, wuxtest::LocalTime(9, 0, 0));
  ExchangeRun newer(0, wuxtest::LocalTime(9, 0, 2));
  EXPECT_EQ(TradeOnce(flowPath, newer.front.Location(), "1", "1"), (Lines{"connected", "login 0", "return 1 1"}));
  EXPECT_EQ(TradeOnce(flowPath, older.front.Location(), "2", "1"), (Lines{"connected", "login 0", "return 1 2"}));
  EXPECT_EQ(TradeOnce(flowPath, older.front.Location(), "3", "2"), (Lines{"connected", "login 0", "return 2 3"}));
}

}  // namespace
