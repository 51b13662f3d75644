// Connection, disconnection and reconnection of an engine against the test front.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/SocketProbe.h"
#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"

namespace {

using namespace enginetest;

const uint32_t kTid = 0x3001;

class EngineConnection : public ::testing::Test {
 protected:
  CFtdcUserApiImplBase* Make(const char* kind = "TraderApi") {
    CFtdcUserApiImplBase* engine = MakeEngine(dir_.Path() + "/", kind);
    engine->RegisterSpi(&spi_);
    // Reconnection without the 5 s wait; a round that is not needed never comes in time.
    engine->SetReconnectDelay(20);
    engines_.push_back(engine);
    return engine;
  }
  void TearDown() override {
    for (CFtdcUserApiImplBase* engine : engines_) engine->Release();
  }

  wuxtest::TempDir dir_;
  CTestFront front_;
  RecordingSpi spi_;
  std::vector<CFtdcUserApiImplBase*> engines_;
};

TEST_F(EngineConnection, KindChoosesTheConnectionCallbacks) {
  struct Case {
    const char* kind;
    const char* connected;
    const char* disconnected;
  } cases[] = {
      {"TraderApi", "connected", "disconnected"},  {"MduserApi", "connected", "disconnected"},
      {"QryApi", "qry-connected", "qry-disconnected"}, {"RiskQryApi", "qry-connected", "qry-disconnected"},
      {"qryapi", "connected", "disconnected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    RecordingSpi spi;
    CFtdcUserApiImplBase* engine = MakeEngine(dir_.Path() + "/", c.kind);
    engine->RegisterSpi(&spi);
    engine->SetReconnectDelay(60000);
    engine->RegisterFront(front_.Location().c_str());
    engine->Init();
    ASSERT_TRUE(spi.WaitForEvents(1));
    ASSERT_TRUE(front_.WaitForLive(1));  // the front accepts on its own thread
    ASSERT_TRUE(front_.Disconnect());
    ASSERT_TRUE(spi.WaitForEvents(2));
    EXPECT_EQ((std::vector<std::string>{c.connected, std::string(c.disconnected) + " 0x1001"}), spi.Events());
    engine->Release();
  }
}

TEST_F(EngineConnection, EachSessionNumbersItsRequestsFromOne) {
  CFtdcUserApiImplBase* engine = Make();
  engine->RegisterFront(front_.Location().c_str());
  engine->Init();
  ASSERT_TRUE(spi_.WaitForEvents(1));
  uint32_t firstSession = engine->GetCurrentSessionID();
  EXPECT_NE(0u, firstSession);
  ASSERT_EQ(0, RequestPath::Send(engine, Flow::Dialog, kTid, 1));
  ASSERT_EQ(0, RequestPath::Send(engine, Flow::Dialog, kTid, 2));
  ASSERT_TRUE(front_.WaitForRequests(2));

  ASSERT_TRUE(front_.Disconnect());
  // Lost, then connected again 20 ms later.
  ASSERT_TRUE(spi_.WaitForEvents(3));
  EXPECT_EQ((std::vector<std::string>{"connected", "disconnected 0x1001", "connected"}), spi_.Events());
  ASSERT_EQ(0, RequestPath::Send(engine, Flow::Dialog, kTid, 3));
  ASSERT_EQ(0, RequestPath::Send(engine, Flow::Query, kTid, 4));
  ASSERT_TRUE(front_.WaitForRequests(4));
  std::vector<TReceivedPackage> received = front_.Requests();
  ASSERT_EQ(4u, received.size());
  struct Expected {
    int connection;
    uint16_t series;
    uint32_t sequenceNo;
    uint32_t requestId;
  } expected[] = {{1, 1, 1, 1}, {1, 1, 2, 2}, {2, 1, 1, 3}, {2, 4, 1, 4}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TReceivedPackage& p = received[i];
    EXPECT_EQ(expected[i].connection, p.connection);
    EXPECT_EQ(expected[i].series, p.series);
    EXPECT_EQ(expected[i].sequenceNo, p.sequenceNo);
    EXPECT_EQ(expected[i].requestId, p.requestId);
    EXPECT_EQ(kTid, p.tid);
  }
  EXPECT_NE(0u, engine->GetCurrentSessionID());
  EXPECT_NE(firstSession, engine->GetCurrentSessionID());
}

TEST_F(EngineConnection, DeadFrontIsPassedOverInTheSameRound) {
  CFtdcUserApiImplBase* engine = Make();
  // Only a second round could come after 60 s: connecting in time means the same round.
  engine->SetReconnectDelay(60000);
  engine->RegisterFront(("tcp://127.0.0.1:" + std::to_string(wuxtest::RefusingPort())).c_str());
  engine->RegisterFront(front_.Location().c_str());
  engine->Init();
  ASSERT_TRUE(spi_.WaitForEvents(1));
  EXPECT_EQ(std::vector<std::string>{"connected"}, spi_.Events());
  // The front counts the connection on its own thread.
  EXPECT_TRUE(front_.WaitForConnections(1));
  EXPECT_EQ(1, front_.ConnectionCount());
}

TEST_F(EngineConnection, RefusedRoundIsRetriedAfterTheReconnectDelay) {
  front_.SetAccepting(false);
  CFtdcUserApiImplBase* engine = Make();
  engine->RegisterFront(front_.Location().c_str());
  engine->Init();
  // A few rounds fail without a callback.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(spi_.Events().empty());
  front_.SetAccepting(true);
  ASSERT_TRUE(spi_.WaitForEvents(1));
  EXPECT_EQ(std::vector<std::string>{"connected"}, spi_.Events());
}

TEST_F(EngineConnection, NoCallbackObjectStillConnectsAndQueues) {
  CFtdcUserApiImplBase* engine = Make();
  engine->RegisterSpi(nullptr);
  engine->RegisterFront(front_.Location().c_str());
  engine->Init();
  ASSERT_TRUE(front_.WaitForLive(1));
  int result = -1;
  for (int i = 0; i < 5000 && (result = RequestPath::Send(engine, Flow::Dialog, kTid, 5)) != 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(0, result);
  EXPECT_TRUE(front_.WaitForTid(kTid));
}

// A request from the disconnection callback finds no flow: it is refused, not queued on a
// flow that is about to go.
TEST_F(EngineConnection, RequestInsideTheDisconnectionCallbackIsRefused) {
  CFtdcUserApiImplBase* engine = Make();
  engine->SetReconnectDelay(60000);
  std::atomic<int> result{100};
  spi_.onDisconnected = [&] { result = RequestPath::Send(engine, Flow::Dialog, kTid, 6); };
  engine->RegisterFront(front_.Location().c_str());
  engine->Init();
  ASSERT_TRUE(spi_.WaitForEvents(1));
  ASSERT_TRUE(front_.WaitForLive(1));
  ASSERT_TRUE(front_.Disconnect());
  ASSERT_TRUE(spi_.WaitForEvents(2));
  EXPECT_EQ(-1, result.load());
}

// Each engine's disconnection callback requests on the other engine; both sessions end at
// once, repeatedly. Neither engine holds its lock during the callback, so nothing waits.
TEST(EngineDisconnection, TwoEnginesRequestingOnEachOtherFromTheCallbackDoNotHang) {
  wuxtest::TempDir dir;
  wuxtest::ChildResult child = wuxtest::RunInChild(
      [&] {
        CTestFront frontA;
        CTestFront frontB;
        RecordingSpi spiA;
        RecordingSpi spiB;
        CFtdcUserApiImplBase* a = MakeEngine(dir.Path() + "/a/", "TraderApi");
        CFtdcUserApiImplBase* b = MakeEngine(dir.Path() + "/b/", "QryApi");
        spiA.onDisconnected = [&] {
          for (int i = 0; i < 200; ++i) RequestPath::Send(b, Flow::Query, kTid, i);
        };
        spiB.onDisconnected = [&] {
          for (int i = 0; i < 200; ++i) RequestPath::Send(a, Flow::Dialog, kTid, i);
        };
        for (auto [engine, spi, front] : {std::make_tuple(a, &spiA, &frontA), std::make_tuple(b, &spiB, &frontB)}) {
          engine->RegisterSpi(spi);
          engine->SetReconnectDelay(1);
          engine->RegisterFront(front->Location().c_str());
          engine->Init();
        }
        bool ok = true;
        for (int round = 1; round <= 20 && ok; ++round) {
          ok = spiA.WaitForEvents(2 * round - 1) && spiB.WaitForEvents(2 * round - 1) && frontA.WaitForLive(1) &&
               frontB.WaitForLive(1);
          frontA.DisconnectAll();
          frontB.DisconnectAll();
          ok = ok && spiA.WaitForEvents(2 * round) && spiB.WaitForEvents(2 * round);
        }
        a->Release();
        b->Release();
        printf("done %d\n", ok ? 1 : 0);
        fflush(stdout);
      },
      30000);
  EXPECT_TRUE(child.exited) << "signal " << child.status;
  EXPECT_NE(std::string::npos, child.out.find("done 1\n")) << child.out;
}

// Application threads request while the front keeps dropping the session: every request
// is queued or refused for want of a session, and nothing else happens (the thread
// sanitizer build checks the flow hand-over between sessions).
TEST_F(EngineConnection, RequestsFromTwoThreadsAcrossReconnections) {
  CFtdcUserApiImplBase* engine = Make();
  engine->RegisterFront(front_.Location().c_str());
  engine->Init();
  ASSERT_TRUE(spi_.WaitForEvents(1));
  std::atomic<bool> stop{false};
  std::atomic<int> unexpected{0};
  std::vector<std::thread> threads;
  for (Flow flow : {Flow::Dialog, Flow::Query}) {
    threads.emplace_back([&, flow] {
      for (int i = 0; !stop.load(); ++i) {
        int result = RequestPath::Send(engine, flow, kTid, i);
        if (result != 0 && result != -1) ++unexpected;
        if (i % 64 == 0) std::this_thread::yield();
      }
    });
  }
  for (int round = 1; round <= 5; ++round) {
    ASSERT_TRUE(spi_.WaitForEvents(2 * round - 1));
    ASSERT_TRUE(front_.WaitForLive(1));
    ASSERT_TRUE(front_.Disconnect());
    ASSERT_TRUE(spi_.WaitForEvents(2 * round));
  }
  stop = true;
  for (auto& t : threads) t.join();
  EXPECT_EQ(0, unexpected.load());
}

// One thread reads the session id while the front drops the session again and again:
// every value read is 0 or the id of a session seen at its connection callback (the
// thread sanitizer build checks that the id is shared safely).
TEST_F(EngineConnection, SessionIdReadWhileTheSessionComesAndGoes) {
  CFtdcUserApiImplBase* engine = Make();
  engine->SetReconnectDelay(1);
  std::mutex mutex;
  std::set<uint32_t> connectedIds;  // guarded by mutex
  spi_.onConnected = [&] {
    std::lock_guard<std::mutex> lock(mutex);
    connectedIds.insert(engine->GetCurrentSessionID());
  };
  engine->RegisterFront(front_.Location().c_str());
  engine->Init();
  ASSERT_TRUE(spi_.WaitForEvents(1, 20000));
  std::atomic<bool> stop{false};
  std::set<uint32_t> read;  // the reader's until it is joined
  std::thread reader([&] {
    while (!stop.load()) read.insert(engine->GetCurrentSessionID());
  });
  const int kDrops = 40;
  bool ok = true;
  for (int drop = 1; drop <= kDrops && ok; ++drop) {
    ok = front_.WaitForLive(1, 20000) && front_.Disconnect() && spi_.WaitForEvents(2 * drop + 1, 20000);
  }
  stop = true;
  reader.join();
  ASSERT_TRUE(ok);
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(connectedIds.size(), static_cast<size_t>(kDrops + 1));
  EXPECT_EQ(connectedIds.count(0), 0u);
  for (uint32_t id : read) {
    EXPECT_TRUE(id == 0 || connectedIds.count(id) == 1) << id;
  }
}

}  // namespace
