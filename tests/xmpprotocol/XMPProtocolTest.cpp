/*
 * Drives a full stack of channel layer, XMP layer and a consuming upper layer over a socket pair.
 * Bytes written at the peer end go up through HandleInput, and frames the layers send are read
 * back at the peer end. Silence is measured on a test-owned heartbeat clock that Tick advances one
 * second per OnTimer call, while the reactor's wall clock only feeds report texts. Several tests
 * first drain the peer end so that an earlier heartbeat announcement does not mix with the bytes
 * under test.
 */
#include "xmpprotocol/XMPProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "channelprotocol/ChannelProtocol.h"
#include "channelprotocol/ProtocolTestSupport.h"
#include "channelprotocol/SocketPairChannel.h"
#include "event/ClockSource.h"
#include "event/SelectReactor.h"
#include "support/ChildProcess.h"

using namespace tavir_wux;
using wuxtest::Bytes;

namespace {

class TestHeartbeatClock : public CHeartbeatClock {
 public:
  // Starts at 5000 and moves only when a test changes now, so every second of silence is counted
  // exactly.
  uint32_t GetSeconds() override { return now; }
  uint32_t now = 5000;
};

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes Frame(unsigned char type, const std::string& content) {
  // Byte 1, the extension length, stays zero from the vector's value-initialisation, so the result
  // is a plain frame with no extension.
  Bytes b(4 + content.size());
  b[0] = type;
  b[2] = static_cast<unsigned char>(content.size() >> 8);
  b[3] = static_cast<unsigned char>(content.size());
  std::copy(content.begin(), content.end(), b.begin() + 4);
  return b;
}

const Bytes kKeepAlive{0x00, 0x02, 0x00, 0x00, 0x05, 0x00};

Bytes HeartbeatTag(uint32_t seconds) {
  // A type-0 package whose 6-byte extension holds the tag byte, a data length of 4 and the seconds
  // in big-endian order.
  return {0x00, 0x06, 0x00, 0x00, 0x07, 0x04, static_cast<unsigned char>(seconds >> 24),
          static_cast<unsigned char>(seconds >> 16), static_cast<unsigned char>(seconds >> 8),
          static_cast<unsigned char>(seconds)};
}

// channel layer, XMP layer (id 0) and an upper layer (id 2) over a stream socket pair,
// with a recording session; the heartbeat clock and the reactor's wall clock are the
// test's.
class XMPStack : public ::testing::Test {
 protected:
  XMPStack() {
    CChannelProtocol::SetCacheBlockCount(10);
    channelLayer.reset(new CChannelProtocol(&reactor, pair.channel, 4358));
    channelLayer->SetSession(&session);
    xmp.reset(new CXMPProtocol(&reactor, &clock));
    xmp->AttachLower(channelLayer.get(), 0);
    xmp->SetSession(&session);
    upper.reset(new wuxtest::ConsumingUpper(&reactor));
    upper->AttachLower(xmp.get(), 2);
    channelLayer->EnableSendNoDelay();
  }
  // Tears the stack down from the top so that each layer goes before the one it is attached to.
  ~XMPStack() override {
    upper.reset();
    xmp.reset();
    channelLayer.reset();
    CChannelProtocol::SetCacheBlockCount(1000);
  }

  // One heartbeat check per second of the heartbeat clock.
  void Tick(int seconds = 1) {
    for (int i = 0; i < seconds; ++i) {
      clock.now += 1;
      xmp->OnTimer(1);
    }
  }
  void PeerSends(const Bytes& bytes) {
    ASSERT_TRUE(pair.PeerWrite(bytes));
    channelLayer->HandleInput();
  }
  std::vector<std::string> Received() const { return upper->sink.packages; }

  CManualClockSource wallClock{1700000000u, 0};
  CSelectReactor reactor{true, &wallClock};
  TestHeartbeatClock clock;
  wuxtest::EventRecorder session{&reactor};
  wuxtest::SocketPair pair{CHANNEL_STREAM};
  std::unique_ptr<CChannelProtocol> channelLayer;
  std::unique_ptr<CXMPProtocol> xmp;
  std::unique_ptr<wuxtest::ConsumingUpper> upper;
};

}  // namespace

