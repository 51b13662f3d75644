/*
 * Tests CThread's life cycle through subclasses whose Run signals on or blocks on semaphores. It
 * covers Create and Join on running, ended and never-started threads, joins that must have waited,
 * the stored name, the OS-level name and the start report. It also covers InitInstance and
 * ExitInstance, and errors thrown from the body that end the process. A waiting join is released
 * only after /proc shows each joiner asleep. The last tests cover the thread-table mutex and
 * CSemaphore's counting limits.
 */
#include "event/Thread.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "event/Errors.h"
#include "event/EventMonitor.h"
#include "event/Mutex.h"
#include "event/Semaphore.h"
#include "platform/ProcessIds.h"
#include "platform/Sleep.h"
#include "support/ChildProcess.h"

using namespace tavir_wux;

namespace {

// Counts its runs; each run waits until the test lets it end.
class GatedThread : public CThread {
 public:
  GatedThread() {
    // Both semaphores start with zero units, so each Wait blocks until the matching Release.
    started.Create(0);
    mayEnd.Create(0);
  }
  void Run() override {
    ++runs;
    currentInRun = IsCurrentThread();
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    // Read from inside the running thread, so it shows the signal mask the body runs under.
    sigpipeBlocked = sigismember(&mask, SIGPIPE) == 1;
    started.Release();
    // Holds the thread alive until the test releases it, so the test can act on a thread it knows
    // is running.
    mayEnd.Wait();
  }
  std::atomic<int> runs{0};
  std::atomic<bool> currentInRun{false};
  std::atomic<bool> sigpipeBlocked{false};
  CSemaphore started;
  CSemaphore mayEnd;
};

// Waits until the thread with the kernel id tid sleeps (a join waiting for its thread):
// asleep at three looks in a row, so that a moment's wait for a lock does not count.
void WaitUntilAsleep(uint32_t tid) {
  std::string path = "/proc/self/task/" + std::to_string(tid) + "/stat";
  for (int asleep = 0; asleep < 3;) {
    FILE* file = fopen(path.c_str(), "r");
    char state = 0;
    if (file != nullptr) {
      // "pid (name) state ...": the name may hold blanks, so look behind the last ')'.
      char line[512] = {};
      size_t got = fread(line, 1, sizeof line - 1, file);
      fclose(file);
      std::string text(line, got);
      size_t close = text.rfind(')');
      // The state letter comes after the ')' and one blank.
      if (close != std::string::npos && close + 2 < text.size()) state = text[close + 2];
    }
    // Any other letter restarts the count of sleeping looks.
    asleep = state == 'S' ? asleep + 1 : 0;
    platform::SleepMs(1);
  }
}

// Lets the gated thread end once each of the given threads waits.
std::thread ReleaseWhenAsleep(GatedThread* thread, std::vector<uint32_t> waiters) {
  // The waiter ids are captured by value, so the thread keeps its own copy after the caller
  // returns.
  return std::thread([thread, waiters] {
    for (uint32_t tid : waiters) WaitUntilAsleep(tid);
    thread->mayEnd.Release();
  });
}

}  // namespace

TEST(Thread, CreateOnARunningThreadStartsNoSecondOneAndAfterItsEndStartsANewOne) {
  GatedThread thread;
  ASSERT_TRUE(thread.Create());
  thread.started.Wait();
  uint32_t firstId = thread.GetThreadId();
  // A second Create while the first thread runs still returns true but keeps the same thread.
  EXPECT_TRUE(thread.Create());
  EXPECT_EQ(thread.GetThreadId(), firstId);
  // The releaser waits until this test thread sleeps inside Join, so that Join must have waited.
  std::thread releaser = ReleaseWhenAsleep(&thread, {platform::CurrentThreadId()});
  EXPECT_FALSE(thread.Join()) << "a join that waited yields false";
  releaser.join();
  EXPECT_TRUE(thread.Join()) << "a later join finds no thread";
  EXPECT_EQ(thread.runs.load(), 1);

  ASSERT_TRUE(thread.Create());
  thread.started.Wait();
  thread.mayEnd.Release();
  thread.Join();
  EXPECT_EQ(thread.runs.load(), 2);
}

