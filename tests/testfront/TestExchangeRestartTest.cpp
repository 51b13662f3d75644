// The test exchange across a restart of its front: a trade engine that holds a count of
// the private topic from the earlier run, restarted with its flow directory or still
// running and reconnecting, gets the return of its next order from the new run, whatever
// its resume type, without a gap that would end its connection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ftdfield/FtdData.h"
#include "startup/WuxRegister.h"
#include "support/TempDir.h"
#include "testfront/ExchangeStart.h"
#include "testfront/ExchangeTrader.h"
#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"

namespace {

using tavir_wux::CTestExchange;
using tavir_wux::CTestFront;

constexpr uint16_t kMarketTopic = 100;

// One front and the exchange played on it, started at a given time.
struct ExchangeRun {
  ExchangeRun(int port, std::chrono::system_clock::time_point start) : front(port), exchange(&front, kMarketTopic, start) {}
  CTestFront front;
  CTestExchange exchange;
};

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

}  // namespace