// Sending one byte per read forces reassembly across reads. Sending everything at once forces the
// layer to split five packages out of one buffer.
TEST_F(XMPStack, FramesSplitAcrossReadsAndJoinedInOneRead) {
  Bytes stream = Frame(2, "first") + kKeepAlive + Frame(2, "") + Frame(2, std::string(3000, 'x')) + Frame(2, "last");
  // One byte per read.
  for (unsigned char b : stream) PeerSends(Bytes{b});
  // Neither a keep-alive nor an empty content reaches the upper layer.
  const std::vector<std::string> expected = {"first", std::string(3000, 'x'), "last"};
  EXPECT_EQ(Received(), expected);
  // All in one read.
  upper->sink.packages.clear();
  PeerSends(stream);
  EXPECT_EQ(Received(), expected);
  EXPECT_TRUE(session.events.empty());
}

TEST_F(XMPStack, UpperPackagesAreFramedWithTheirLayersId) {
  CPackage package;
  package.ConstructAllocate(5, xmp->GetHeaderReserve());
  package.AllocateMax();
  package.Truncate(0);
  package.AppendData("hello", 5);
  EXPECT_EQ(xmp->Push(&package, upper.get()), 0);
  EXPECT_EQ(pair.PeerRead(), Frame(2, "hello"));
}

