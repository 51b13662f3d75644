#include "event/EventDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "event/ClockSource.h"
#include "event/EventHandler.h"
#include "event/SelectReactor.h"
#include "platform/Clock.h"
#include "event/Semaphore.h"
#include "platform/ProcessIds.h"
#include "platform/Sleep.h"
#include "support/ChildProcess.h"

using namespace tavir_wux;

namespace {

// Records where and what it was called with; answers events with id + 1000.
class Probe : public CEventHandler {
 public:
  explicit Probe(CReactor* reactor) : CEventHandler(reactor) {}
  int HandleEvent(int id, uint32_t dw, void* param) override {
    events.push_back(id);
    lastThread = platform::CurrentThreadId();
    if (onEvent) onEvent(id, dw, param);
    return id + 1000;
  }
  void OnTimer(int timerId) override { timers.push_back(timerId); }
  std::vector<int> events;  // written on one thread at a time in these tests
  std::vector<int> timers;
  std::atomic<uint32_t> lastThread{0};
  std::function<void(int, uint32_t, void*)> onEvent;
};

// A reactor that records the events that reach it with a null handler.
class RecordingReactor : public CSelectReactor {
 public:
  explicit RecordingReactor(bool noWait = false, CClockSource* clock = nullptr) : CSelectReactor(noWait, clock) {}
  int HandleEvent(int id, uint32_t dw, void* param) override {
    ownEvents.push_back(id);
    return CSelectReactor::HandleEvent(id, dw, param);
  }
  std::vector<int> ownEvents;
};

}  // namespace

TEST(EventDispatcher, SentEventRunsOnTheSendersThreadWhileTheLoopDoesNotRun) {
  CSelectReactor reactor;
  Probe probe(&reactor);
  EXPECT_EQ(probe.SendEvent(5, 0, nullptr), 1005);
  EXPECT_EQ(probe.lastThread.load(), platform::CurrentThreadId());

  ASSERT_TRUE(reactor.Create());
  reactor.Stop(0);
  reactor.Join();
  EXPECT_EQ(probe.SendEvent(6, 0, nullptr), 1006);
  EXPECT_EQ(probe.lastThread.load(), platform::CurrentThreadId());
}

TEST(EventDispatcher, SentEventFromAnotherThreadRunsOnTheReactorAndNestedSendsRunAtOnce) {
  CSelectReactor reactor;
  Probe outer(&reactor);
  Probe inner(&reactor);
  std::vector<int> order;
  outer.onEvent = [&](int, uint32_t, void*) {
    order.push_back(1);
    EXPECT_EQ(inner.SendEvent(9, 0, nullptr), 1009);
    order.push_back(3);
  };
  inner.onEvent = [&](int, uint32_t, void*) { order.push_back(2); };
  ASSERT_TRUE(reactor.Create());
  // Until the loop runs, a send would run here; wait for the loop to take an event.
  CSemaphore ran;
  ran.Create(0);
  struct Signal : CEventHandler {
    CSemaphore* ran;
    Signal(CReactor* r, CSemaphore* s) : CEventHandler(r), ran(s) {}
    int HandleEvent(int, uint32_t, void*) override {
      ran->Release();
      return 0;
    }
  } signal(&reactor, &ran);
  signal.PostEvent(1, 0, nullptr);
  ran.Wait();

  EXPECT_EQ(outer.SendEvent(7, 0, nullptr), 1007);
  EXPECT_EQ(outer.lastThread.load(), reactor.GetThreadId());
  EXPECT_EQ(inner.lastThread.load(), reactor.GetThreadId());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  reactor.Stop(0);
  reactor.Join();
}

TEST(EventDispatcher, StopFromAnotherThreadStillHandlesEverythingQueuedBeforeIt) {
  CSelectReactor reactor;
  Probe probe(&reactor);
  ASSERT_TRUE(reactor.Create());
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(probe.PostEvent(i, 0, nullptr));
  reactor.Stop(0);
  reactor.Join();
  ASSERT_EQ(probe.events.size(), 500u);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(probe.events[static_cast<size_t>(i)], i);
  // After the loop has ended, posted events stay queued.
  probe.PostEvent(999, 0, nullptr);
  EXPECT_FALSE(reactor.GetEventQueue()->IsEmpty());
  EXPECT_EQ(probe.events.size(), 500u);
}

