// Any thread. An operating-system thread behind a reference-counted handle, so that the
// thread's owner may give up its handle at any time (even from the thread itself) while
// other holders still wait on theirs. Each Start result and each Duplicate is released
// with one Close. Framework threads run with SIGPIPE blocked from their first instruction.
#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tavir_wux {
namespace platform {

class NativeThread {
 public:
  using Entry = void (*)(void* arg);

  // Starts a thread that stores its id into *idOut and then runs entry(arg). Returns
  // after the id is stored, so the id is known to both sides before entry runs. Null when
  // the system refuses to start a thread.
  static NativeThread* Start(Entry entry, void* arg, std::atomic<uint32_t>* idOut);

  // Another handle to the same thread.
  NativeThread* Duplicate();
  // Gives up this handle; the object goes when the thread has ended and all handles are closed.
  void Close();

  // Waits without time limit until the thread has ended. False when the wait cannot be
  // done (called on the thread itself).
  bool Wait();

  NativeThread(const NativeThread&) = delete;
  NativeThread& operator=(const NativeThread&) = delete;

 private:
  NativeThread();
  ~NativeThread() = default;
  static void* Trampoline(void* start);
  void Ended();

  std::mutex m_Lock;  // guards every field below except m_nRefs
  std::condition_variable m_EndedSignal;
  pthread_t m_Thread;
  bool m_bEnded;
  bool m_bDetached;  // nobody waited when it ended: it released its own resources
  bool m_bJoined;    // one waiter has collected it with pthread_join
  int m_nWaiters;
  std::atomic<int> m_nRefs;  // the handles plus one held by the running thread
};

// Names the calling thread for the system's tools; the name is cut to the 15 characters
// the system keeps.
void SetCurrentThreadName(const char* name);

}  // namespace platform
}  // namespace tavir_wux