TEST_F(XMPStack, HeartbeatTimeoutSettingAndItsAnnouncement) {
  struct Case {
    unsigned int seconds;
    uint32_t timeout;
    uint32_t warning;
    Bytes sent;
  };
  // In order on one layer: the fresh layer's 120 changes nothing and sends nothing.
  const std::vector<Case> cases = {
      {120, 120, 80, {}},
      {10, 10, 5, HeartbeatTag(3)},
      {10, 10, 5, {}},
      {0, 4, 0, HeartbeatTag(1)},
      {3, 4, 1, HeartbeatTag(1)},
      {61, 61, 30, HeartbeatTag(20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    xmp->SetHeartbeatTimeout(c.seconds);
    EXPECT_EQ(xmp->GetHeartbeatTimeout(), c.timeout);
    EXPECT_EQ(xmp->GetWarningTime(), c.warning);
    EXPECT_EQ(pair.PeerRead(), c.sent);
  }
}

TEST_F(XMPStack, PeersHeartbeatTagSetsTheSendInterval) {
  struct Case {
    const char* name;
    Bytes bytes;
    uint32_t interval;
  };
  // The interval is taken only from a well-formed tag 7 with 4 data bytes lying inside a type-0
  // package's extension. Each ignored row therefore leaves the 20 set by the first row.
  const std::vector<Case> cases = {
      {"tag 7 of 20 seconds", HeartbeatTag(20), 20},
      {"data length 3 is ignored", Bytes{0, 5, 0, 0, 7, 3, 0, 0, 9}, 20},
      // The data would lie in the content: never read as the interval.
      {"data past the extension", Bytes{0, 2, 0, 4, 7, 4, 0, 0, 0, 9}, 20},
      {"data past a longer extension", Bytes{0, 5, 0, 1, 7, 4, 0, 0, 9, 9}, 20},
      {"tag 7 in an upper layer's package", Bytes{2, 6, 0, 0, 7, 4, 0, 0, 0, 9}, 20},
      {"tag 7 of 0 seconds", HeartbeatTag(0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PeerSends(c.bytes);
    EXPECT_EQ(xmp->GetSendInterval(), c.interval);
    EXPECT_EQ(xmp->GetHeartbeatTimeout(), 120u);
  }
  EXPECT_TRUE(pair.PeerRead().empty()) << "without negotiation nothing is answered";
  EXPECT_TRUE(session.events.empty());
}

TEST_F(XMPStack, NegotiationTakesThePeersIntervalAndAnswers) {
  // With negotiation on, the peer's 20 yields a time-out of 64 with a warning time of half that.
  // The answer announces 21, which is 64 divided by three, rounded down.
  xmp->EnableNegotiation(true);
  PeerSends(HeartbeatTag(20));
  EXPECT_EQ(xmp->GetSendInterval(), 20u);
  EXPECT_EQ(xmp->GetHeartbeatTimeout(), 64u);
  EXPECT_EQ(xmp->GetWarningTime(), 32u);
  EXPECT_EQ(pair.PeerRead(), HeartbeatTag(21));
  // The same interval again gives the same time-out: no answer.
  PeerSends(HeartbeatTag(20));
  EXPECT_TRUE(pair.PeerRead().empty());
}

TEST_F(XMPStack, SilenceWarnsThenTimesOut) {
  // A time-out of 10 gives a warning time of 5, so the first warning comes on the sixth second of
  // silence and the time-out on the eleventh. Reading the peer end discards the announcement this
  // setting sends.
  xmp->SetHeartbeatTimeout(10);
  pair.PeerRead();
  wuxtest::ReportRecorder reports;
  for (int second = 1; second <= 11; ++second) {
    SCOPED_TRACE(second);
    Tick();
    if (second == 6) {
      ASSERT_EQ(session.Ids(), std::vector<int>{EVENT_XMP_HEARTBEAT_WARNING});
      EXPECT_EQ(session.events[0].dw, 6u) << "the seconds of silence";
      EXPECT_EQ(session.events[0].param, xmp.get());
    } else if (second == 11) {
      EXPECT_EQ(session.Ids(), (std::vector<int>{EVENT_XMP_HEARTBEAT_WARNING, EVENT_XMP_HEARTBEAT_TIMEOUT}));
      std::vector<int> levels;
      // Both times in the report are 1700000000 because the wall clock never moves in this test.
      // Exactly one such report is expected, at LOG_INFO.
      for (const auto& report : reports.Reports()) {
        if (report.text.find("Heartbeat Receive Timeout, CurrentTime=1700000000 LastTime=1700000000") !=
            std::string::npos) {
          levels.push_back(report.level);
        }
      }
      EXPECT_EQ(levels, std::vector<int>{LOG_INFO});
    } else {
      EXPECT_EQ(session.events.size(), second < 6 ? 0u : 1u);
    }
  }
  // Warnings repeat after each further warning time: time-out 4 with warning time 0
  // warns at every check until the time-out.
  session.events.clear();
  // 0 gives a time-out of 4 with a warning time of 0, and the keep-alive restarts the silence
  // count. Five ticks then give four warnings, and the time-out comes on the fifth.
  xmp->SetHeartbeatTimeout(0);
  PeerSends(kKeepAlive);
  Tick(5);
  EXPECT_EQ(session.Ids(), (std::vector<int>{EVENT_XMP_HEARTBEAT_WARNING, EVENT_XMP_HEARTBEAT_WARNING,
                                             EVENT_XMP_HEARTBEAT_WARNING, EVENT_XMP_HEARTBEAT_WARNING,
                                             EVENT_XMP_HEARTBEAT_TIMEOUT}));
  EXPECT_EQ(session.events[3].dw, 1u);
}

TEST_F(XMPStack, AnyTrafficOncePerWarningTimeKeepsTheConnectionQuiet) {
  xmp->SetHeartbeatTimeout(10);
  // Traffic every 5 ticks keeps silence at no more than 5 seconds, one short of the first warning
  // at 6 with a time-out of 10.
  for (int round = 0; round < 20; ++round) {
    Tick(5);
    PeerSends(round % 2 == 0 ? kKeepAlive : Frame(2, "data"));
  }
  EXPECT_TRUE(session.events.empty());
}

TEST_F(XMPStack, KeepAlivesLeaveAfterTheSendIntervalOfQuiet) {
  // The peer sets a send interval of 3. Draining the peer end clears anything already queued, so
  // only keep-alives are read afterwards.
  PeerSends(HeartbeatTag(3));
  pair.PeerRead();
  Tick(2);
  EXPECT_TRUE(pair.PeerRead().empty());
  Tick();
  EXPECT_EQ(pair.PeerRead(), kKeepAlive) << "at exactly the interval";
  // The keep-alive itself counts as sending, so the next one is due three quiet seconds later, not
  // on the next tick.
  Tick(2);
  EXPECT_TRUE(pair.PeerRead().empty());
  // Sending counts as traffic: no keep-alive while the upper layer sends.
  CPackage package;
  package.ConstructAllocate(1, xmp->GetHeaderReserve());
  package.AllocateMax();
  // Pushing the upper package restarts the quiet count just as a keep-alive does. The following
  // read removes that frame from the peer end.
  xmp->Push(&package, upper.get());
  pair.PeerRead();
  Tick(2);
  EXPECT_TRUE(pair.PeerRead().empty());
  Tick();
  EXPECT_EQ(pair.PeerRead(), kKeepAlive);
}

TEST_F(XMPStack, WallClockStepsDoNotCountAsSilence) {
  xmp->SetHeartbeatTimeout(10);
  wuxtest::ReportRecorder reports;
  // The wall clock jumps back an hour, then forward a day; the heartbeat clock goes on
  // one second per tick.
  wallClock.Set(1700000000u - 3600, 0);
  // RunOnePass lets the reactor take in the stepped wall clock before the next ticks.
  reactor.RunOnePass();
  Tick(3);
  wallClock.Set(1700000000u + 86400, 0);
  reactor.RunOnePass();
  // Five heartbeat seconds have passed, one short of the warning at 6, whatever the wall clock
  // did.
  Tick(2);
  EXPECT_TRUE(session.events.empty());
  Tick();
  ASSERT_EQ(session.Ids(), std::vector<int>{EVENT_XMP_HEARTBEAT_WARNING});
  // Reports still print wall-clock times.
  EXPECT_TRUE(reports.Contains("Heartbeat Receive Warning, CurrentTime=1700086400 LastTime=1700000000"));
}

// Every other test gives the layer its own clock; a layer given none reads the reactor's
// monotonic seconds (refreshed each pass), not the wall clock: a day's jump of the wall
// clock is no silence.
TEST_F(XMPStack, ALayerGivenNoClockMeasuresSilenceOnTheMonotonicClock) {
  // Without its own clock the layer falls back to the reactor's monotonic seconds, so the day-long
  // wall-clock step below adds no silence.
  xmp->SetHeartbeatClock(nullptr);
  wallClock.Set(1700000000u + 86400, 0);
  reactor.RunOnePass();
  xmp->OnTimer(1);
  EXPECT_TRUE(session.events.empty()) << "a wall-clock jump counted as silence";
}

TEST_F(XMPStack, HeartbeatCheckRunsOnTheLayersTimer) {
  xmp->SetHeartbeatTimeout(10);
  pair.PeerRead();
  // Each pass moves the heartbeat clock one second and lets the reactor fire the layer's timer.
  // Seven seconds pass the warning at 6 but stay short of the time-out at 11, so one warning
  // results.
  for (int i = 0; i < 7; ++i) {
    wallClock.Advance(1000);
    clock.now += 1;
    reactor.RunOnePass();
  }
  EXPECT_EQ(session.Ids(), std::vector<int>{EVENT_XMP_HEARTBEAT_WARNING});
}

TEST_F(XMPStack, MalformedFramingIsAProtocolError) {
  struct Case {
    const char* name;
    Bytes bytes;
    int result;
  };
  // 0x1001 is 4097 bytes of content, over the 4096 limit. Extension lengths of 1 and of 200 lie
  // outside the accepted range of 2 to 127. HandleInput passes on the decoder's code.
  const std::vector<Case> cases = {
      {"content over 4096", Bytes{2, 0, 0x10, 0x01}, -2},
      {"extension length 1", Bytes{0, 1, 0, 0, 5}, -3},
      {"extension length 200", Bytes{0, 200, 0, 0}, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh pair and fresh layers for each row keep one row's error from carrying into the next.
    // The valid "ok" frame ahead of the bad one must still be accepted.
    wuxtest::SocketPair fresh(CHANNEL_STREAM);
    CChannelProtocol bottom(&reactor, fresh.channel, 4358);
    CXMPProtocol layer(&reactor, &clock);
    layer.AttachLower(&bottom, 0);
    layer.SetSession(&session);
    session.events.clear();
    ASSERT_TRUE(fresh.PeerWrite(Frame(2, "ok") + c.bytes));
    EXPECT_EQ(bottom.HandleInput(), c.result);
    EXPECT_EQ(session.Ids(), std::vector<int>{EVENT_XMP_PROTOCOL_ERROR});
  }
}

TEST(XMPFraming, NoHeaderRoomStopsTheProcess) {
  struct Case {
    const char* name;
    void (*body)();
  };
  // The header needs 4 bytes, so a reserve of 3 fails. The heartbeat extension needs 6 bytes (tag,
  // length and 4 data bytes), so a reserve of 5 fails.
  const Case cases[] = {
      {"framing a package without room",
       [] {
         CSelectReactor reactor(true);
         CXMPProtocol layer(&reactor);
         CPackage package;
         package.ConstructAllocate(8, 3);  // one byte short of the header
         package.AllocateMax();
         layer.Push(&package, nullptr);
       }},
      {"an extension without room",
       [] {
         CXMPPackage package;
         package.ConstructAllocate(0, 5);
         const unsigned char seconds[4] = {0, 0, 0, 3};
         package.EncodeExtHeader(XMP_TAG_HEARTBEAT_TIMEOUT, seconds, 4);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The failure ends the process with status 1, so each body runs in a child process. Reports go
    // to stderr, where the message is matched.
    wuxtest::ChildResult r = wuxtest::RunInChild([&c] {
      wuxtest::ReportToStderr();
      c.body();
    });
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "") << "the emergency form prints nothing";
    EXPECT_NE(r.err.find("EmergencyExit 1 :[uxw_frame] Error: EncodeHeader, pBuf is NULL ! in line "), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(" of file source/xmpprotocol/XMPPackage"), std::string::npos) << r.err;
  }
}
