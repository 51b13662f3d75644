// The engine's bytes on the wire against a raw loopback front written for the test, and
// the heartbeat settings on stepped clocks.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <string>

#include "session/SessionTestSupport.h"
#include "support/TempDir.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"

namespace {

using namespace enginetest;
using wuxtest::FrontPeer;
using wuxtest::Hex;

const uint32_t kTid = 0x3001;

// The heartbeat tag asking the front for keep-alives every `seconds`: XMP control
// package (type 0, 6 bytes of extension) holding tag 7 with a 4-byte big-endian value.
std::string KeepAliveAsk(const std::string& secondsHex) { return Hex("00 06 00 00 07 04" + secondsHex); }

// One request frame of the test's request path: XMP data package, compression header
// (method 0), FTDC header, then field 0x0001 of 4 bytes.
std::string RequestFrame(const std::string& seriesHex, const std::string& sequenceHex,
                         const std::string& requestIdHex, const std::string& valueHex) {
  return Hex("02 00 00 2a  01 00"
             "0a 00 20 4c  00 08" +
             seriesHex + "00 00 30 01" + sequenceHex + requestIdHex +
             "00 00 00 00  00 00 00 00  00 00 00 00"
             "00 01 00 04" +
             valueHex);
}

class EngineWire : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = MakeEngine(dir_.Path() + "/", "TraderApi", &clock_);
    engine_->SetHeartbeatClock(&heartbeat_);
    spi_.reset(new RecordingSpi);
    engine_->RegisterSpi(spi_.get());
    engine_->RegisterFront(front_.Location().c_str());
  }
  void TearDown() override {
    if (engine_ != nullptr) engine_->Release();
    engine_ = nullptr;
  }
  // Starts the engine and accepts its connection.
  void Connect() {
    engine_->Init();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((peer_ = front_.TryAccept()) < 0 && std::chrono::steady_clock::now() < deadline) {
      poll(nullptr, 0, 1);
    }
    ASSERT_GE(peer_, 0);
    ASSERT_TRUE(spi_->WaitForEvents(1));
  }
  // Reads until at least n bytes came; what came.
  std::string Read(size_t n) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (wire_.size() < n && std::chrono::steady_clock::now() < deadline) {
      FrontPeer::Drain(peer_, &wire_);
      poll(nullptr, 0, 1);
    }
    return wire_;
  }

  wuxtest::TempDir dir_;
  FrontPeer front_;
  CManualClockSource clock_{1700000000u};
  SteppedHeartbeatClock heartbeat_;
  std::unique_ptr<RecordingSpi> spi_;
  CFtdcUserApiImplBase* engine_ = nullptr;
  int peer_ = -1;
  std::string wire_;
};

// The session asks for keep-alives at (time-out - 1) / 3 with a time-out of at least 4 s;
// 0 keeps the framework's settings and asks nothing. Seconds above INT_MAX are INT_MAX, not
// a negative count that would become the shortest time-out.
TEST_F(EngineWire, HeartbeatSettingAskedOfTheFrontThenRequestsNumberedPerSeries) {
  struct Case {
    unsigned int timeout;
    std::string ask;
  } cases[] = {
      {10, KeepAliveAsk("00 00 00 03")},          {2, KeepAliveAsk("00 00 00 01")},
      {0, ""},                                    {UINT_MAX, KeepAliveAsk("2a aa aa aa")},
      {0x80000000u, KeepAliveAsk("2a aa aa aa")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeout);
    TearDown();
    wire_.clear();
    SetUp();
    engine_->SetHeartbeatTimeout(c.timeout);
    Connect();
    ASSERT_EQ(0, RequestPath::Send(engine_, Flow::Dialog, kTid, 7, 0x01020304));
    ASSERT_EQ(0, RequestPath::Send(engine_, Flow::Query, kTid, 8, 0x05060708));
    ASSERT_EQ(0, RequestPath::Send(engine_, Flow::Dialog, kTid, 9, 0x0a0b0c0d));
    std::string dialog1 = RequestFrame("00 01", "00 00 00 01", "00 00 00 07", "01 02 03 04");
    std::string query1 = RequestFrame("00 04", "00 00 00 01", "00 00 00 08", "05 06 07 08");
    std::string dialog2 = RequestFrame("00 01", "00 00 00 02", "00 00 00 09", "0a 0b 0c 0d");
    std::string wire = Read(c.ask.size() + 3 * dialog1.size());
    ASSERT_EQ(c.ask, wire.substr(0, c.ask.size()));
    // The publisher sends series by series: the two dialog requests keep their order.
    std::string requests = wire.substr(c.ask.size());
    EXPECT_TRUE(requests == dialog1 + dialog2 + query1 || requests == dialog1 + query1 + dialog2 ||
                requests == query1 + dialog1 + dialog2)
        << testing::PrintToString(requests);
  }
}

// What the front does, and the reason the engine then reports.
TEST_F(EngineWire, DisconnectionReasons) {
  struct Case {
    const char* what;
    std::string bytes;  // sent by the front; empty: the front closes the connection
    const char* event;
  } cases[] = {
      {"closed by the front", "", "disconnected 0x1001"},
      {"XMP extension of length 1", Hex("02 01 00 00 00"), "disconnected 0x2003"},
      {"FTDC header length 16", Hex("02 00 00 22 01 00 0a 00 10 4c 00 00 00 00") + std::string(24, '\0'),
       "disconnected 0xa001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    engine_->SetReconnectDelay(60000);
    Connect();
    if (c.bytes.empty()) {
      front_.Close(peer_);
    } else {
      FrontPeer::Send(peer_, c.bytes);
    }
    ASSERT_TRUE(spi_->WaitForEvents(2));
    EXPECT_EQ((std::vector<std::string>{"connected", c.event}), spi_->Events());
  }
}

// A lost session is followed by the next round 5000 ms later on the reactor's clock.
TEST_F(EngineWire, NextRoundFiveSecondsAfterALostSession) {
  Connect();
  front_.Close(peer_);
  ASSERT_TRUE(spi_->WaitForEvents(2));
  clock_.Advance(4999);
  // A few passes of the reactor (each waits at most 10 ms) see the clock short of the delay.
  poll(nullptr, 0, 100);
  EXPECT_LT(front_.TryAccept(), 0) << "no attempt before 5000 ms";
  clock_.Advance(1);
  ASSERT_TRUE(spi_->WaitForEvents(3));
  EXPECT_EQ((std::vector<std::string>{"connected", "disconnected 0x1001", "connected"}), spi_->Events());
}

TEST_F(EngineWire, HeartbeatWarningThenTimeOutOnSteppedClocks) {
  Connect();
  // More than five silent seconds (half the default 10 s): the warning, at the next
  // one-second check.
  heartbeat_.seconds += 6;
  clock_.Advance(1000);
  ASSERT_TRUE(spi_->WaitForEvents(2));
  // More than ten in all: the time-out ends the session.
  heartbeat_.seconds += 5;
  clock_.Advance(1000);
  ASSERT_TRUE(spi_->WaitForEvents(3));
  std::vector<std::string> events = spi_->Events();
  EXPECT_EQ((std::vector<std::string>{"connected", "warning 6", "disconnected 0x2001"}), events);
  // No session, no request flow.
  EXPECT_EQ(-1, RequestPath::Send(engine_, Flow::Dialog, kTid, 1));
  EXPECT_EQ(0u, engine_->GetCurrentSessionID());
}

}  // namespace
