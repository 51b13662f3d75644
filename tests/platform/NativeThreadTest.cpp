/*
 * Tests NativeThread::Start, Wait, Duplicate and Close by running ProbeEntry on a started thread
 * that records what it sees into a shared Probe. The entry always blocks on the Probe's semaphore
 * until the test releases it. That lets the test inspect the starting side while the thread is
 * known to be alive, then join it.
 */
#include "platform/NativeThread.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/CountingSemaphore.h"
#include "platform/ProcessIds.h"

using namespace tavir_wux::platform;

namespace {

// Shared between the test and the started thread. id is the slot that Start fills with the new
// thread's id; the other fields are written by the entry before it blocks on mayEnd.
struct Probe {
  std::atomic<uint32_t> id{0};
  uint32_t idSeenByEntry = 0;
  uint32_t selfId = 0;
  bool sigpipeBlocked = false;
  char osName[32] = {};
  const char* nameToSet = nullptr;
  // Starts at zero, so Wait in the entry blocks until the test calls Release.
  CountingSemaphore mayEnd{0, 1};
};

void ProbeEntry(void* arg) {
  Probe* probe = static_cast<Probe*>(arg);
  // Read before anything else, so a nonzero value here shows that Start stored the id before the
  // entry began.
  probe->idSeenByEntry = probe->id.load();
  probe->selfId = CurrentThreadId();
  sigset_t mask;
  // A null new set with SIG_SETMASK only reads the current mask and changes nothing.
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  probe->sigpipeBlocked = sigismember(&mask, SIGPIPE) == 1;
  if (probe->nameToSet != nullptr) {
    SetCurrentThreadName(probe->nameToSet);
    // Reads the name back from the system, which keeps at most 15 characters plus the terminator.
    pthread_getname_np(pthread_self(), probe->osName, sizeof probe->osName);
  }
  probe->mayEnd.Wait();
}

bool SigpipeBlockedHere() {
  sigset_t mask;
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  return sigismember(&mask, SIGPIPE) == 1;
}

}  // namespace

TEST(NativeThread, IdIsKnownToBothSidesBeforeTheEntryRunsAndSigpipeIsBlockedThere) {
  Probe probe;
  bool blockedBefore = SigpipeBlockedHere();
  NativeThread* thread = NativeThread::Start(&ProbeEntry, &probe, &probe.id);
  ASSERT_NE(thread, nullptr);
  uint32_t idAtReturn = probe.id.load();
  // The new thread must see SIGPIPE blocked, yet the starting thread's own mask must come back
  // unchanged.
  EXPECT_EQ(SigpipeBlockedHere(), blockedBefore) << "the starter's mask must be restored";
  probe.mayEnd.Release();
  EXPECT_TRUE(thread->Wait());
  thread->Close();
  EXPECT_NE(idAtReturn, 0u);
  EXPECT_NE(idAtReturn, CurrentThreadId());
  EXPECT_EQ(probe.idSeenByEntry, idAtReturn);
  EXPECT_EQ(probe.selfId, idAtReturn);
  EXPECT_TRUE(probe.sigpipeBlocked);
}

TEST(NativeThread, ThreadNameIsCutToFifteenCharacters) {
  Probe probe;
  probe.nameToSet = ".api-reactor-thread-with-a-long-name";
  NativeThread* thread = NativeThread::Start(&ProbeEntry, &probe, &probe.id);
  ASSERT_NE(thread, nullptr);
  probe.mayEnd.Release();
  thread->Wait();
  thread->Close();
  EXPECT_STREQ(probe.osName, ".api-reactor-th");
}

TEST(NativeThread, SeveralWaitersAllReturnWhenTheThreadEnds) {
  Probe probe;
  NativeThread* thread = NativeThread::Start(&ProbeEntry, &probe, &probe.id);
  ASSERT_NE(thread, nullptr);
  std::atomic<int> returned{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 4; ++i) {
    // Each waiter gets its own duplicate handle, so closing the original below must not cut their
    // waits short.
    NativeThread* handle = thread->Duplicate();
    waiters.emplace_back([handle, &returned] {
      if (handle->Wait()) ++returned;
      handle->Close();
    });
  }
  thread->Close();  // the owner gives up its handle while others still wait
  // Still zero, because the entry is blocked on mayEnd.
  EXPECT_EQ(returned.load(), 0);
  probe.mayEnd.Release();
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(returned.load(), 4);
}

TEST(NativeThread, WaitingForItselfFails) {
  struct Self {
    std::atomic<uint32_t> id{0};
    NativeThread* handle = nullptr;
    CountingSemaphore handleSet{0, 1};
    bool waitResult = true;
  } self;
  NativeThread* thread = NativeThread::Start(
      [](void* arg) {
        Self* s = static_cast<Self*>(arg);
        // The entry cannot use s->handle until the test has stored the pointer that Start
        // returned, so it waits for handleSet first.
        s->handleSet.Wait();
        // A thread waiting on its own handle must get false rather than blocking forever.
        s->waitResult = s->handle->Wait();
      },
      &self, &self.id);
  ASSERT_NE(thread, nullptr);
  self.handle = thread;
  self.handleSet.Release();
  EXPECT_TRUE(thread->Wait());
  thread->Close();
  EXPECT_FALSE(self.waitResult);
}