TEST(EventDispatcher, StopBeforeOrDuringStartUpEndsTheLoop) {
  // A regression would hang the join; the child's time limit turns that into a failure.
  wuxtest::ChildResult r = wuxtest::RunInChild(
      [] {
        {
          CSelectReactor reactor;
          Probe probe(&reactor);
          probe.PostEvent(1, 0, nullptr);
          reactor.Stop(0);
          reactor.Create();
          reactor.Join();
          printf("before:%zu\n", probe.events.size());
        }
        {
          // The stop arrives while the new thread is starting, before the loop's first step.
          struct SlowStart : CSelectReactor {
            CSemaphore mayStart;
            SlowStart() { mayStart.Create(0); }
            bool InitInstance() override {
              mayStart.Wait();
              return true;
            }
          } reactor;
          reactor.Create();
          reactor.Stop(0);
          reactor.mayStart.Release();
          reactor.Join();
          printf("during:done\n");
        }
      },
      10000);
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("before:1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("during:done\n"), std::string::npos) << r.out;
}

TEST(EventDispatcher, StopOnTheReactorThreadEndsTheLoopAfterTheCurrentDrain) {
  CSelectReactor reactor;
  Probe probe(&reactor);
  probe.onEvent = [&](int id, uint32_t, void*) {
    if (id == 2) reactor.Stop(0);
  };
  for (int i = 1; i <= 4; ++i) probe.PostEvent(i, 0, nullptr);
  ASSERT_TRUE(reactor.Create());
  reactor.Join();
  EXPECT_EQ(probe.events, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(reactor.IsStopping());
}

TEST(EventDispatcher, EventsOfADestroyedHandlerReachTheDispatcherAndAreAnswered0) {
  RecordingReactor reactor(true);
  Probe* probe = new Probe(&reactor);
  probe->PostEvent(41, 0, nullptr);
  probe->PostEvent(42, 0, nullptr);
  delete probe;
  reactor.RunOnePass();
  EXPECT_EQ(reactor.ownEvents, (std::vector<int>{41, 42}));
}

TEST(EventDispatcher, AWaitingSenderOfADestroyedHandlerReceives0) {
  RecordingReactor reactor;
  Probe* target = new Probe(&reactor);
  Probe killer(&reactor);
  CSemaphore inside;
  inside.Create(0);
  // On the reactor thread, with the loop running: wait until the other thread's
  // synchronous event is queued, then destroy its handler before the drain reaches it.
  killer.onEvent = [&](int, uint32_t, void*) {
    inside.Release();
    while (reactor.GetEventQueue()->IsEmpty()) platform::SleepMs(1);
    delete target;
  };
  ASSERT_TRUE(reactor.Create());
  killer.PostEvent(1, 0, nullptr);
  inside.Wait();
  std::atomic<int> answer{-1};
  std::thread sender([&] { answer = target->SendEvent(77, 0, nullptr); });
  sender.join();
  reactor.Stop(0);
  reactor.Join();
  EXPECT_EQ(answer.load(), 0);
  EXPECT_EQ(reactor.ownEvents, (std::vector<int>{77}));
}

TEST(EventDispatcher, APassFiresDueTimersBeforeItDrainsAndDrainsWhatArrivesMeanwhile) {
  CManualClockSource clock;
  CSelectReactor reactor(true, &clock);
  Probe probe(&reactor);
  std::vector<std::string> log;
  struct Timed : CEventHandler {
    std::vector<std::string>* log;
    Probe* probe;
    Timed(CReactor* r, std::vector<std::string>* l, Probe* p) : CEventHandler(r), log(l), probe(p) {}
    void OnTimer(int timerId) override {
      log->push_back("timer" + std::to_string(timerId));
      probe->PostEvent(100, 0, nullptr);  // queued behind what waited before the pass
    }
  } timed(&reactor, &log, &probe);
  probe.onEvent = [&](int id, uint32_t, void*) {
    log.push_back("event" + std::to_string(id));
    if (id == 1) {
      probe.PostEvent(2, 0, nullptr);  // drained in this same pass, after those already queued
      EXPECT_EQ(probe.SendEvent(3, 0, nullptr), 1003);  // on the reactor thread: runs at once
      log.push_back("sent3");
    }
  };
  timed.SetTimer(7, 100);
  reactor.RunOnePass();  // applies the timer request
  clock.Advance(100);
  probe.PostEvent(1, 0, nullptr);
  reactor.RunOnePass();
  EXPECT_EQ(log, (std::vector<std::string>{"timer7", "event1", "event3", "sent3", "event100", "event2"}));
  EXPECT_TRUE(reactor.GetEventQueue()->IsEmpty());
}

TEST(EventDispatcher, AFullQueueLosesPostsButNotSentEvents) {
  CSelectReactor reactor(true);
  Probe probe(&reactor);
  int accepted = 0;
  while (accepted < kDispatcherQueueSize && probe.PostEvent(accepted, 0, nullptr)) ++accepted;
  EXPECT_EQ(accepted, 4095);
  EXPECT_FALSE(probe.PostEvent(-1, 0, nullptr));
  // A sent event lies outside the ring; with the loop not running it runs at once.
  EXPECT_EQ(probe.SendEvent(5000, 0, nullptr), 6000);
  reactor.RunOnePass();
  ASSERT_EQ(probe.events.size(), 4096u);
  EXPECT_EQ(probe.events.front(), 5000);
  for (int i = 0; i < 4095; ++i) EXPECT_EQ(probe.events[static_cast<size_t>(i) + 1], i);
  EXPECT_TRUE(probe.PostEvent(1, 0, nullptr));
}

TEST(EventDispatcher, SettingATimerTwiceLeavesOneAndKillTimer0RemovesAll) {
  CManualClockSource clock;
  CSelectReactor reactor(true, &clock);
  Probe probe(&reactor);
  probe.SetTimer(1, 1000);
  probe.SetTimer(1, 1000);
  probe.SetTimer(2, 1000);
  reactor.RunOnePass();
  clock.Advance(1000);
  reactor.RunOnePass();
  EXPECT_EQ(probe.timers.size(), 2u);
  EXPECT_EQ(std::count(probe.timers.begin(), probe.timers.end(), 1), 1);

  probe.KillTimer(0);
  reactor.RunOnePass();
  clock.Advance(5000);
  reactor.RunOnePass();
  EXPECT_EQ(probe.timers.size(), 2u);
}

TEST(EventDispatcher, AfterStopNoTimerFiresAndNewTimersAreIgnored) {
  CManualClockSource clock;
  CSelectReactor reactor(true, &clock);
  Probe probe(&reactor);
  probe.SetTimer(1, 100);
  reactor.RunOnePass();
  reactor.Stop(0);
  probe.SetTimer(2, 100);
  EXPECT_TRUE(reactor.GetEventQueue()->IsEmpty()) << "the request must not even be queued";
  clock.Advance(1000);
  reactor.RunOnePass();
  EXPECT_TRUE(probe.timers.empty());
}

TEST(EventDispatcher, ClockFollowsItsSourceAndTheMilliCountWraps) {
  CManualClockSource clock(4294967u, 295);  // 4,294,967,295 ms: the last count before the wrap
  CSelectReactor reactor(true, &clock);
  EXPECT_EQ(reactor.GetMilliCount(), 0xFFFFFFFFu);
  EXPECT_EQ(reactor.GetClockSeconds(), 4294967u);
  EXPECT_EQ(reactor.GetClockMillis(), 295);
  Probe probe(&reactor);
  probe.SetTimer(1, 10);
  reactor.RunOnePass();
  clock.Advance(9);
  reactor.RunOnePass();
  EXPECT_TRUE(probe.timers.empty());
  clock.Advance(1);
  reactor.RunOnePass();
  EXPECT_EQ(reactor.GetMilliCount(), 9u);
  EXPECT_EQ(probe.timers, (std::vector<int>{1}));
}

TEST(EventDispatcher, MonotonicSecondsAreReadAtEachRefreshAndIgnoreTheClockSource) {
  CManualClockSource clock(1700000000u, 0);
  CSelectReactor reactor(true, &clock);
  uint32_t before = static_cast<uint32_t>(platform::MonotonicMillis() / 1000);
  clock.Set(1000u, 0);  // the wall clock steps back by years
  reactor.RunOnePass();
  uint32_t after = static_cast<uint32_t>(platform::MonotonicMillis() / 1000);
  EXPECT_EQ(reactor.GetClockSeconds(), 1000u);
  EXPECT_GE(reactor.GetMonotonicSeconds(), before);
  EXPECT_LE(reactor.GetMonotonicSeconds(), after);
}

TEST(EventDispatcher, APendingTimerRequestOfADestroyedHandlerDoesNothing) {
  CManualClockSource clock;
  CSelectReactor reactor(true, &clock);
  // The second handler takes the first one's address, so a stale request would reach it.
  alignas(Probe) unsigned char storage[sizeof(Probe)];
  Probe* first = new (storage) Probe(&reactor);
  first->SetTimer(1, 10);
  first->~Probe();
  Probe* second = new (storage) Probe(&reactor);
  reactor.RunOnePass();
  clock.Advance(100);
  reactor.RunOnePass();
  EXPECT_TRUE(second->timers.empty());
  EXPECT_EQ(reactor.GetTimerQueue()->GetNodeCount(), 0u);
  second->~Probe();
}

TEST(EventDispatcher, TimerRequestsThatCannotBeQueuedOrAreLeftQueuedAreFreed) {
  // LeakSanitizer (the sanitizer build) fails this test if a request is leaked.
  CManualClockSource clock;
  {
    CSelectReactor reactor(true, &clock);
    Probe probe(&reactor);
    while (probe.PostEvent(0, 0, nullptr)) {
    }
    probe.SetTimer(1, 10);  // both requests are refused by the full queue
    probe.KillTimer(1);
    reactor.RunOnePass();
    EXPECT_EQ(reactor.GetTimerQueue()->GetNodeCount(), 0u);
  }
  {
    CSelectReactor reactor(true, &clock);
    Probe probe(&reactor);
    probe.SetTimer(1, 10);  // still queued when the reactor goes
    probe.KillTimer(2);
  }
}
