/*
 * Drives CSelectReactor one pass at a time, with Watcher handlers on loopback sockets, and checks
 * how a pass walks its registered handlers. Each handler is asked for its ids when the walk
 * reaches it, and an id of 0 is not watched. An id of -1 is served in every pass in which anything
 * was ready. Further tests cover handlers that are removed, destroyed, added or duplicated during
 * the walk. Others cover idle handlers and posted events counting as work, passes that must not
 * wait, the wake-up pipe and the debug-build thread check.
 */
#include "event/SelectReactor.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "event/EventHandler.h"
#include "event/PipeEventHandler.h"
#include "event/Semaphore.h"
#include "support/ChildProcess.h"
#include "support/LoopbackPair.h"
#include "support/SocketProbe.h"

using namespace tavir_wux;

namespace {

// Watches the ids it is given and counts its calls.
class Watcher : public CEventHandler {
 public:
  Watcher(CReactor* reactor, int readId, int writeId) : CEventHandler(reactor), readId(readId), writeId(writeId) {}
  // Reports the ids as they stand now, since tests change readId and writeId between or during
  // passes.
  void GetIds(int* r, int* w) override {
    *r = readId;
    *w = writeId;
  }
  int HandleInput() override {
    ++inputs;
    if (onInput) onInput();
    return 0;
  }
  int HandleOutput() override {
    ++outputs;
    return 0;
  }
  int readId;
  int writeId;
  int inputs = 0;
  int outputs = 0;
  // Runs inside HandleInput, so a test can act on the reactor in the middle of its walk over the
  // handlers.
  std::function<void()> onInput;
};

// MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE, and a failed
// ASSERT here ends only this helper, not the calling test.
void Send(int socket) { ASSERT_EQ(send(socket, "x", 1, MSG_NOSIGNAL), 1); }

// Data sent over loopback is readable at once, but wait for it rather than assume so.
void WaitReadable(int socket) { ASSERT_TRUE(wuxtest::WaitReadable(socket)); }

// Releases the semaphore on every event it is posted.
struct Releaser : CEventHandler {
  CSemaphore* semaphore;
  Releaser(CReactor* reactor, CSemaphore* released) : CEventHandler(reactor), semaphore(released) {}
  // Releasing from the reactor's thread lets another thread block in Wait until the posted event
  // has been handled.
  int HandleEvent(int, uint32_t, void*) override {
    semaphore->Release();
    return 0;
  }
};

}  // namespace

TEST(SelectReactor, DeliversReadAndWriteReadinessToTheHandlersWatchingThem) {
  wuxtest::LoopbackPair pair;
  ASSERT_GE(pair.b, 0);
  CSelectReactor reactor(true);
  Watcher reader(&reactor, pair.b, 0);
  Watcher writer(&reactor, 0, pair.a);
  Watcher silent(&reactor, 0, 0);
  // Ids of -1 are served in a pass only when some watched id was ready in it.
  Watcher everyReadyPass(&reactor, -1, -1);
  for (Watcher* w : {&reader, &writer, &silent, &everyReadyPass}) reactor.RegisterIO(w);

  // With nothing sent yet, pair.b has no data, while pair.a can take writes at once.
  reactor.RunOnePass();  // only the writer's socket is ready
  EXPECT_EQ(reader.inputs, 0);
  EXPECT_EQ(writer.outputs, 1);
  EXPECT_EQ(writer.inputs, 0);
  EXPECT_EQ(everyReadyPass.inputs, 1);
  EXPECT_EQ(everyReadyPass.outputs, 1);

  Send(pair.a);
  WaitReadable(pair.b);
  reactor.RunOnePass();
  EXPECT_EQ(reader.inputs, 1);
  EXPECT_EQ(reader.outputs, 0);
  // The writer's socket stays writable, so every pass serves it again.
  EXPECT_EQ(writer.outputs, 2);

  writer.writeId = 0;  // nothing ready now: negative ids are not called either
  char byte;
  ASSERT_EQ(recv(pair.b, &byte, 1, 0), 1);
  reactor.RunOnePass();
  // The third pass has nothing ready, so the -1 watcher stays at the two calls from the first two
  // passes.
  EXPECT_EQ(everyReadyPass.inputs, 2);
  EXPECT_EQ(silent.inputs + silent.outputs, 0);
}

