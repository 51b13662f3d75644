#include "vimboapi/zenquserapi/UserSubscriber.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "event/ClockSource.h"
#include "ftdprotocol/FtdcPackage.h"

namespace tavir_wux {
namespace {

const uint32_t kStart = 1700000000u;

// A request subscriber without an engine, on a clock that moves only when told.
class FlowControl : public ::testing::Test {
 protected:
  explicit FlowControl(uint16_t topic = 1) : clock_(kStart), subscriber_(nullptr, nullptr, topic, false) {
    subscriber_.SetClock(&clock_);
  }
  void At(uint32_t secondsAfterStart) { clock_.Set(kStart + secondsAfterStart, 0); }
  // Results of n requests, with what they printed.
  std::vector<int> Requests(int n, std::string* printed = nullptr) {
    ::testing::internal::CaptureStdout();
    std::vector<int> results;
    for (int i = 0; i < n; ++i) results.push_back(subscriber_.CheckFlowControl());
    fflush(stdout);
    std::string out = ::testing::internal::GetCapturedStdout();
    if (printed != nullptr) *printed = out;
    return results;
  }
  // One package of the series with the given chain flag.
  void Answer(uint8_t chain) {
    CFTDCPackage package;
    package.ConstructAllocate(64, 100);
    package.PreparePackage(0x1234, chain);
    package.MakePackage();
    subscriber_.HandleMessage(&package);
  }
  // Limits announced now, with the start period passed by the first request at +61 s.
  void EnterNormalPhase(int maxPerSecond, int maxUnfinished) {
    At(0);
    subscriber_.SetLimits(maxPerSecond, maxUnfinished, 60, 0);
    At(61);
    ASSERT_EQ(0, subscriber_.CheckFlowControl());
    ASSERT_FALSE(subscriber_.IsStartPhase());
    ASSERT_EQ(0, subscriber_.GetInFlightCount());
  }

  CManualClockSource clock_;
  CFtdcUserSubscriber subscriber_;
};

class QueryFlowControl : public FlowControl {
 protected:
  QueryFlowControl() : FlowControl(4) {}
};

TEST_F(FlowControl, BeforeAnyAnnouncementNothingIsLimitedOrRecorded) {
  std::string printed;
  std::vector<int> results = Requests(1000, &printed);
  EXPECT_EQ(std::vector<int>(1000, 0), results);
  EXPECT_EQ("", printed);
  EXPECT_EQ(0, subscriber_.GetInFlightCount());
  EXPECT_TRUE(subscriber_.IsStartPhase());
}

TEST_F(FlowControl, AnnouncedPerSecondLimitAfterTheStartPeriod) {
  At(0);
  subscriber_.SetLimits(5, 200, 60, 0);
  // Within the start period (60 s, inclusive) nothing is limited.
  At(60);
  EXPECT_EQ(std::vector<int>(20, 0), Requests(20));
  EXPECT_TRUE(subscriber_.IsStartPhase());
  // The first request later than that passes uncounted and starts the normal phase.
  At(61);
  EXPECT_EQ(0, subscriber_.CheckFlowControl());
  EXPECT_FALSE(subscriber_.IsStartPhase());
  EXPECT_EQ(0, subscriber_.GetInFlightCount());

  std::string printed;
  EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, -3}), Requests(6, &printed));
  EXPECT_EQ("normal phase per-sec reject \n", printed);
  // Calendar seconds: the next second starts a new count.
  At(62);
  EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, -3}), Requests(6));
}

TEST_F(FlowControl, UnansweredLimitReleasedByALastPackage) {
  EnterNormalPhase(0, 2);
  std::string printed;
  EXPECT_EQ((std::vector<int>{0, 0, -2}), Requests(3, &printed));
  EXPECT_EQ("normal phase trade unfinished reject \n", printed);
  // A continued package answers nothing yet; a last one answers the oldest request.
  Answer(FTDC_CHAIN_CONTINUE);
  EXPECT_EQ(-2, subscriber_.CheckFlowControl());
  Answer(FTDC_CHAIN_LAST);
  EXPECT_EQ(1, subscriber_.GetInFlightCount());
  EXPECT_EQ(0, subscriber_.CheckFlowControl());
  // A last package with nothing waited for changes nothing.
  Answer(FTDC_CHAIN_LAST);
  Answer(FTDC_CHAIN_LAST);
  Answer(FTDC_CHAIN_LAST);
  EXPECT_EQ(0, subscriber_.GetInFlightCount());
}

