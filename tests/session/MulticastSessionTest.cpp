/*
 * Exercises the multicast session over loopback UDP. A fixture builds receiving sessions through
 * CreateMulticastClient on a stepped reactor, sends datagrams from a plain UDP socket, and pumps
 * until the recording handler has seen them. Time moves only through Advance, so heartbeat sending
 * and the silence watch are checked at exact millisecond boundaries. The case that stops the
 * process runs in a child, and the group-joining case is skipped where the loopback interface has
 * no IPv4 multicast.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "channelprotocol/ChannelProtocol.h"
#include "event/EventMonitor.h"
#include "ftdprotocol/FTDCProtocol.h"
#include "ftdprotocol/FtdcPackage.h"
#include "network/Channel.h"
#include "network/NetworkFactory.h"
#include "network/ServiceName.h"
#include "session/MulticastSessionExtend.h"
#include "session/SessionTestSupport.h"
#include "support/ChildProcess.h"
#include "support/UdpProbe.h"

using namespace tavir_wux;
using namespace wuxtest;

namespace {

// Big-endian 16 bits: the char casts keep only the low 8 bits of each shift, so Be16(0x1234)
// yields the bytes 0x12, 0x34.
std::string Be16(unsigned v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v)}; }
// Big-endian 32 bits as two halves, high half first: Be32(0x3001) is Be16(0) + Be16(0x3001).
std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xffff); }

// One FTDC package as a multicast datagram: the header alone, then the content.
std::string Datagram(uint32_t tid, const std::string& content = "") {
  // Four fixed leading bytes, then the content length, a zero 16-bit field and the transaction id,
  // all big-endian, then twenty zero bytes before the content itself.
  return Hex("0a 00 20 4c") + Be16(static_cast<unsigned>(content.size())) + Be16(0) + Be32(tid) +
         std::string(20, '\0') + content;
}

// Non-blocking check: a zero time-out makes poll return at once, with 1 only when the socket has
// something to read.
bool Readable(int s) {
  pollfd entry = {s, POLLIN, 0};
  return poll(&entry, 1, 0) == 1;
}

// A header with no content, compared byte for byte with what a sending session emits each cycle
// and also fed to receivers as an incoming heartbeat.
const std::string kHeartbeat = Hex("0a 00 20 4c 00 00 00 00 10 00 00 01") + std::string(20, '\0');

// Records every callback so tests can check order, tag and source; HandlePackage answers the value
// in result, which tests set to see it passed back.
class RecordingHandler : public CMDMultiSessionCallback {
 public:
  int HandlePackage(CFTDCPackage* package, CMulticastClientApi* from, int tag) override {
    tids.push_back(package->GetFTDCHeader()->GetTransactionId());
    tags.push_back(tag);
    source = from;
    return result;
  }
  void OnHeartbeat(CFTDCPackage* package) override { heartbeats.push_back(package->GetFTDCHeader()->GetTransactionId()); }
  void OnHeartbeatTimeout() override { ++timeouts; }
  void OnSessionDisconnected(CMulticastClientApi* from, int reason) override {
    ended = from;
    endReason = reason;
  }
  std::vector<uint32_t> tids;
  std::vector<int> tags;
  std::vector<uint32_t> heartbeats;
  CMulticastClientApi* source = nullptr;
  int timeouts = 0;
  int result = 0;
  CMulticastClientApi* ended = nullptr;
  int endReason = -1;
};

class MulticastSessionTest : public ::testing::Test {
 public:
  // A failing ASSERT_GT here stops SetUp, so the test body does not run with a bad port. The
  // sender socket is left unbound and is only used for SendTo.
  void SetUp() override {
    UseLibraryNetworkSetup();
    port = FreePortPair();
    ASSERT_GT(port, 0);
    sender = socket(AF_INET, SOCK_DGRAM, 0);
  }
  void TearDown() override { close(sender); }

  // A receiving session on udp://127.0.0.1:port, its handler registered.
  CMulticastSessionExtend* Receiver(int tag, int cycleMs) {
    // Both the receiving session and the sender use this loopback address and the fixture's port.
    std::string location = "udp://127.0.0.1:" + std::to_string(port);
    CMulticastClientApi* api = CreateMulticastClient(&r.reactor, location.c_str(), tag, cycleMs);
    api->RegisterPackageHandler(&handler);
    // The tests take the dynamic_cast result as non-null and use the extended session's calls on
    // it.
    return dynamic_cast<CMulticastSessionExtend*>(api);
  }
  // Sends and pumps until the session has taken the datagram.
  void Deliver(const std::string& datagram) {
    // Data and heartbeats are counted together because either callback shows that the session has
    // read the datagram.
    size_t before = handler.tids.size() + handler.heartbeats.size();
    SendTo(sender, port, datagram);
    // received turns false when nothing arrives within 2000 ms, so each caller asserts on it.
    received = r.PumpUntil([&] { return handler.tids.size() + handler.heartbeats.size() > before; }, 2000);
  }

  SteppedReactor r;
  RecordingHandler handler;
  int port = -1;
  int sender = -1;
  bool received = false;
};

// A server-side session sends its heartbeat one full cycle after it starts and then once per
// cycle: nothing at 999 ms, a beat at 1000, 2000 and 3000 ms.
TEST_F(MulticastSessionTest, SenderSendsAHeaderOnlyHeartbeatEveryCycle) {
  ReportRecorder reports;
  int listener = BoundUdpSocket(port);
  ASSERT_GE(listener, 0);
  std::string location = "udp://127.0.0.1:" + std::to_string(port);
  CServiceName name(location.c_str());
  CChannel* channel = CNetworkFactory::GetInstance()->Connect(&name);
  // Here the third argument is the tag and the fourth the cycle in ms; the session is registered
  // with the reactor by hand because it is built directly, not through CreateMulticastClient.
  auto* session = new CMulticastSessionExtend(&r.reactor, channel, true, 3, 1000);
  r.reactor.RegisterIO(session);
  char text[128];
  snprintf(text, sizeof text,
           "MultiSession [server], enable heartbeat [true]. sessionid [0x%08x], nCycleTime [1000]ms",
           session->GetSessionID());
  EXPECT_EQ(reports.Count(text), 1);

  r.Pump();
  r.Advance(999);
  EXPECT_EQ(ReceiveFrom(listener, 0), "");
  for (int beat = 0; beat < 3; ++beat) {
    // The first step of 1 ms completes the first 1000 ms cycle after the earlier 999 ms; each
    // later step covers a whole cycle.
    r.Advance(beat == 0 ? 1 : 1000);
    EXPECT_EQ(ReceiveFrom(listener, 2000), kHeartbeat);
    EXPECT_EQ(ReceiveFrom(listener, 0), "") << "one datagram per cycle";
  }
  EXPECT_EQ(session->GetTag(), 3);
  delete session;
  close(listener);
}

// Data is handed on only while delivery is on, heartbeats always, and a malformed package is
// dropped without ending the session.
TEST_F(MulticastSessionTest, ReceiverDeliversDataWhileDeliveryIsOnAndEveryHeartbeat) {
  CMulticastSessionExtend* session = Receiver(7, 0);
  Deliver(Datagram(0x3001, "abc"));
  ASSERT_TRUE(received);
  Deliver(kHeartbeat);
  ASSERT_TRUE(received);
  session->SuspendDelivery();
  // Datagrams on loopback keep their order, so once the heartbeat after it has been seen, 0x3002
  // has been read and dropped.
  SendTo(sender, port, Datagram(0x3002));
  Deliver(kHeartbeat);
  ASSERT_TRUE(received) << "heartbeats arrive whatever the delivery";
  session->ResumeDelivery();
  // A malformed package (header length 16) is dropped; the session goes on.
  SendTo(sender, port, Hex("0a 00 10 4c 00 00 00 00 00 00 30 09") + std::string(20, '\0'));
  Deliver(Datagram(0x3003));
  ASSERT_TRUE(received);
  EXPECT_EQ(handler.ended, nullptr);

  EXPECT_EQ(handler.tids, (std::vector<uint32_t>{0x3001, 0x3003})) << "0x3002 came while suspended";
  EXPECT_EQ(handler.tags, (std::vector<int>{7, 7}));
  EXPECT_EQ(handler.source, static_cast<CMulticastClientApi*>(session));
  EXPECT_EQ(handler.heartbeats, (std::vector<uint32_t>{FTDC_HEARTBEAT_TID, FTDC_HEARTBEAT_TID}));
  delete session;
}

// The handler's return value comes back from both the base-class and the extended HandlePackage. A
// package from another protocol, or one arriving with no handler registered, answers 0.
TEST_F(MulticastSessionTest, HandlePackageAnswersTheHandlersResult) {
  CMulticastSessionExtend* session = Receiver(0, 0);
  CFTDCPackage package;
  package.ConstructAllocate(100, 64);
  package.PreparePackage(0x4001, FTDC_CHAIN_LAST);
  package.MakePackage();
  CMulticastSession* plain = session;

  handler.result = 17;
  // The qualified call skips virtual dispatch and runs the base-class version.
  EXPECT_EQ(plain->CMulticastSession::HandlePackage(&package, session->GetFTDCProtocol()), 17);
  EXPECT_EQ(session->HandlePackage(&package, session->GetFTDCProtocol()), 17);
  EXPECT_EQ(session->HandlePackage(&package, nullptr), 0) << "from another protocol";
  // Two recordings after three calls: the call with a null protocol never reached the handler.
  EXPECT_EQ(handler.tids.size(), 2u);
  session->RegisterPackageHandler(nullptr);
  EXPECT_EQ(session->HandlePackage(&package, session->GetFTDCProtocol()), 0);
  delete session;
}

TEST_F(MulticastSessionTest, ALocationWhoseListenerHandsOutNoChannelStopsTheProcess) {
  // A TCP listener (on a port the system picks) has no connection waiting: no channel.
  ChildResult result = RunInChild([&] { CreateMulticastClient(&r.reactor, "tcp://127.0.0.1:0", 0, 0); });
  EXPECT_TRUE(result.exited);
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.out.find("DesignError:CXTPControl can't use NULL channel"), std::string::npos) << result.out;
}

// Packages every 30 s keep a 60 s watch quiet; after the last one the time-out comes at
// the first tick that finds no package since the tick before, then at every tick.
TEST_F(MulticastSessionTest, SilenceOfAWholeCycleRaisesTheTimeOutOncePerCycle) {
  // The watch counts a package that arrives while delivery is suspended as a sign of life, so both
  // passes expect the same time-outs.
  for (bool suspended : {false, true}) {
    SCOPED_TRACE(suspended ? "delivery suspended" : "delivery on");
    // Each pass starts with a fresh handler so that counts from the previous pass do not carry
    // over.
    handler = RecordingHandler();
    CMulticastSessionExtend* session = Receiver(0, 60000);
    if (suspended) session->SuspendDelivery();
    uint32_t now = 0;
    std::vector<uint32_t> timeoutsAt;
    // Records the simulated time at which a time-out fires; steps of 10 s in the tail leave the
    // recorded times on exact tick boundaries.
    auto step = [&](uint32_t ms) {
      int before = handler.timeouts;
      r.Advance(ms);
      now += ms;
      if (handler.timeouts != before) timeoutsAt.push_back(now);
    };
    r.Pump();
    for (int i = 0; i < 4; ++i) {
      // Packages come at 30, 60, 90 and 120 s; each one is sent just after the step, so the tick
      // at that same moment has already run.
      step(30000);
      SendTo(sender, port, Datagram(0x5000 + i));
      // Loopback datagrams are queued at once: read once nothing waits on the socket.
      ASSERT_TRUE(r.PumpUntil([&] { return !Readable(session->GetChannel()->GetId()); }));
    }
    EXPECT_EQ(handler.tids.size(), suspended ? 0u : 4u);
    EXPECT_TRUE(timeoutsAt.empty());
    // Last package at 120 s: the tick at 180 s still sees it, the one at 240 s does not.
    while (now < 330000) step(10000);
    // With a 60 s cycle the ticks fall at 180, 240 and 300 s: 180 still sees the package from 120
    // s, while 240 and 300 each find nothing since the tick before; the loop stops at 330 s,
    // before the next tick.
    EXPECT_EQ(timeoutsAt, (std::vector<uint32_t>{240000, 300000}));
    delete session;
    // The sender is replaced so that the next pass uses a fresh socket, and TearDown closes the
    // socket open at the end.
    close(sender);
    sender = socket(AF_INET, SOCK_DGRAM, 0);
  }
}

// With a cycle of 0 ms, ten minutes of simulated time raise no time-out, and the start-up report
// shows a client with heartbeat off.
TEST_F(MulticastSessionTest, CycleZeroWatchesNothing) {
  ReportRecorder reports;
  CMulticastSessionExtend* session = Receiver(0, 0);
  char text[128];
  snprintf(text, sizeof text, "MultiSession [client], enable heartbeat [false]. sessionid [0x%08x], nCycleTime [0]ms",
           session->GetSessionID());
  EXPECT_EQ(reports.Count(text), 1);
  for (int i = 0; i < 10; ++i) r.Advance(60000);
  EXPECT_EQ(handler.timeouts, 0);
  delete session;
}

// A session that ends (here on a read error) deletes itself: its handler hears of it first,
// so that the owner can drop its pointer.
TEST_F(MulticastSessionTest, ASessionThatEndsTellsItsHandler) {
  // A 60 s cycle arms the watch, so the later Advance of 120 s checks that the watch went away
  // together with the session.
  CMulticastSessionExtend* session = Receiver(0, 60000);
  CMulticastClientApi* api = session;
  Deliver(Datagram(0x6001));
  ASSERT_TRUE(received);
  // Reading from a pipe in place of the socket fails: a real read error.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  // dup2 puts the pipe's read end on the socket's descriptor number, and the byte already written
  // makes it readable, so the session's next read happens on a pipe.
  ASSERT_GE(dup2(fds[0], session->GetChannel()->GetId()), 0);
  close(fds[0]);
  ASSERT_TRUE(r.PumpUntil([&] { return handler.ended != nullptr; }, 2000));
  EXPECT_EQ(handler.ended, api);
  EXPECT_EQ(handler.endReason, EVENT_CHANNEL_READ_ERROR);
  close(fds[1]);
  // The session deleted itself, so the test does not delete it.
  r.Advance(120000);  // its watch went with it
  EXPECT_EQ(handler.timeouts, 0);
}

TEST_F(MulticastSessionTest, CreateMulticastClientJoinsTheGroupOfItsLocation) {
  std::string group = ProcessGroup(77);
  if (!LoopbackMulticastWorks(group)) GTEST_SKIP() << "no IPv4 multicast on the loopback interface here";
  std::string location = "multi://127.0.0.1@" + group + ":" + std::to_string(port);
  CMulticastClientApi* api = CreateMulticastClient(&r.reactor, location.c_str(), 9, 60000);
  api->RegisterPackageHandler(&handler);
  CServiceName name(location.c_str());
  // Connecting to the same location gives a channel that writes to the group; unique_ptr closes it
  // at the end of the test.
  std::unique_ptr<CChannel> groupSender(CNetworkFactory::GetInstance()->Connect(&name));
  ASSERT_NE(groupSender, nullptr);
  std::string datagram = Datagram(0x7001, "depth");
  ASSERT_EQ(groupSender->Write(static_cast<int>(datagram.size()), datagram.data()), static_cast<int>(datagram.size()));
  ASSERT_TRUE(r.PumpUntil([&] { return !handler.tids.empty(); }));
  EXPECT_EQ(handler.tids[0], 0x7001u);
  EXPECT_EQ(handler.tags[0], 9);
  // The session is deleted as its extended type, since api is only the client interface.
  delete dynamic_cast<CMulticastSessionExtend*>(api);
}

}  // namespace