TEST(SelectReactor, AHandlerRemovedOrDestroyedInItsInputGetsNoOutputThatPass) {
  struct Case {
    bool destroy;
  };
  for (Case c : {Case{false}, Case{true}}) {
    wuxtest::LoopbackPair pair;
    CSelectReactor reactor(true);
    Send(pair.a);
    WaitReadable(pair.b);
    // Watching pair.b for both reading and writing makes it ready both ways, so both input and
    // output would be due in this pass.
    auto* watcher = new Watcher(&reactor, pair.b, pair.b);  // readable and writable
    int outputsBeforeRemoval = -1;
    watcher->onInput = [&, watcher] {
      outputsBeforeRemoval = watcher->outputs;
      if (c.destroy) {
        delete watcher;
      } else {
        reactor.RemoveIO(watcher);
      }
    };
    Watcher after(&reactor, pair.b, 0);
    reactor.RegisterIO(watcher);
    reactor.RegisterIO(&after);
    reactor.RunOnePass();
    // Zero shows that input is served before output for the same handler.
    EXPECT_EQ(outputsBeforeRemoval, 0);
    EXPECT_EQ(after.inputs, 1) << "the walk goes on past the removed entry";
    if (!c.destroy) {
      EXPECT_EQ(watcher->outputs, 0);
      reactor.RunOnePass();
      EXPECT_EQ(watcher->inputs, 1) << "removed for good";
      EXPECT_EQ(after.inputs, 2);
      // Only the removal case still owns the watcher here, because the destroy case deleted it in
      // its callback.
      delete watcher;
    }
  }
}

TEST(SelectReactor, AHandlerRegisteredDuringTheWalkIsReachedOnlyForNegativeIds) {
  wuxtest::LoopbackPair pair;
  wuxtest::LoopbackPair other;
  CSelectReactor reactor(true);
  Send(pair.a);
  WaitReadable(pair.b);
  Send(other.a);
  WaitReadable(other.b);
  Watcher negative(&reactor, -1, 0);
  Watcher positive(&reactor, other.b, 0);  // ready, but not watched in this pass
  Watcher first(&reactor, pair.b, 0);
  first.onInput = [&] {
    if (first.inputs == 1) {
      // The negative-id handler is served later in this same pass, but the positive one is not,
      // since its socket was not among those this pass waited on.
      reactor.RegisterIO(&negative);
      reactor.RegisterIO(&positive);
    }
  };
  reactor.RegisterIO(&first);
  reactor.RunOnePass();
  EXPECT_EQ(negative.inputs, 1);
  EXPECT_EQ(positive.inputs, 0);
  reactor.RunOnePass();
  EXPECT_EQ(positive.inputs, 1);
}

TEST(SelectReactor, EachHandlerIsAskedForItsIdsAgainWhenTheWalkReachesIt) {
  wuxtest::LoopbackPair pair;
  wuxtest::LoopbackPair other;
  CSelectReactor reactor(true);
  Send(pair.a);
  WaitReadable(pair.b);
  Send(other.a);
  WaitReadable(other.b);
  Watcher first(&reactor, pair.b, 0);
  Watcher second(&reactor, other.b, 0);  // ready when the pass began
  Watcher third(&reactor, 0, 0);
  first.onInput = [&] {
    second.readId = 0;   // no longer watched: not called although its socket was ready
    third.readId = -1;   // now called, as for every pass in which anything was ready
  };
  reactor.RegisterIO(&first);
  reactor.RegisterIO(&second);
  reactor.RegisterIO(&third);
  reactor.RunOnePass();
  EXPECT_EQ(first.inputs, 1);
  EXPECT_EQ(second.inputs, 0);
  EXPECT_EQ(third.inputs, 1);
}

TEST(SelectReactor, HandlerRegisteredTwiceIsServedTwice) {
  wuxtest::LoopbackPair pair;
  CSelectReactor reactor(true);
  Send(pair.a);
  WaitReadable(pair.b);
  Watcher watcher(&reactor, pair.b, 0);
  reactor.RegisterIO(&watcher);
  reactor.RegisterIO(&watcher);
  reactor.RunOnePass();
  // Each registration is a separate entry in the walk, so one ready socket yields two inputs.
  EXPECT_EQ(watcher.inputs, 2);
}