TEST_F(QueryFlowControl, OldestQueryStopsBlockingAfterTheQueryTimeout) {
  EnterNormalPhase(0, 1);
  At(100);
  EXPECT_EQ(0, subscriber_.CheckFlowControl());
  std::string printed;
  At(130);
  EXPECT_EQ(std::vector<int>{-2}, Requests(1, &printed));
  EXPECT_EQ("normal phase qry unfinished reject \n", printed);
  At(131);
  EXPECT_EQ(0, subscriber_.CheckFlowControl());
  EXPECT_EQ(1, subscriber_.GetInFlightCount());
}

TEST_F(FlowControl, ZeroAndNegativeLimitsLimitNothingButStillRecord) {
  struct Case {
    int maxPerSecond;
    int maxUnfinished;
  } cases[] = {{0, 0}, {-1, -1}, {0, -5}, {-3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxPerSecond) + "/" + std::to_string(c.maxUnfinished));
    EnterNormalPhase(c.maxPerSecond, c.maxUnfinished);
    std::string printed;
    EXPECT_EQ(std::vector<int>(300, 0), Requests(300, &printed));
    EXPECT_EQ("", printed);
    EXPECT_EQ(300, subscriber_.GetInFlightCount());
  }
}

TEST_F(FlowControl, AnnouncementOrConnectionEndsTheNormalPhase) {
  EnterNormalPhase(1, 1);
  EXPECT_EQ(0, subscriber_.CheckFlowControl());
  EXPECT_EQ(-2, subscriber_.CheckFlowControl());
  // A new announcement: a new start period from now.
  At(70);
  subscriber_.SetLimits(1, 0, 10, 0);
  EXPECT_TRUE(subscriber_.IsStartPhase());
  EXPECT_EQ(std::vector<int>(5, 0), Requests(5));
  At(81);
  EXPECT_EQ(std::vector<int>(2, 0), Requests(2));
  EXPECT_EQ(-3, subscriber_.CheckFlowControl());
  // A connection: unlimited until the next announcement, however much time passes.
  subscriber_.ResetFlowControl(true);
  At(5000);
  EXPECT_EQ(std::vector<int>(50, 0), Requests(50));
  EXPECT_EQ(0, subscriber_.GetInFlightCount());
}

TEST_F(FlowControl, CancelTakesBackOnlyARecordedRequest) {
  // Start phase: nothing was recorded, nothing is taken back.
  At(0);
  subscriber_.SetLimits(0, 2, 60, 0);
  EXPECT_EQ(0, subscriber_.CheckFlowControl());
  subscriber_.CancelLastRequest();
  At(61);
  EXPECT_EQ(0, subscriber_.CheckFlowControl());  // ends the start period, unrecorded
  EXPECT_EQ(0, subscriber_.CheckFlowControl());
  EXPECT_EQ(0, subscriber_.CheckFlowControl());
  EXPECT_EQ(2, subscriber_.GetInFlightCount());
  subscriber_.CancelLastRequest();
  subscriber_.CancelLastRequest();  // once per check
  EXPECT_EQ(1, subscriber_.GetInFlightCount());
  EXPECT_EQ(0, subscriber_.CheckFlowControl());
  // A refused request recorded nothing either.
  EXPECT_EQ(-2, subscriber_.CheckFlowControl());
  subscriber_.CancelLastRequest();
  EXPECT_EQ(2, subscriber_.GetInFlightCount());
}

TEST(UserSubscriber, OtherTopicsAreNeverLimitedAndCountTheirPackages) {
  CManualClockSource clock(kStart);
  CFtdcUserSubscriber subscriber(nullptr, nullptr, 2, false);
  subscriber.SetClock(&clock);
  subscriber.SetLimits(1, 1, 0, 0);
  clock.Set(kStart + 10, 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(0, subscriber.CheckFlowControl());
  EXPECT_EQ(0, subscriber.GetInFlightCount());
  EXPECT_EQ(2, subscriber.GetSequenceSeries());
  EXPECT_EQ(2, subscriber.GetTopicID());

  CFTDCPackage package;
  package.ConstructAllocate(64, 100);
  package.PreparePackage(0x1234, FTDC_CHAIN_LAST);
  subscriber.HandleMessage(&package);
  subscriber.HandleMessage(&package);
  EXPECT_EQ(2, subscriber.GetReceivedCount());
  // Same phase: the count stays; a new phase starts it again.
  subscriber.SetCommPhaseNo(0);
  EXPECT_EQ(2, subscriber.GetReceivedCount());
  subscriber.SetCommPhaseNo(20261214 % 65536);
  EXPECT_EQ(0, subscriber.GetReceivedCount());
}

}  // namespace
}  // namespace tavir_wux
