#include "platform/NativeThread.h"

#include <cstring>

#include "platform/CountingSemaphore.h"
#include "platform/ProcessIds.h"
#include "platform/Signals.h"

namespace tavir_wux {
namespace platform {

namespace {

// Lives in the starter's frame until the new thread has copied it and signalled.
struct StartBlock {
  NativeThread::Entry entry;
  void* arg;
  std::atomic<uint32_t>* idOut;
  NativeThread* thread;
  CountingSemaphore idStored{0, 1};
};

}  // namespace

NativeThread::NativeThread()
    : m_Thread(), m_bEnded(false), m_bDetached(false), m_bJoined(false), m_nWaiters(0), m_nRefs(2) {}

NativeThread* NativeThread::Start(Entry entry, void* arg, std::atomic<uint32_t>* idOut) {
  NativeThread* thread = new NativeThread;
  StartBlock block;
  block.entry = entry;
  block.arg = arg;
  block.idOut = idOut;
  block.thread = thread;
  int started;
  {
    ScopedSigpipeBlock noSigpipe;  // inherited by the new thread
    std::lock_guard<std::mutex> guard(thread->m_Lock);
    started = pthread_create(&thread->m_Thread, nullptr, &NativeThread::Trampoline, &block);
  }
  if (started != 0) {
    delete thread;
    return nullptr;
  }
  block.idStored.Wait();
  return thread;
}

void* NativeThread::Trampoline(void* start) {
  StartBlock* block = static_cast<StartBlock*>(start);
  Entry entry = block->entry;
  void* arg = block->arg;
  NativeThread* self = block->thread;
  block->idOut->store(CurrentThreadId());
  block->idStored.Release();  // block is gone after this
  {
    // Wait until the starter has stored m_Thread.
    std::lock_guard<std::mutex> guard(self->m_Lock);
  }
  entry(arg);
  self->Ended();
  return nullptr;
}

void NativeThread::Ended() {
  {
    std::lock_guard<std::mutex> guard(m_Lock);
    m_bEnded = true;
    if (m_nWaiters == 0) {
      // Nobody to collect it: it frees its own resources when it returns.
      pthread_detach(m_Thread);
      m_bDetached = true;
    }
    m_EndedSignal.notify_all();
  }
  Close();
}

NativeThread* NativeThread::Duplicate() {
  m_nRefs.fetch_add(1);
  return this;
}

void NativeThread::Close() {
  if (m_nRefs.fetch_sub(1) == 1) {
    delete this;
  }
}

bool NativeThread::Wait() {
  std::unique_lock<std::mutex> guard(m_Lock);
  if (!m_bEnded && pthread_equal(m_Thread, pthread_self())) {
    return false;
  }
  ++m_nWaiters;
  m_EndedSignal.wait(guard, [this] { return m_bEnded; });
  --m_nWaiters;
  bool collect = !m_bDetached && !m_bJoined;
  m_bJoined = m_bJoined || collect;
  pthread_t thread = m_Thread;
  guard.unlock();
  if (collect) {
    // A waiter was there when it ended: the first one also waits out the thread's last
    // instructions, so no code of ours runs on it once Wait returns.
    pthread_join(thread, nullptr);
  }
  return true;
}

void SetCurrentThreadName(const char* name) {
  char cut[16];
  strncpy(cut, name ? name : "", sizeof cut - 1);
  cut[sizeof cut - 1] = '\0';
  pthread_setname_np(pthread_self(), cut);
}

}  // namespace platform
}  // namespace tavir_wux