TEST(SelectReactor, WatchesManySocketsAndDescriptorsAbove1024) {
  // Beyond what a select set holds: 70 sockets, some numbered above 1024.
  rlimit limit;
  getrlimit(RLIMIT_NOFILE, &limit);
  // The test uses descriptor numbers up to 1160, so it needs a hard limit well above them.
  if (limit.rlim_max < 1300) GTEST_SKIP() << "descriptor limit too low";
  rlimit raised = limit;
  // Raises the soft limit to the hard limit, capped at 2048.
  raised.rlim_cur = limit.rlim_max < 2048 ? limit.rlim_max : 2048;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
  {
    CSelectReactor reactor(true);
    std::vector<std::unique_ptr<wuxtest::LoopbackPair>> pairs;
    std::vector<std::unique_ptr<Watcher>> watchers;
    for (int i = 0; i < 70; ++i) {
      pairs.push_back(std::make_unique<wuxtest::LoopbackPair>());
      int readEnd = pairs.back()->b;
      ASSERT_GE(readEnd, 0);
      // Every tenth read end moves to 1100 + i, giving seven descriptors from 1100 to 1160, all
      // above the 1024 a select set holds.
      if (i % 10 == 0) {
        int high = dup2(readEnd, 1100 + i);
        ASSERT_EQ(high, 1100 + i);
        close(readEnd);
        pairs.back()->b = high;
        readEnd = high;
      }
      Send(pairs.back()->a);
      WaitReadable(readEnd);
      watchers.push_back(std::make_unique<Watcher>(&reactor, readEnd, 0));
      reactor.RegisterIO(watchers.back().get());
    }
    reactor.RunOnePass();
    for (size_t i = 0; i < watchers.size(); ++i) EXPECT_EQ(watchers[i]->inputs, 1) << i;
  }
  // Restores the limit once the block's destructors have closed the sockets and freed the reactor.
  setrlimit(RLIMIT_NOFILE, &limit);
}

TEST(SelectReactor, AllIdleHandlersAreAskedAndOneBusyOneMeansWork) {
  struct Idle : CIdleHandler {
    bool busy = false;
    int asked = 0;
    bool IsBusy() override {
      ++asked;
      return busy;
    }
  } first, second;
  CSelectReactor reactor(true);
  reactor.RegisterIdleHandler(&first);
  reactor.RegisterIdleHandler(&second);
  // No idle handler is busy and nothing is queued, so there is no work.
  EXPECT_FALSE(reactor.HasWork());
  first.busy = true;
  EXPECT_TRUE(reactor.HasWork());
  EXPECT_EQ(second.asked, 2) << "asked even after the first said busy";
  first.busy = false;
  struct Quiet : CEventHandler {
    using CEventHandler::CEventHandler;
  } handler(&reactor);
  // The event stays queued because no pass runs here.
  handler.PostEvent(1, 0, nullptr);
  EXPECT_TRUE(reactor.HasWork()) << "a queued event is work";
}

TEST(SelectReactor, APostFromAnotherThreadIsHandledWhileTheReactorWaitsOnSockets) {
  wuxtest::LoopbackPair pair;
  // Without the true argument the reactor may wait in select, and Create runs its loop on a thread
  // of its own, which is joined after Stop.
  CSelectReactor reactor;
  Watcher watcher(&reactor, pair.b, 0);
  reactor.RegisterIO(&watcher);
  CSemaphore handled;
  handled.Create(0);
  Releaser poster(&reactor, &handled);
  ASSERT_TRUE(reactor.Create());
  // The post comes from a third thread while the loop waits on pair.b, which never becomes
  // readable.
  std::thread([&] { poster.PostEvent(1, 0, nullptr); }).join();
  handled.Wait();
  reactor.Stop(0);
  reactor.Join();
  // Nothing was sent, so the post alone ended the wait.
  EXPECT_EQ(watcher.inputs, 0);
}

// The waits below would last ten minutes if a pass waited when it must not; the child's
// time limit turns such a wait into a failure. Nothing is timed.
TEST(SelectReactor, APassWithWorkPendingDoesNotWaitNorSleep) {
  wuxtest::ChildResult r = wuxtest::RunInChild(
      [] {
        // 600 million microseconds is the ten minutes a wrong wait would last, and the 60000
        // passed below is the child's time limit.
        g_SelectTimeoutMicros = 600 * 1000 * 1000;
        struct Counter : CEventHandler {
          using CEventHandler::CEventHandler;
          int events = 0;
          int HandleEvent(int, uint32_t, void*) override { return ++events; }
        };
        {
          // Watching a socket that never becomes ready, with an event queued.
          wuxtest::LoopbackPair pair;
          CSelectReactor reactor;
          Watcher silent(&reactor, pair.b, 0);
          reactor.RegisterIO(&silent);
          Counter counter(&reactor);
          counter.PostEvent(1, 0, nullptr);
          // A queued event is work, so this pass handles it without waiting on the silent socket.
          reactor.RunOnePass();
          printf("watching:%d\n", counter.events);
        }
        {
          // Nothing watched: the idle sleep is skipped as well.
          CSelectReactor reactor;
          Counter counter(&reactor);
          counter.PostEvent(1, 0, nullptr);
          reactor.RunOnePass();
          printf("idle:%d\n", counter.events);
        }
        {
          // A busy idle handler is work too.
          wuxtest::LoopbackPair pair;
          CSelectReactor reactor;
          Watcher silent(&reactor, pair.b, 0);
          reactor.RegisterIO(&silent);
          struct Busy : CIdleHandler {
            bool IsBusy() override { return true; }
          } busy;
          reactor.RegisterIdleHandler(&busy);
          // Returning at all shows that the busy idle handler kept the pass from waiting.
          reactor.RunOnePass();
          printf("busy:done\n");
        }
      },
      60000);
  ASSERT_TRUE(r.exited) << "a pass waited although work was pending";
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "watching:1\nidle:1\nbusy:done\n");
}

