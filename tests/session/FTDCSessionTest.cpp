/*
 * Drives CFTDCSession and CXMPSession through a stepped reactor against a real loopback peer. Time
 * moves only when a test moves it, on both the heartbeat clock and the reactor. TestSessionFactory
 * records connections, disconnections and warnings. The client's bytes are drained from the peer
 * into wire and compared with expected frames, while PeerFrame builds the bytes the peer sends
 * back. The parameterised suite walks kReasonCases, and DirectSessionTest builds sessions straight
 * on a connected channel.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "channelprotocol/ChannelProtocol.h"
#include "flow/CachedFlow.h"
#include "ftdprotocol/FTDCProtocol.h"
#include "ftdprotocol/FtdcPackage.h"
#include "network/Channel.h"
#include "network/NetworkFactory.h"
#include "network/ServiceName.h"
#include "session/FTDCSession.h"
#include "session/SessionCallback.h"
#include "session/SessionTestSupport.h"
#include "session/TestSessionFactory.h"
#include "support/ChildProcess.h"
#include "xmpprotocol/XMPProtocol.h"

using namespace tavir_wux;
using namespace wuxtest;

namespace {

const std::string kAnnounce3s = Hex("00 06 00 00 07 04 00 00 00 03");  // keep-alives every 3 s
// Expected byte for byte on the wire once the send interval passes with nothing else sent.
const std::string kKeepAlive = Hex("00 02 00 00 05 00");

// Writes the low 16 bits of v, high byte first. Be16(0x1234) gives 0x12 0x34; the char casts keep
// only the low 8 bits of each shifted value.
std::string Be16(unsigned v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v)}; }
// Be32(0x00abcdef) is Be16(0x00ab) + Be16(0xcdef), giving 00 ab cd ef.
std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xffff); }

// One FTDC package as a peer frames it: XMP header (type 2, the compression layer), the
// compression header (upper layer 1, plain) and the FTDC header and content.
std::string PeerFrame(char type, uint32_t tid, const std::string& content = "", int headerLength = 32) {
  // The header written below is four single bytes, two 16-bit fields, a 32-bit TID and 20 zero
  // bytes: 32 bytes in all, the default headerLength. Passing 16 therefore declares less than is
  // written.
  std::string ftdc;
  ftdc += '\x0a';
  ftdc += type;
  ftdc += static_cast<char>(headerLength);
  ftdc += 'L';
  // For "abcd" this field is 00 04, making the package 36 bytes, which is what the handler test
  // records.
  ftdc += Be16(static_cast<unsigned>(content.size()));
  ftdc += Be16(0);  // series 0: no subscriber, so the response handler gets it
  ftdc += Be32(tid);
  ftdc += std::string(20, '\0');
  ftdc += content;
  // Two bytes of compression header go in front of the FTDC bytes.
  std::string compressed = "\x01" + std::string(1, '\0') + ftdc;
  // The outer header is the type byte 0x02, a zero byte and the 16-bit size of everything after
  // it. For empty content that size is 2 + 32 = 34.
  return std::string(1, '\x02') + std::string(1, '\0') + Be16(static_cast<unsigned>(compressed.size())) + compressed;
}

// A request as the engine appends it to its dialog flow: TID, request id, one field.
void AppendRequest(CFlow* flow, uint32_t tid, uint32_t requestId, const char body[4]) {
  // Builds the request in order: prepare with the TID and the chain marker, set the request id,
  // add one four-byte field, then finish the package before appending its bytes to the flow.
  CFTDCPackage package;
  package.ConstructAllocate(4000, 1000);
  package.PreparePackage(tid, FTDC_CHAIN_LAST);
  package.GetFTDCHeader()->SetRequestId(requestId);
  // Exactly four bytes are copied, so body needs no terminator.
  memcpy(package.AddField(0x0102, 4), body, 4);
  package.MakePackage();
  ASSERT_GE(flow->Append(package.Address(), package.Length()), 0);
}

class FTDCSessionTest : public ::testing::Test {
 public:
  void SetUp() override { UseLibraryNetworkSetup(); }

  // A factory of one session on the front, connected; the peer's end in peer.
  void Connect(int heartbeatTimeout = 0, std::function<void(CFTDCSession*)> prepare = nullptr) {
    // A new factory per call, run by the stepped reactor and timed by the test's heartbeat clock.
    factory = std::make_unique<TestSessionFactory>(&r.reactor, 1);
    factory->heartbeatClock = &heartbeat;
    factory->heartbeatTimeout = heartbeatTimeout;
    // prepare runs on the session the factory creates, before any traffic, so a test can publish a
    // flow or register a handler.
    factory->prepare = std::move(prepare);
    factory->SetRandomStart(false);
    factory->RegisterFront(front.Location().c_str());
    factory->Start();
    // The predicate also stores the accepted descriptor into peer, so on success both ends of the
    // connection are known.
    ASSERT_TRUE(r.PumpUntil([&] { return !factory->connected.empty() && (peer = front.TryAccept()) >= 0; }));
  }
  // Pumps until the peer holds n bytes from the client (or the client closed).
  bool ReadWire(size_t n) {
    return r.PumpUntil([&] {
      // Drain returns false once the client has closed; the trailing && open keeps open false
      // after that.
      open = FrontPeer::Drain(peer, &wire) && open;
      // Stops on enough bytes or on close, but the result is true only when n bytes arrived.
      return wire.size() >= n || !open;
    }) && wire.size() >= n;
  }
  // Pumps until the client has closed the connection.
  bool WaitClosed() {
    return r.PumpUntil([&] {
      open = FrontPeer::Drain(peer, &wire) && open;
      return !open;
    });
  }

  SteppedReactor r;
  FrontPeer front;
  TestHeartbeatClock heartbeat;
  // The flow that the first test publishes and appends requests to.
  CCachedFlow dialog{false, 0, 32768, 1};
  std::unique_ptr<TestSessionFactory> factory;
  // Stays -1 until Connect accepts the client's connection.
  int peer = -1;
  std::string wire;
  bool open = true;
};

TEST_F(FTDCSessionTest, ClientAnnouncesItsHeartbeatThenFramesEachPublishedPackage) {
  Connect(10, [&](CFTDCSession* session) { session->Publish(&dialog, 1, 0); });
  // Appended after connecting. The wire must carry the announcement first, then one frame per
  // request in append order.
  AppendRequest(&dialog, 0x12345678, 7, "ABCD");
  AppendRequest(&dialog, 0x00003001, 8, "WXYZ");

  std::string frame1 = Hex("02 00 00 2a  01 00"
                           "0a 00 20 4c 00 08 00 01  12 34 56 78  00 00 00 01  00 00 00 07"
                           "00 00 00 00 00 00 00 00 00 00 00 00"
                           "01 02 00 04 41 42 43 44");
  std::string frame2 = Hex("02 00 00 2a  01 00"
                           "0a 00 20 4c 00 08 00 01  00 00 30 01  00 00 00 02  00 00 00 08"
                           "00 00 00 00 00 00 00 00 00 00 00 00"
                           "01 02 00 04 57 58 59 5a");
  std::string expected = kAnnounce3s + frame1 + frame2;
  // Compared whole, so any change in framing, header fields or order shows here.
  ASSERT_TRUE(ReadWire(expected.size()));
  EXPECT_EQ(wire, expected);
}

TEST_F(FTDCSessionTest, KeepAliveFollowsTheIntervalThePeerAsksFor) {
  Connect();
  // The peer announces its own interval; the pump runs until the client's XMP layer has taken 2 as
  // its send interval.
  FrontPeer::Send(peer, Hex("00 06 00 00 07 04 00 00 00 02"));
  CXMPProtocol* xmp = factory->Live()->GetXMPProtocol();
  ASSERT_TRUE(r.PumpUntil([&] { return xmp->GetSendInterval() == 2; }));

  // Each step moves the heartbeat clock and the reactor by one second together; after 1 s nothing
  // is due yet.
  heartbeat.seconds += 1;
  r.Advance(1000);
  r.Pump();
  FrontPeer::Drain(peer, &wire);
  EXPECT_EQ(wire, "");

  heartbeat.seconds += 1;
  r.Advance(1000);
  // At 2 s, the interval the peer asked for, exactly one keep-alive arrives.
  ASSERT_TRUE(ReadWire(kKeepAlive.size()));
  EXPECT_EQ(wire, kKeepAlive);
  EXPECT_TRUE(factory->disconnected.empty());
}

TEST_F(FTDCSessionTest, SilentPeerIsWarnedThenTimedOutAndTheFactoryReconnectsAfterTheInterval) {
  // Timeout 10 s: at 5 s of silence there is no warning, at 6 s one warning carries 6 as its
  // parameter, and at 11 s the session ends with EVENT_XMP_HEARTBEAT_TIMEOUT.
  Connect(10);
  ASSERT_TRUE(ReadWire(kAnnounce3s.size()));
  CSession* first = factory->connected.back();

  heartbeat.seconds += 5;
  r.Advance(1000);
  EXPECT_TRUE(factory->warnings.empty()) << "a warning needs more than the warning time";

  heartbeat.seconds += 1;
  r.Advance(1000);
  ASSERT_EQ(factory->warnings.size(), 1u);
  EXPECT_EQ(factory->warnings[0].session, first);
  EXPECT_EQ(factory->warnings[0].event, EVENT_XMP_HEARTBEAT_WARNING);
  EXPECT_EQ(factory->warnings[0].param, 6);
  EXPECT_TRUE(factory->disconnected.empty()) << "a warning keeps the session";

  heartbeat.seconds += 5;
  r.Advance(1000);
  ASSERT_TRUE(WaitClosed());
  ASSERT_EQ(factory->disconnected.size(), 1u);
  EXPECT_EQ(factory->disconnected[0].session, first);
  EXPECT_EQ(factory->disconnected[0].reason, EVENT_XMP_HEARTBEAT_TIMEOUT);
  EXPECT_EQ(factory->GetSessionCount(), 0);

  // Reconnection waits 5000 ms of reactor time after the disconnection. At 4999 ms one connection
  // is still recorded; the 5000th ms brings the second.
  r.Advance(4999);
  r.Pump();
  EXPECT_EQ(factory->connected.size(), 1u);
  r.Advance(1);
  ASSERT_TRUE(r.PumpUntil([&] { return factory->connected.size() == 2u; }));
  EXPECT_EQ(factory->disconnected.size(), 1u);
}

class FTDCSessionReasonTest : public FTDCSessionTest, public ::testing::WithParamInterface<int> {};

// One way to end a session, and the reason its disconnection callback must carry.
struct ReasonCase {
  const char* name;
  void (*provoke)(FTDCSessionReasonTest* t, int peer);
  int reason;
};

// Range(0, 5) in the instantiation below must match the five entries here.
const ReasonCase kReasonCases[] = {
    {"peer closes", [](FTDCSessionReasonTest*, int peer) { shutdown(peer, SHUT_RDWR); }, EVENT_CHANNEL_READ_ERROR},
    {"XMP extension length 1", [](FTDCSessionReasonTest*, int peer) { FrontPeer::Send(peer, Hex("00 01 00 00")); },
     EVENT_XMP_PROTOCOL_ERROR},
    {"FTDC header length 16", [](FTDCSessionReasonTest*, int peer) { FrontPeer::Send(peer, PeerFrame('R', 1, "", 16)); },
     EVENT_FTDC_PROTOCOL_ERROR},
    {"silence past the time-out",
     [](FTDCSessionReasonTest* t, int) {
       // Connect() passed timeout 0, yet 121 s of silence still ends the session by heartbeat
       // time-out.
       t->heartbeat.seconds += 121;
       t->r.Advance(1000);
     },
     EVENT_XMP_HEARTBEAT_TIMEOUT},
    {"factory stop", [](FTDCSessionReasonTest* t, int) { t->factory->Stop(); }, 0},
};

TEST_P(FTDCSessionReasonTest, EndsInOneDisconnectionCallbackWithItsReason) {
  const ReasonCase& c = kReasonCases[GetParam()];
  SCOPED_TRACE(c.name);
  Connect();
  CSession* session = factory->connected.back();
  c.provoke(this, peer);
  ASSERT_TRUE(r.PumpUntil([&] { return !factory->disconnected.empty(); }));
  // An extra pass after the first report shows that no second callback follows.
  r.Pump();
  ASSERT_EQ(factory->disconnected.size(), 1u);
  EXPECT_EQ(factory->disconnected[0].session, session);
  EXPECT_EQ(factory->disconnected[0].reason, c.reason);
  EXPECT_EQ(factory->GetSessionCount(), 0);
  EXPECT_TRUE(WaitClosed()) << "the client closes its end";
}

INSTANTIATE_TEST_SUITE_P(Reasons, FTDCSessionReasonTest, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return "Case" + std::to_string(info.param); });

TEST_F(FTDCSessionTest, OrderlyDisconnectionSendsWhatTheFlowsHoldAndOthersSendNothingMore) {
  const struct {
    int reason;
    size_t bytes;
  } cases[] = {{0, 3 * 46u}, {EVENT_XMP_HEARTBEAT_TIMEOUT, 0u}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    CCachedFlow flow(false, 0, 32768, 1);
    // The previous round's factory is destroyed first, so only this round's session is live.
    factory.reset();
    factory = std::make_unique<TestSessionFactory>(&r.reactor, 1);
    factory->prepare = [&](CFTDCSession* session) { session->Publish(&flow, 1, 0); };
    factory->SetRandomStart(false);
    factory->RegisterFront(front.Location().c_str());
    factory->Start();
    peer = -1;
    ASSERT_TRUE(r.PumpUntil([&] { return !factory->connected.empty() && (peer = front.TryAccept()) >= 0; }));
    wire.clear();
    open = true;

    for (uint32_t i = 1; i <= 3; ++i) AppendRequest(&flow, 0x3000 + i, i, "DATA");
    // No reactor pass in between: nothing of the flow has left yet.
    factory->Live()->Disconnect(c.reason);
    // Whatever the peer reads here was written during the disconnection itself.
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(wire.size(), c.bytes);
    r.Pump();
    // The report arrives on a later pass and carries the reason given to Disconnect.
    ASSERT_EQ(factory->disconnected.size(), 1u);
    EXPECT_EQ(factory->disconnected[0].reason, c.reason);
  }
}

TEST_F(FTDCSessionTest, ASecondDisconnectionBeforeTheReportIsNotReported) {
  Connect();
  CFTDCSession* session = factory->Live();
  // Only the first call counts; the later two, even the orderly 0, neither replace the reason nor
  // add a callback.
  session->Disconnect(EVENT_CHANNEL_READ_ERROR);
  session->Disconnect(EVENT_XMP_HEARTBEAT_TIMEOUT);
  session->Disconnect(0);
  r.Pump(5);
  ASSERT_EQ(factory->disconnected.size(), 1u);
  EXPECT_EQ(factory->disconnected[0].reason, EVENT_CHANNEL_READ_ERROR);
}

TEST_F(FTDCSessionTest, EveryPackageTypeReachesTheResponseHandlerAndAnEarlyClientIsReportedOnce) {
  ReportRecorder reports;
  RecordingRspHandler handler;
  Connect(0, [&](CFTDCSession* session) { session->RegisterRspHandler(&handler); });
  // Five frames in one send, one per type including a zero type byte, with consecutive TIDs from
  // 0x1001.
  FrontPeer::Send(peer, PeerFrame('R', 0x1001, "abcd") + PeerFrame('O', 0x1002) + PeerFrame('E', 0x1003) +
                            PeerFrame('E', 0x1004) + PeerFrame('\0', 0x1005));
  ASSERT_TRUE(r.PumpUntil([&] { return handler.received.size() == 5u; }));
  const char types[] = {'R', 'O', 'E', 'E', '\0'};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(handler.received[i].type, static_cast<uint8_t>(types[i]));
    EXPECT_EQ(handler.received[i].tid, 0x1001u + i);
  }
  // 32 header bytes plus the 4 bytes of "abcd".
  EXPECT_EQ(handler.received[0].bytes.size(), 36u) << "header and content";
  EXPECT_TRUE(factory->Live()->IsOldSession());
  char expected[96];
  snprintf(expected, sizeof expected, "client using old ploxar api. sessionId [0x%08x]. Handler[RspHandler]",
           factory->Live()->GetSessionID());
  // Reported once for the session, even though five packages came in.
  EXPECT_EQ(reports.Count(expected), 1);
}

TEST_F(FTDCSessionTest, WithoutAHandlerAPackageIsDroppedAndReportedByItsTid) {
  ReportRecorder reports;
  Connect();
  FrontPeer::Send(peer, PeerFrame('R', 0x00abcdef) + PeerFrame('O', 0x12));
  // Each dropped package gets its own report naming its TID in eight hex digits, so 0x12 appears
  // as 0x00000012. The session stays connected.
  ASSERT_TRUE(r.PumpUntil([&] { return reports.Count("no handler") == 2; }));
  EXPECT_EQ(reports.Count("CFTDCSession, no handler, data lost. Tid [0x00abcdef]"), 1);
  EXPECT_EQ(reports.Count("CFTDCSession, no handler, data lost. Tid [0x00000012]"), 1);
  EXPECT_TRUE(factory->disconnected.empty());
}

TEST_F(FTDCSessionTest, ARefusedResponseHoldsTheInputUntilTheHandlerTakesIt) {
  RecordingRspHandler handler;
  // A result of -1 refuses the package; the session holds it instead of dropping it.
  handler.result = -1;
  Connect(0, [&](CFTDCSession* session) { session->RegisterRspHandler(&handler); });
  FrontPeer::Send(peer, PeerFrame('R', 0x21) + PeerFrame('R', 0x22));
  // The second frame is not offered while the first one is refused.
  ASSERT_TRUE(r.PumpUntil([&] { return handler.received.size() == 1u; }));
  FrontPeer::Send(peer, PeerFrame('R', 0x23));
  // New input triggers another offer, and it is 0x21 again.
  ASSERT_TRUE(r.PumpUntil([&] { return handler.received.size() == 2u; }));
  EXPECT_EQ(handler.received[1].tid, 0x21u) << "offered again with the next input, never skipped";
  handler.result = 0;
  handler.received.clear();
  FrontPeer::Send(peer, PeerFrame('R', 0x24));
  // Once the handler accepts, the held 0x21 and the queued 0x22, 0x23 and 0x24 are handed over in
  // order: four calls.
  ASSERT_TRUE(r.PumpUntil([&] { return handler.received.size() == 4u; }));
  for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(handler.received[i].tid, 0x21u + i);
}

// Sessions built straight on a connected channel, for what needs no factory.
class DirectSessionTest : public ::testing::Test {
 public:
  void SetUp() override { UseLibraryNetworkSetup(); }
  // Connects through the network factory and accepts on the peer side; the accepted descriptor is
  // not kept.
  CChannel* NewChannel() {
    CServiceName name(front.Location().c_str());
    CChannel* channel = CNetworkFactory::GetInstance()->Connect(&name);
    front.TryAccept();
    return channel;
  }
  SteppedReactor r;
  FrontPeer front;
};

TEST_F(DirectSessionTest, NoDelayFlagsChooseHowPushesLeave) {
  const struct {
    int flags;
    bool groupFlush;
    bool writtenAtOnce;
    const char* report;
  } cases[] = {
      {0, false, false, nullptr},
      {NO_DELAY_GROUP, true, false, "FTDCSession::tavir_wux::CFTDCSession::SetTcpSendNoDelayFlag, Flag [NO_DELAY_GROUP]"},
      {NO_DELAY_EACH, false, true, "FTDCSession::tavir_wux::CFTDCSession::SetTcpSendNoDelayFlag, Flag [NO_DELAY_EACH]"},
      {NO_DELAY_GROUP | NO_DELAY_EACH, false, true,
       "FTDCSession::tavir_wux::CFTDCSession::SetTcpSendNoDelayFlag, Flag [NO_DELAY_EACH]"},
  };
  // GROUP alone only turns on group flush, and EACH makes pushes leave at once. With both set,
  // EACH wins: group flush stays off and only the EACH report appears.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    ReportRecorder reports;
    auto* session = new CFTDCSession(&r.reactor, NewChannel());
    session->SetTcpSendNoDelayFlag(c.flags);
    EXPECT_EQ(session->IsGroupFlush(), c.groupFlush);
    if (c.report != nullptr) {
      EXPECT_EQ(reports.Count(c.report), 1);
    } else {
      EXPECT_EQ(reports.Count("SetTcpSendNoDelayFlag"), 0);
      EXPECT_EQ(reports.Count("EnableTcpSendNoDelay"), 0);
    }
    session->SetHeartbeatTimeout(7);  // one push: the announcement
    // An empty send cache right after the push means it went straight to the socket.
    EXPECT_EQ(session->GetChannelProtocol()->IsSendCacheEmpty(), c.writtenAtOnce);
    delete session;
  }
}

class RecordingCallback : public CSessionCallback {
 public:
  void OnSessionConnected(CSession*) override {}
  void OnSessionDisconnected(CSession*, int reason) override { reasons.push_back(reason); }
  // Stored with a null session, since only the event and parameter are checked.
  void OnSessionWarning(CSession*, int event, int param) override { warnings.push_back({nullptr, event, param}); }
  std::vector<int> reasons;
  std::vector<Warning> warnings;
};

TEST_F(DirectSessionTest, HeartbeatWarningReachesTheCallbackOfAnFTDCSessionOnly) {
  RecordingCallback callback;
  auto* xmp = new CXMPSession(&r.reactor, NewChannel());
  auto* ftdc = new CFTDCSession(&r.reactor, NewChannel());
  xmp->SetCallback(&callback);
  ftdc->SetCallback(&callback);

  // The same warning event is dropped by a plain XMP session and passed on by an FTDC session.
  xmp->SendEvent(EVENT_XMP_HEARTBEAT_WARNING, 12, nullptr);
  EXPECT_TRUE(callback.warnings.empty());
  ftdc->SendEvent(EVENT_XMP_HEARTBEAT_WARNING, 12, nullptr);
  ASSERT_EQ(callback.warnings.size(), 1u);
  EXPECT_EQ(callback.warnings[0].event, EVENT_XMP_HEARTBEAT_WARNING);
  EXPECT_EQ(callback.warnings[0].param, 12);

  // Protocol errors of the FTDC layer end an FTDC session only; other ids end nothing.
  xmp->SendEvent(EVENT_FTDC_PROTOCOL_ERROR, 0, nullptr);
  xmp->SendEvent(0x7777, 0, nullptr);
  ftdc->SendEvent(0x7777, 0, nullptr);
  // Pumped so that any disconnection these events caused would already be reported.
  r.Pump();
  EXPECT_TRUE(callback.reasons.empty());
  EXPECT_TRUE(xmp->GetChannel()->IsConnected());
  ftdc->SendEvent(EVENT_FTDC_PROTOCOL_ERROR, 0, nullptr);
  r.Pump();
  // Only the FTDC session, given the FTDC protocol error, ends, and it ends with that event as its
  // reason.
  EXPECT_EQ(callback.reasons, std::vector<int>{EVENT_FTDC_PROTOCOL_ERROR});
  delete xmp;
}

// The peer resets the connection; an orderly disconnection then fails at its final flush
// and becomes a write-error disconnection, reported once with that reason.
TEST_F(DirectSessionTest, OrderlyDisconnectionWhoseFlushFailsEndsAsAWriteError) {
  CServiceName name(front.Location().c_str());
  CChannel* channel = CNetworkFactory::GetInstance()->Connect(&name);
  ASSERT_NE(channel, nullptr);
  int peer = -1;
  ASSERT_TRUE(r.PumpUntil([&] { return (peer = front.TryAccept()) >= 0; }));
  RecordingCallback callback;
  auto* session = new CXMPSession(&r.reactor, channel);
  session->SetCallback(&callback);
  // Registered with the reactor so that the pump below delivers the disconnection report.
  r.reactor.RegisterIO(session);
  session->SetHeartbeatTimeout(7);  // the announcement waits in the send cache
  ASSERT_FALSE(session->GetChannelProtocol()->IsSendCacheEmpty());

  // Linger on with a zero timeout makes close send a reset instead of an orderly end.
  linger reset = {1, 0};
  setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  front.Close(peer);
  // With no events asked for, poll still reports an error or hang-up, which shows the reset has
  // reached the client socket.
  pollfd entry = {channel->GetId(), 0, 0};
  ASSERT_EQ(poll(&entry, 1, 5000), 1) << "the reset reaches the client";

  // The orderly disconnection tries to flush the queued announcement, fails, and returns a
  // negative value.
  EXPECT_LT(session->Disconnect(0), 0);
  r.Pump();
  // One report carries the write-error reason rather than the 0 the call asked for.
  EXPECT_EQ(callback.reasons, std::vector<int>{EVENT_CHANNEL_WRITE_ERROR});
}

TEST_F(DirectSessionTest, SessionIdsCountUpBehindTheTimeInSeconds) {
  // Making a session can take long under a sanitizer, so the seconds part is checked
  // against the window around both constructions rather than one exact second.
  CChannel* channelA = NewChannel();
  CChannel* channelB = NewChannel();
  uint32_t before = static_cast<uint32_t>(time(nullptr));
  auto* a = new CXMPSession(&r.reactor, channelA);
  auto* b = new CXMPSession(&r.reactor, channelB);
  uint32_t after = static_cast<uint32_t>(time(nullptr));
  uint32_t idA = a->GetSessionID();
  uint32_t idB = b->GetSessionID();
  delete a;
  delete b;
  // The low 16 bits count up by one from one session to the next.
  EXPECT_EQ((idB & 0xffffu) - (idA & 0xffffu), 1u);
  uint32_t window = after - before;
  // The high 16 bits hold the seconds cut to 16 bits, and masking the difference keeps the check
  // right across a wrap. For example, before 1000 and after 1001 give a window of 1, so the
  // seconds part must be 1000 or 1001.
  EXPECT_LE(((idA >> 16) - before) & 0xffffu, window);
  EXPECT_LE(((idB >> 16) - before) & 0xffffu, window);
  EXPECT_LE(((idB >> 16) - (idA >> 16)) & 0xffffu, window);
}

TEST_F(DirectSessionTest, SessionsReportTheirSettings) {
  ReportRecorder reports;
  CCachedFlow flow(false, 0, 32768, 1);
  auto* session = new CFTDCSession(&r.reactor, NewChannel());
  const uint32_t id = session->GetSessionID();
  // Each of these three calls writes one report line naming the session id in eight hex digits.
  session->Publish(&flow, 4, 0);
  session->SetHeartbeatTimeout(10);
  session->EnableTcpSendNoDelay();
  char text[3][160];
  snprintf(text[0], sizeof text[0],
           "FTDCSession 5 tavir_wux::CFTDCSession::Publish, sessionID[0x%08x], subjectId[0x00000004], startId[0], "
           "isOldSession [0]",
           id);
  snprintf(text[1], sizeof text[1], "wux_frame 5 XMPSession::SetHeartbeatTimeout[10]s, SessionID[0x%08x]", id);
  snprintf(text[2], sizeof text[2], "wux_frame 5 EnableTcpSendNoDelay, SessionID[0x%08x]", id);
  for (const char* t : text) EXPECT_EQ(reports.Count(t), 1) << t;
  delete session;
}

TEST(SessionFatal, NullChannelStopsTheProcess) {
  CSelectReactor reactor(true);
  // Runs in a child process, because constructing a session on a null channel ends the process.
  ChildResult result = RunInChild([&] { new CXMPSession(&reactor, nullptr); });
  EXPECT_TRUE(result.exited);
  EXPECT_NE(result.status, 0);
  // The message lands in the child's captured output, with the source file named at the end, as
  // the second check shows.
  EXPECT_NE(result.out.find("DesignError:CXTPControl can't use NULL channel in line "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(" of file source/session/Session\n"), std::string::npos) << result.out;
}

}  // namespace
