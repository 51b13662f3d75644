// The connect rounds of a session factory run on its reactor thread, also when Start and
// SetReconnect are called from the owner's thread while that thread runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "event/SelectReactor.h"
#include "platform/ProcessIds.h"
#include "session/SessionTestSupport.h"
#include "session/TestSessionFactory.h"

namespace {

using namespace tavir_wux;
using namespace wuxtest;

// Records which thread ran each round check.
class ThreadRecordingFactory : public TestSessionFactory {
 public:
  using TestSessionFactory::TestSessionFactory;
  void OnTimer(int timerId) override {
    if (GetReactor()->IsCurrentThread()) {
      ++onReactor;
    } else {
      ++elsewhere;
    }
    TestSessionFactory::OnTimer(timerId);
  }
  std::atomic<int> onReactor{0};
  std::atomic<int> elsewhere{0};
};

// Tells when the reactor's loop has handled a posted event: the loop runs from then on.
class LoopProbe : public CEventHandler {
 public:
  using CEventHandler::CEventHandler;
  int HandleEvent(int, uint32_t, void*) override {
    running = true;
    return 0;
  }
  std::atomic<bool> running{false};
};

TEST(SessionFactoryThreads, StartAndSetReconnectRunTheRoundOnTheRunningReactorThread) {
  UseLibraryNetworkSetup();
  CSelectReactor reactor;
  ThreadRecordingFactory factory(&reactor, 1);
  factory.RegisterFront(("tcp://127.0.0.1:" + std::to_string(RefusingPort())).c_str());
  LoopProbe probe(&reactor);
  probe.PostEvent(1, 0, nullptr);
  ASSERT_TRUE(reactor.Create());
  for (int i = 0; i < 5000 && !probe.running.load(); ++i) poll(nullptr, 0, 1);
  ASSERT_TRUE(probe.running.load());
  factory.Start();
  factory.SetReconnect(false);
  factory.SetReconnect(true);
  factory.SetReconnect(false);
  // Each call returned once its round check had run.
  EXPECT_EQ(4, factory.onReactor.load());
  EXPECT_EQ(0, factory.elsewhere.load());
  reactor.Stop(0);
  reactor.Join();
  factory.Stop();
}

// Before the reactor thread runs, the round check runs at once on the caller's thread.
TEST(SessionFactoryThreads, BeforeTheThreadRunsStartRunsTheRoundAtOnce) {
  UseLibraryNetworkSetup();
  CSelectReactor reactor;
  ThreadRecordingFactory factory(&reactor, 1);
  factory.Start();
  EXPECT_EQ(1, factory.elsewhere.load());
  EXPECT_EQ(0, factory.onReactor.load());
}

}  // namespace