TEST(SelectReactor, ANoWaitReactorNeverWaitsNorSleeps) {
  wuxtest::ChildResult r = wuxtest::RunInChild(
      [] {
        g_SelectTimeoutMicros = 600 * 1000 * 1000;
        // The true argument makes every pass skip both the select wait and the idle sleep.
        CSelectReactor reactor(true);
        reactor.RunOnePass();  // nothing watched, no work
        wuxtest::LoopbackPair pair;
        Watcher silent(&reactor, pair.b, 0);
        Watcher negative(&reactor, -1, -1);
        reactor.RegisterIO(&silent);
        reactor.RegisterIO(&negative);
        reactor.RunOnePass();  // a socket that never becomes ready, no work
        printf("passes:done negative:%d\n", negative.inputs + negative.outputs);
      },
      60000);
  ASSERT_TRUE(r.exited) << "a no-wait pass waited";
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "passes:done negative:0\n") << "nothing was ready, so negative ids are not called";
}

TEST(SelectReactor, TheWakeUpPipeEndsAWaitSoAPostFromAnotherThreadIsHandled) {
  wuxtest::ChildResult r = wuxtest::RunInChild(
      [] {
        g_SelectTimeoutMicros = 600 * 1000 * 1000;
        CSelectReactor reactor;
        CPipeEventHandler pipe(&reactor, false);
        if (!pipe.Init()) {
          printf("no pipe\n");
          return;
        }
        struct Stopper : CEventHandler {
          using CEventHandler::CEventHandler;
          int HandleEvent(int id, uint32_t, void*) override {
            printf("event:%d\n", id);
            // Stopping from inside the handler ends the loop, so the Join below returns.
            GetReactor()->Stop(0);
            return 0;
          }
        } stopper(&reactor);
        if (!reactor.Create()) return;
        // Whether the reactor is waiting already or not, the byte ends the wait.
        std::thread([&] {
          stopper.PostEvent(5, 0, nullptr);
          // The event alone may sit unseen while the loop waits, and the notification wakes the
          // loop thread so it handles the event.
          pipe.Notify();
        }).join();
        reactor.Join();
        printf("joined\n");
      },
      60000);
  ASSERT_TRUE(r.exited) << "the reactor kept waiting: " << r.out;
  EXPECT_EQ(r.status, 0);
  // Seeing event:5 printed before joined shows the event was handled before the loop ended.
  EXPECT_NE(r.out.find("event:5\njoined\n"), std::string::npos) << r.out;
}

#ifndef NDEBUG
TEST(SelectReactor, DebugBuildsRefuseLoopStateChangesFromOtherThreadsWhileItRuns) {
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    CSelectReactor reactor;
    struct Quiet : CEventHandler {
      using CEventHandler::CEventHandler;
    } handler(&reactor);
    reactor.RegisterIO(&handler);  // allowed: the loop does not run yet
    CSemaphore running;
    running.Create(0);
    Releaser signal(&reactor, &running);
    signal.PostEvent(1, 0, nullptr);
    reactor.Create();
    // The posted event is handled only once the loop thread runs, so after this wait RemoveIO
    // comes from a thread other than the loop's.
    running.Wait();
    reactor.RemoveIO(&handler);  // not allowed: the loop runs on another thread
    printf("not refused\n");
    // _exit ends the child without running destructors while the loop thread still runs, and
    // reaching it means the refusal did not happen.
    _exit(0);
  });
  // Any end other than a normal exit with status 0 counts as refused.
  EXPECT_FALSE(r.exited && r.status == 0) << r.out;
  EXPECT_EQ(r.out.find("not refused"), std::string::npos);
}
#endif
