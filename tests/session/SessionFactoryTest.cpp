/*
 * Drives a session factory against loopback TCP fronts on a stepped reactor, reading both what it
 * reports and what the peers see. Each round walks the registered fronts in order, or from a
 * random rotation, stops once the session maximum is reached, and arms the next round one
 * reconnect interval (5000 ms here) later. Further cases cover channels refused by CreateSession
 * or arriving as the reactor stops, and what Stop and the destructor do. They also cover release
 * after the reactor thread has ended, and the process-wide static connect reactor, whose cases run
 * in child processes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "event/SelectReactor.h"
#include "flow/CachedFlow.h"
#include "ftdprotocol/FtdcPackage.h"
#include "network/Channel.h"
#include "network/NetworkFactory.h"
#include "network/ServiceName.h"
#include "session/Connecter.h"
#include "session/ConnecterManager.h"
#include "session/SessionTestSupport.h"
#include "session/StaticConnectReactor.h"
#include "session/TestSessionFactory.h"
#include "support/ChildProcess.h"
#include "support/ProcessProbe.h"

using namespace tavir_wux;
using namespace wuxtest;

namespace {

// Text of the report for a failed attempt on a loopback port.
std::string ConnectError(int port) { return "Connect to 127.0.0.1:" + std::to_string(port) + " Error"; }
// Text of the report for a connect that worked.
std::string ConnectOk(int port) { return "Connect 5 Connect to 127.0.0.1:" + std::to_string(port); }
std::string Location(int port) { return "tcp://127.0.0.1:" + std::to_string(port); }

// The ports of the "Connect to" reports, in the order the attempts were made.
std::vector<int> AttemptOrder(ReportRecorder* reports) {
  std::vector<int> ports;
  for (const std::string& text : reports->Matching("Connect to 127.0.0.1:")) {
    ports.push_back(atoi(text.c_str() + text.find(':') + 1));
  }
  return ports;
}

// Port of each connecter in the manager's present order, as later rounds will try them.
std::vector<int> FrontOrder(CSessionFactory* factory) {
  std::vector<int> ports;
  CConnecterManager* manager = factory->GetConnecterManager();
  for (int i = 0; i < manager->GetConnecterCount(); ++i) {
    ports.push_back(manager->GetConnecter(i)->GetServiceName()->GetPort());
  }
  return ports;
}

// Every rotation of b appears as a run inside b followed by b: for b = {1,2,3}, twice is
// {1,2,3,1,2,3} and {3,1,2} starts at index 2. The size check keeps a shorter run from matching.
bool IsRotationOf(const std::vector<int>& a, const std::vector<int>& b) {
  if (a.size() != b.size()) return false;
  std::vector<int> twice = b;
  twice.insert(twice.end(), b.begin(), b.end());
  return std::search(twice.begin(), twice.end(), a.begin(), a.end()) != twice.end();
}

class SessionFactoryTest : public ::testing::Test {
 public:
  void SetUp() override { UseLibraryNetworkSetup(); }

  // Each call replaces and destroys the factory made before, so a loop can start over with an
  // empty one.
  TestSessionFactory* MakeFactory(int maxSessions, bool random = false) {
    factory = std::make_unique<TestSessionFactory>(&r.reactor, maxSessions);
    factory->SetRandomStart(random);
    return factory.get();
  }
  // Accepts what waits on the front; -1 when nothing does.
  int Accept(FrontPeer* front) { return front->TryAccept(); }
  // Drain answers false once the peer's end is closed; the pump lets the factory act on the close
  // while the test waits.
  bool PeerSeesClose(int fd) {
    std::string ignored;
    return r.PumpUntil([&] { return !FrontPeer::Drain(fd, &ignored); });
  }

  SteppedReactor r;
  ReportRecorder reports;
  std::unique_ptr<TestSessionFactory> factory;
};

// The first round runs at Start. Each retry comes exactly 5000 ms after the one before: not after
// 4999 ms, but after one more millisecond.
TEST_F(SessionFactoryTest, ARefusingFrontIsTriedAgainEveryReconnectInterval) {
  const int port = RefusingPort();
  MakeFactory(1)->RegisterFront(Location(port).c_str());
  factory->Start();
  r.Pump();
  EXPECT_EQ(reports.Count(ConnectError(port)), 1);
  for (int round = 2; round <= 3; ++round) {
    r.Advance(4999);
    r.Pump();
    EXPECT_EQ(reports.Count(ConnectError(port)), round - 1);
    r.Advance(1);
    r.Pump();
    EXPECT_EQ(reports.Count(ConnectError(port)), round);
  }
  EXPECT_EQ(factory->GetSessionCount(), 0);
  // Between rounds no connect is underway, even though the front keeps refusing.
  EXPECT_FALSE(factory->GetConnecterManager()->IsConnecting());
}

TEST_F(SessionFactoryTest, RotationMovesTheLastFrontsToTheHead) {
  const struct {
    int k;
    std::vector<int> order;
  } cases[] = {{0, {1, 2, 3}}, {1, {3, 1, 2}}, {2, {2, 3, 1}}, {3, {1, 2, 3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    MakeFactory(1);
    for (int port = 1; port <= 3; ++port) factory->RegisterFront(Location(port).c_str());
    factory->GetConnecterManager()->Rotate(c.k);
    EXPECT_EQ(FrontOrder(factory.get()), c.order);
    factory->GetConnecterManager()->Rotate(c.k);
    // k + (3 - k) is a whole turn of three fronts, so the two calls together leave the order at
    // c.order.
    factory->GetConnecterManager()->Rotate(3 - c.k);
    EXPECT_EQ(FrontOrder(factory.get()), c.order) << "rotations add up";
  }
}

// A random start tries a rotation of the registration order and stores it; the next round tries a
// rotation of that stored order. Refusing ports make every front yield exactly one report per
// round.
TEST_F(SessionFactoryTest, RandomStartTriesARotationOfTheListAndKeepsItsOrder) {
  std::vector<int> ports = {RefusingPort(), RefusingPort(), RefusingPort()};
  MakeFactory(1, true);
  for (int port : ports) factory->RegisterFront(Location(port).c_str());
  factory->Start();
  r.Pump();
  std::vector<int> first = AttemptOrder(&reports);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_TRUE(IsRotationOf(first, ports));
  EXPECT_EQ(FrontOrder(factory.get()), first) << "the rotated order stays for later rounds";

  r.Advance(5000);
  r.Pump();
  std::vector<int> all = AttemptOrder(&reports);
  ASSERT_EQ(all.size(), 6u);
  // Reports accumulate, so the second round is the last three entries.
  std::vector<int> second(all.begin() + 3, all.end());
  EXPECT_TRUE(IsRotationOf(second, first));
  EXPECT_EQ(FrontOrder(factory.get()), second);
}

TEST_F(SessionFactoryTest, WithoutRandomStartEveryRoundKeepsTheRegistrationOrder) {
  std::vector<int> ports = {RefusingPort(), RefusingPort(), RefusingPort()};
  MakeFactory(1, false);
  for (int port : ports) factory->RegisterFront(Location(port).c_str());
  factory->Start();
  r.Pump();
  r.Advance(5000);
  r.Pump();
  std::vector<int> expected = ports;
  expected.insert(expected.end(), ports.begin(), ports.end());
  EXPECT_EQ(AttemptOrder(&reports), expected);
}

// With a maximum of one, a round stops at the first front that connects. Once that session ends,
// the next round comes one interval later and again takes the first front.
TEST_F(SessionFactoryTest, MaximumOneStopsAtTheFirstFrontAndRetriesItAfterTheSessionEnds) {
  FrontPeer a;
  FrontPeer b;
  MakeFactory(1);
  factory->RegisterFront(a.Location().c_str(), 11);
  factory->RegisterFront(b.Location().c_str(), 22);
  factory->Start();
  int peer = -1;
  // The session count and the accept are checked together, since the factory may count the session
  // before the front has accepted, or the other way round.
  ASSERT_TRUE(r.PumpUntil([&] { return factory->GetSessionCount() == 1 && (peer = Accept(&a)) >= 0; }));
  r.Pump();
  EXPECT_EQ(Accept(&b), -1) << "the second front is not tried";
  EXPECT_EQ(reports.Count(ConnectOk(b.Port())), 0);
  // values holds the number given at registration for each session made: 11 is front a's.
  EXPECT_EQ(factory->values, std::vector<int>{11});
  EXPECT_FALSE(factory->GetConnecterManager()->IsConnecting());

  a.Close(peer);
  ASSERT_TRUE(r.PumpUntil([&] { return factory->disconnected.size() == 1u; }));
  // The retry is timed from the moment the session ended: nothing at 4999 ms, a new connect after
  // one more millisecond.
  r.Advance(4999);
  r.Pump();
  EXPECT_EQ(factory->connected.size(), 1u);
  r.Advance(1);
  ASSERT_TRUE(r.PumpUntil([&] { return factory->connected.size() == 2u && Accept(&a) >= 0; }));
  EXPECT_EQ(Accept(&b), -1);
  EXPECT_EQ(factory->values, (std::vector<int>{11, 11}));
}

// With a maximum of two both fronts get a session. While full, no round runs; after one session
// ends, the next round connects only the front that lost its session.
TEST_F(SessionFactoryTest, MaximumTwoConnectsBothAndThenOnlyTheFrontThatBecameFree) {
  FrontPeer a;
  FrontPeer b;
  MakeFactory(2);
  factory->RegisterFront(a.Location().c_str());
  factory->RegisterFront(b.Location().c_str());
  factory->Start();
  int peerA = -1;
  int peerB = -1;
  ASSERT_TRUE(r.PumpUntil([&] {
    if (peerA < 0) peerA = Accept(&a);
    if (peerB < 0) peerB = Accept(&b);
    return factory->GetSessionCount() == 2 && peerA >= 0 && peerB >= 0;
  }));
  // A full factory arms no round.
  r.Advance(5000);
  r.Pump();
  EXPECT_EQ(reports.Count(ConnectOk(a.Port())), 1);
  EXPECT_EQ(reports.Count(ConnectOk(b.Port())), 1);

  b.Close(peerB);
  ASSERT_TRUE(r.PumpUntil([&] { return factory->disconnected.size() == 1u; }));
  r.Advance(5000);
  ASSERT_TRUE(r.PumpUntil([&] { return factory->GetSessionCount() == 2 && Accept(&b) >= 0; }));
  EXPECT_EQ(reports.Count(ConnectOk(a.Port())), 1) << "the front with a live session is skipped";
  EXPECT_EQ(reports.Count(ConnectOk(b.Port())), 2);
  EXPECT_EQ(Accept(&a), -1);
}

// The attempt queued by Start still makes its session after reconnection is turned off, but no
// later round starts.
TEST_F(SessionFactoryTest, ReconnectOffWhileAConnectIsUnderwayStillMakesItsSessionButNothingMore) {
  FrontPeer a;
  FrontPeer b;
  MakeFactory(2);
  factory->RegisterFront(a.Location().c_str());
  factory->RegisterFront(b.Location().c_str());
  factory->Start();  // the attempt on a waits in the queue
  factory->SetReconnect(false);
  ASSERT_TRUE(r.PumpUntil([&] { return factory->GetSessionCount() == 1 && Accept(&a) >= 0; }));
  // Two full intervals pass without any attempt on b, whether it fails or succeeds.
  r.Advance(5000);
  r.Advance(5000);
  r.Pump();
  EXPECT_EQ(reports.Count(ConnectOk(b.Port())), 0);
  EXPECT_EQ(reports.Count(ConnectError(b.Port())), 0);
  EXPECT_FALSE(factory->GetConnecterManager()->IsConnecting());

  // No Advance follows: turning reconnection back on runs a round straight away, which connects b.
  factory->SetReconnect(true);  // a round may run again: at once
  ASSERT_TRUE(r.PumpUntil([&] { return factory->GetSessionCount() == 2 && Accept(&b) >= 0; }));
}

// Accepted channels are handed in directly through SendEvent with a value. The second one arrives
// with the factory at its maximum, so it is closed instead of becoming a session.
TEST_F(SessionFactoryTest, AnAcceptedChannelBecomesASessionOnlyBelowTheMaximum) {
  FrontPeer front;
  MakeFactory(1);
  CServiceName name(front.Location().c_str());
  CChannel* first = CNetworkFactory::GetInstance()->Connect(&name);
  CChannel* second = CNetworkFactory::GetInstance()->Connect(&name);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  int peerFirst = -1;
  int peerSecond = -1;
  // Both connects complete on the front before any channel is handed to the factory, so the test
  // holds peers for both.
  ASSERT_TRUE(r.PumpUntil([&] { return (peerFirst = front.TryAccept()) >= 0; }));
  ASSERT_TRUE(r.PumpUntil([&] { return (peerSecond = front.TryAccept()) >= 0; }));

  factory->SendEvent(EVENT_CHANNEL_ACCEPTED, 5, first);
  EXPECT_EQ(factory->GetSessionCount(), 1);
  EXPECT_EQ(factory->values, std::vector<int>{5});
  factory->SendEvent(EVENT_CHANNEL_ACCEPTED, 6, second);
  EXPECT_EQ(factory->GetSessionCount(), 1);
  EXPECT_EQ(factory->values, std::vector<int>{5}) << "no session is made at the maximum";
  EXPECT_TRUE(PeerSeesClose(peerSecond));
  std::string bytes;
  // Drain answers true while the connection stays open, whatever bytes it reads.
  EXPECT_TRUE(FrontPeer::Drain(peerFirst, &bytes)) << "the session's connection stays open";
}

// CreateSession may refuse a channel: the channel is closed, its front freed, and the pass
// goes on, so that a later round can try the front again.
TEST_F(SessionFactoryTest, ARefusedChannelIsClosedAndItsFrontTriedAgain) {
  FrontPeer front;
  MakeFactory(1)->RegisterFront(front.Location().c_str());
  // With refuse at 1 only one channel is refused: values shows CreateSession ran once, and the
  // channel that the later round brings becomes a session.
  factory->refuse = 1;
  factory->Start();
  int peer = -1;
  ASSERT_TRUE(r.PumpUntil([&] { return (peer = front.TryAccept()) >= 0; }));
  EXPECT_TRUE(PeerSeesClose(peer));
  EXPECT_EQ(factory->values.size(), 1u);
  // The refused channel is no longer kept on the connecter, so the front counts as free for the
  // next round.
  EXPECT_EQ(factory->GetConnecterManager()->GetConnecter(0)->GetChannel(), nullptr);

  r.Advance(5000);
  ASSERT_TRUE(r.PumpUntil([&] { return factory->GetSessionCount() == 1 && front.TryAccept() >= 0; }));
}

// The channel refused on a does not end the pass: b is tried in the same round, and values records
// both calls of CreateSession.
TEST_F(SessionFactoryTest, ARefusedChannelLetsThePassGoOnToTheNextFront) {
  FrontPeer a;
  FrontPeer b;
  MakeFactory(1);
  factory->RegisterFront(a.Location().c_str());
  factory->RegisterFront(b.Location().c_str());
  factory->refuse = 1;
  factory->Start();
  int peerB = -1;
  ASSERT_TRUE(r.PumpUntil([&] { return factory->GetSessionCount() == 1 && (peerB = Accept(&b)) >= 0; }));
  EXPECT_EQ(factory->values.size(), 2u);
}

// A channel whose connect completes after Stop on the reactor is closed: CreateSession is not
// called and the connecter keeps no channel.
TEST_F(SessionFactoryTest, AChannelThatArrivesWhileTheReactorStopsIsClosed) {
  FrontPeer front;
  MakeFactory(1)->RegisterFront(front.Location().c_str());
  factory->Start();  // the attempt waits in the queue
  r.reactor.Stop(0);
  r.Pump(1);  // the attempt connects; its result finds the reactor stopping
  int peer = -1;
  ASSERT_TRUE(r.PumpUntil([&] { return (peer = front.TryAccept()) >= 0; }));
  EXPECT_TRUE(PeerSeesClose(peer));
  EXPECT_TRUE(factory->values.empty()) << "no session is made";
  EXPECT_EQ(factory->GetSessionCount(), 0);
  EXPECT_EQ(factory->GetConnecterManager()->GetConnecter(0)->GetChannel(), nullptr);
}

// Stop ends the live session with reason 0 and no round follows it. The connect, session and
// disconnect reports each appear exactly once, carrying the session id.
TEST_F(SessionFactoryTest, StopDisconnectsInOrderAndStartsNoFurtherRound) {
  FrontPeer front;
  MakeFactory(1)->RegisterFront(front.Location().c_str());
  factory->Start();
  int peer = -1;
  ASSERT_TRUE(r.PumpUntil([&] { return factory->GetSessionCount() == 1 && (peer = front.TryAccept()) >= 0; }));
  // The id is read before Stop so that the report texts can be built after the session is gone.
  const uint32_t id = factory->connected[0]->GetSessionID();
  factory->Stop();
  ASSERT_TRUE(PeerSeesClose(peer));
  ASSERT_EQ(factory->disconnected.size(), 1u);
  EXPECT_EQ(factory->disconnected[0].reason, 0);
  r.Advance(5000);
  r.Advance(5000);
  r.Pump();
  EXPECT_EQ(front.TryAccept(), -1);
  EXPECT_EQ(factory->connected.size(), 1u);

  char connected[80];
  char disconnected[120];
  snprintf(connected, sizeof connected, "Connect 5 Session 0x%08x Connected, IP=127.0.0.1", id);
  snprintf(disconnected, sizeof disconnected,
           "Connect 5 Session 0x%08x Disconnected, reason = [0x00000000], IP=127.0.0.1", id);
  EXPECT_EQ(reports.Count(connected), 1);
  EXPECT_EQ(reports.Count(disconnected), 1);
  EXPECT_EQ(reports.Count(ConnectOk(front.Port())), 1);
}

// Stop followed by the destructor, with the reactor not run in between, closes the connection
// without passing any disconnection to the factory.
TEST_F(SessionFactoryTest, TheDestructorDeletesSessionsWhoseDisconnectionWasNeverDelivered) {
  FrontPeer front;
  MakeFactory(1)->RegisterFront(front.Location().c_str());
  int seen = 0;
  factory->disconnectionsSeen = &seen;
  factory->Start();
  int peer = -1;
  ASSERT_TRUE(r.PumpUntil([&] { return factory->GetSessionCount() == 1 && (peer = front.TryAccept()) >= 0; }));
  // As at an engine's release: the reactor no longer runs, nothing is delivered.
  factory->Stop();
  factory.reset();
  // This pump comes only after the factory is destroyed, so anything it runs cannot reach the
  // factory's handlers.
  r.Pump();
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(PeerSeesClose(peer));
}

// Without fronts every round ends at once and the next is armed: a front registered later
// is tried by the next round, one interval on.
TEST_F(SessionFactoryTest, WithoutFrontsEmptyRoundsFollowEveryInterval) {
  MakeFactory(1);
  factory->Start();
  r.Pump();
  r.Advance(5000);
  r.Pump();
  EXPECT_EQ(reports.Count("Connect to"), 0) << "an empty round reports nothing";
  EXPECT_FALSE(factory->GetConnecterManager()->IsConnecting());

  const int port = RefusingPort();
  factory->RegisterFront(Location(port).c_str());
  r.Advance(4999);
  r.Pump();
  EXPECT_EQ(reports.Count(ConnectError(port)), 0);
  r.Advance(1);
  r.Pump();
  EXPECT_EQ(reports.Count(ConnectError(port)), 1);
}

// As an engine's release does it: reconnection off, the reactor thread stopped and joined,
// then Stop and the destructor on the releasing thread. What the flows held still leaves,
// the connection closes, and no disconnection is reported.
TEST(SessionFactoryRelease, AfterTheReactorThreadEndedStopFlushesAndNothingIsReported) {
  UseLibraryNetworkSetup();
  FrontPeer front;
  CSelectReactor reactor(false);
  // The flow is published to every session the factory makes, through prepare.
  CCachedFlow flow(false, 0, 32768, 1);
  auto factory = std::make_unique<TestSessionFactory>(&reactor, 1);
  factory->SetRandomStart(false);
  factory->prepare = [&](CFTDCSession* session) { session->Publish(&flow, 1, 0); };
  factory->heartbeatTimeout = 10;
  int reported = 0;
  factory->disconnectionsSeen = &reported;
  factory->RegisterFront(front.Location().c_str());
  ASSERT_TRUE(reactor.Create());
  factory->Start();

  // The heartbeat announcement leaves after the session was entered in the map.
  const std::string announcement = Hex("00 06 00 00 07 04 00 00 00 03");
  int peer = -1;
  std::string wire;
  // Up to about 5000 polls of 1 ms: accept once the connect arrives, then drain until the
  // announcement's length has been read.
  for (int i = 0; i < 5000 && wire.size() < announcement.size(); ++i) {
    if (peer < 0) peer = front.TryAccept();
    if (peer >= 0) FrontPeer::Drain(peer, &wire);
    poll(nullptr, 0, 1);
  }
  ASSERT_EQ(wire, announcement);

  factory->SetReconnect(false);
  // The reactor thread is stopped and joined before any package is appended, so nothing from this
  // point on can be sent by that thread.
  reactor.Stop(0);
  reactor.Join();
  CFTDCPackage package;
  package.ConstructAllocate(4000, 1000);
  for (uint32_t tid : {0x3001u, 0x3002u}) {
    package.PreparePackage(tid, FTDC_CHAIN_LAST);
    package.MakePackage();
    // A negative result means the append failed; each of the two packages must be in the flow
    // before Stop.
    ASSERT_GE(flow.Append(package.Address(), package.Length()), 0);
  }
  factory->Stop();
  factory.reset();

  wire.clear();
  bool open = true;
  // Reads until the peer sees the close or about 5000 ms pass; open stays true only if the
  // connection never closed.
  for (int i = 0; i < 5000 && open; ++i) {
    open = FrontPeer::Drain(peer, &wire);
    if (open) poll(nullptr, 0, 1);
  }
  EXPECT_FALSE(open) << "the connection is closed";
  // One frame for each package appended, in append order, as the peer receives them.
  const std::string frames = Hex("02 00 00 22 01 00 0a 00 20 4c 00 00 00 01 00 00 30 01 00 00 00 01") +
                             std::string(16, '\0') +
                             Hex("02 00 00 22 01 00 0a 00 20 4c 00 00 00 01 00 00 30 02 00 00 00 02") +
                             std::string(16, '\0');
  EXPECT_EQ(wire, frames);
  EXPECT_EQ(reported, 0);
}

// The "con" thread's state is process-wide: each case runs in a child of its own.
TEST(StaticConnectReactor, SwitchPrintsOnlyWhenItChanges) {
  // Repeated identical calls print nothing. Turning it on prints the switch, a bind flag with a
  // cpu prints the bind line without repeating the switch, and turning it off prints the switch
  // again with no bind line.
  ChildResult result = RunInChild([] {
    SetStaticConnectReactor(false, false, -1);
    SetStaticConnectReactor(false, false, -1);
    SetStaticConnectReactor(true, false, 2);
    SetStaticConnectReactor(true, false, 2);
    SetStaticConnectReactor(true, true, 3);
    SetStaticConnectReactor(false, true, 4);
  });
  // The child starts with the parent's process-wide state, so its first call to turn the reactor
  // off prints only if it was on before.
  const bool startsOn = IsStaticConnectReactorOn();
  std::string expected = startsOn ? "Info: using static connect reactor=[0]. \n" : "";
  expected +=
      "Info: using static connect reactor=[1]. \n"
      "Info: set bind static connect reactor to cpu [3]\n"
      "Info: using static connect reactor=[0]. \n";
  EXPECT_EQ(result.out, expected);
}

// Two factories on one reactor both use the static connect reactor, whose thread starts once and
// carries the ".con" name. The child prints what it saw and the parent checks that output.
TEST(StaticConnectReactor, FactoriesConnectOnTheOneConThreadStartedOnce) {
  UseLibraryNetworkSetup();
  ChildResult result = RunInChild([] {
    SetStaticConnectReactor(true, false, -1);
    FrontPeer front;
    SteppedReactor r;
    TestSessionFactory first(&r.reactor, 1);
    TestSessionFactory second(&r.reactor, 1);
    bool onStatic = first.GetConnectReactor() == static_cast<CReactor*>(GetStaticConnectReactor());
    first.RegisterFront(front.Location().c_str());
    first.Start();
    second.Start();
    bool connected = r.PumpUntil([&] { return first.GetSessionCount() == 1; });
    printf("onStatic=%d connected=%d con=%d\n", onStatic, connected, CountThreadsNamed(".con"));
    fflush(stdout);
    // _exit skips the destructors and exit handlers of the child, since the "con" thread keeps
    // running to the end.
    _exit(0);  // the "con" thread is never stopped
  });
  EXPECT_TRUE(result.exited);
  EXPECT_NE(result.out.find("onStatic=1 connected=1 con=1\n"), std::string::npos) << result.out;
  size_t first = result.out.find("static connect reactor start. \n");
  ASSERT_NE(first, std::string::npos) << result.out;
  // Searching again from one character past the first match finds no second start message.
  EXPECT_EQ(result.out.find("static connect reactor start.", first + 1), std::string::npos) << "started once";
  EXPECT_NE(result.out.find("name[.con]\n"), std::string::npos) << result.out;
}

}  // namespace