TEST(Thread, NeverStartedJoinsAtOnceAndIsNotCurrent) {
  GatedThread thread;
  EXPECT_TRUE(thread.Join());
  // No thread was started, so the id is 0.
  EXPECT_EQ(thread.GetThreadId(), 0u);
  EXPECT_FALSE(thread.IsCurrentThread());
}

TEST(Thread, BodyKnowsItsOwnThreadAndRunsWithSigpipeBlocked) {
  GatedThread thread;
  ASSERT_TRUE(thread.Create());
  thread.started.Wait();
  EXPECT_TRUE(thread.currentInRun.load());
  // Asked from the test's thread, which is not the one running Run.
  EXPECT_FALSE(thread.IsCurrentThread());
  EXPECT_TRUE(thread.sigpipeBlocked.load());
  thread.mayEnd.Release();
  thread.Join();
}

TEST(Thread, SeveralJoinsWaitingWhileTheThreadEndsAllYieldFalse) {
  GatedThread thread;
  ASSERT_TRUE(thread.Create());
  thread.started.Wait();
  std::atomic<uint32_t> ids[2] = {{0}, {0}};
  std::atomic<int> waited{0};
  std::vector<std::thread> joiners;
  for (int i = 0; i < 2; ++i) {
    joiners.emplace_back([&, i] {
      ids[i] = platform::CurrentThreadId();
      waited += thread.Join() ? 0 : 1;
    });
  }
  while (ids[0].load() == 0 || ids[1].load() == 0) platform::SleepMs(1);
  std::thread releaser = ReleaseWhenAsleep(&thread, {ids[0].load(), ids[1].load()});
  for (std::thread& joiner : joiners) joiner.join();
  releaser.join();
  EXPECT_EQ(waited.load(), 2);
  // Once the thread has ended, a further Join finds no thread and returns true.
  EXPECT_TRUE(thread.Join());
}

TEST(Thread, NameKeepsItsFirst511Characters) {
  GatedThread thread;
  std::string longName(600, 'n');
  // The 511 stored characters are indices 0 to 510, so the kept name ends in 'x' and the 'y' at
  // 511 is dropped.
  longName[510] = 'x';
  longName[511] = 'y';
  thread.SetName(longName.c_str());
  std::string stored = thread.GetName();
  ASSERT_EQ(stored.size(), 511u);
  EXPECT_EQ(stored.back(), 'x');
}

TEST(Thread, StartLineNamesTheThreadWithThePrefixPoint) {
  struct Case {
    const char* name;
    const char* printedName;
  };
  // An empty name gets no point in front of it, so the printed name and the OS name both stay
  // empty.
  const Case cases[] = {{"api", ".api"}, {"", ""}, {"con", ".con"}};
  for (const Case& c : cases) {
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      struct PrintingSink : CEventSink {
        PrintingSink() : CEventSink("print", 0) {}
        int Deliver(const char*, int, const char*, int, const char* text, bool) override {
          printf("report=%s\n", text);
          return 0;
        }
      } sink;
      g_ReportSink = &sink;
      g_ReportSinkLevel = LOG_INFO;
      struct Named : CThread {
        char osName[32] = {};
        void Run() override { pthread_getname_np(pthread_self(), osName, sizeof osName); }
      } thread;
      thread.SetName(c.name);
      thread.Create();
      thread.Join();
      printf("id=%ld os=%s pid=%d\n", static_cast<long>(thread.GetThreadId()), thread.osName,
             static_cast<int>(getpid()));
    });
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0);
    long id = 0;
    char printed[64] = {};
    // Reads the id and the name from the first output line; the name may be empty, so matching
    // just the id field is enough.
    ASSERT_EQ(sscanf(r.out.c_str(), "ThreadId[%ld], name[%63[^]]", &id, printed) >= 1, true) << r.out;
    EXPECT_STREQ(printed, c.printedName);
    size_t pidAt = r.out.rfind("pid=");
    ASSERT_NE(pidAt, std::string::npos) << r.out;
    // Skips the four characters of "pid=" and the final newline.
    std::string pid = r.out.substr(pidAt + 4, r.out.size() - pidAt - 5);
    // The output must be exactly three lines, in this order: the thread's start line, then the
    // sink's report line naming StartInThread, then this test's own line, in which the OS name
    // equals the printed name.
    std::string expected = std::string("ThreadId[") + std::to_string(id) + "], name[" + c.printedName + "]\n" +
                           "report=wux_frame 5 tavir_wux::CThread::StartInThread, Pid[" + pid +
                           "] ThreadId[" + std::to_string(id) + "], name[" + c.printedName + "]\n" + "id=" +
                           std::to_string(id) + " os=" + c.printedName + " pid=" + pid + "\n";
    EXPECT_EQ(r.out, expected);
  }
}

TEST(Thread, InitInstanceFalseSkipsRunButNotExitInstance) {
  struct Refusing : CThread {
    std::atomic<int> inits{0}, runs{0}, exits{0};
    // Returning false skips Run, yet ExitInstance still runs and the thread ends normally.
    bool InitInstance() override {
      ++inits;
      return false;
    }
    void Run() override { ++runs; }
    void ExitInstance() override { ++exits; }
  } thread;
  ASSERT_TRUE(thread.Create());
  thread.Join();
  EXPECT_EQ(thread.inits.load(), 1);
  EXPECT_EQ(thread.runs.load(), 0);
  EXPECT_EQ(thread.exits.load(), 1);
  EXPECT_TRUE(thread.Join());
}

TEST(Thread, AnErrorEscapingTheBodyEndsTheProcessWithAFailureStatus) {
  struct Case {
    void (*raise)();
    const char* printed;
  };
  // Static, so the pointers thrown from the thread stay valid however far the error travels.
  static CDesignError design("bad design", "source/x/Y", 12);
  static CRuntimeError runtime("no luck", "source/x/Z", 34);
  const Case cases[] = {
      {[] { throw &design; }, "design error:\nbad design\nin file source/x/Y, line 12\n"},
      {[] { throw &runtime; }, "runtime error:\nno luck\nin file source/x/Z, line 34\n"},
  };
  for (const Case& c : cases) {
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      struct Failing : CThread {
        void (*raise)();
        void Run() override { raise(); }
      } thread;
      thread.raise = c.raise;
      thread.Create();
      thread.Join();
      printf("joined\n");
    });
    ASSERT_TRUE(r.exited);
    // A thrown error ends the whole child with a failure status after printing its kind, text,
    // file and line, before Join returns.
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find(c.printed), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("joined"), std::string::npos) << r.out;
  }
}

TEST(Thread, ThreadTableMutexIsMadeAndClosedExplicitly) {
  // Destroys the mutex first, so the test starts with none, whatever earlier code made.
  DestroyThreadTableMutex();
  EXPECT_EQ(GetThreadTableMutex(), nullptr);
  CreateThreadTableMutex();
  ASSERT_NE(GetThreadTableMutex(), nullptr);
  CMutex* first = GetThreadTableMutex();
  CreateThreadTableMutex();
  EXPECT_EQ(GetThreadTableMutex(), first) << "made once";
  DestroyThreadTableMutex();
  EXPECT_EQ(GetThreadTableMutex(), nullptr);
}

TEST(Semaphore, WaitTakesUnitsAndReleaseFromAnotherThreadWakesTheWaiter) {
  CSemaphore semaphore;
  semaphore.Create(1);
  // The one unit from Create lets this Wait return at once.
  EXPECT_TRUE(semaphore.Wait());
  std::atomic<bool> woke{false};
  std::thread waiter([&] {
    // No unit is left, so this Wait blocks until the Release below.
    semaphore.Wait();
    woke = true;
  });
  EXPECT_TRUE(semaphore.Release());
  waiter.join();
  EXPECT_TRUE(woke.load());
}

TEST(Semaphore, ReleaseFailsAtTheMaximumAndWithoutCreate) {
  CSemaphore semaphore;
  // Without Create, both Wait and Release fail.
  EXPECT_FALSE(semaphore.Wait());
  EXPECT_FALSE(semaphore.Release());
  semaphore.Create(999);
  EXPECT_TRUE(semaphore.Release());
  EXPECT_FALSE(semaphore.Release()) << "1000 units is the maximum";
  // Taking a unit brings the count back under the maximum, so Release works again.
  EXPECT_TRUE(semaphore.Wait());
  EXPECT_TRUE(semaphore.Release());
  semaphore.Close();
  // After Close, Release fails just as it did before Create.
  EXPECT_FALSE(semaphore.Release());
}
