// Any thread. CThread, the base of every framework thread (each reactor is one): start,
// join, name. The object owns the handle of its running thread; destroying it neither
// stops nor joins the thread, so the owner first makes Run return, then joins, then
// destroys. Every framework thread runs with SIGPIPE blocked.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace tavir_wux {

namespace platform {
class NativeThread;
}

class CMutex;

class CThread {
 public:
  CThread();
  virtual ~CThread();
  CThread(const CThread&) = delete;
  CThread& operator=(const CThread&) = delete;

  // Starts the thread; true without starting another when one is running. False when the
  // system refuses (a later call tries again).
  virtual bool Create();
  // Run on the new thread before Run; Run is skipped when it returns false.
  virtual bool InitInstance() { return true; }
  // Run on the thread after Run (also when InitInstance returned false).
  virtual void ExitInstance() {}
  // The thread's body.
  virtual void Run() = 0;

  // Keeps the first 511 characters. Takes effect at the next start.
  void SetName(const char* name);
  const char* GetName() const { return m_szName; }

  // Recorded only; no framework thread is tied to a processor.
  void SetCpuBinding(int cpu, bool first, bool second);
  // Whether a binding was recorded, and its CPU index (-1 when none).
  bool IsCpuBound() const { return m_bBind; }
  int GetCpu() const { return m_nCpu; }

  bool IsCurrentThread() const;
  // 0 before the first Create.
  uint32_t GetThreadId() const { return m_nThreadId.load(); }

  // True at once when no thread runs (never started or already ended); otherwise waits
  // until it has ended and returns false. True when the wait fails (joining itself).
  bool Join();

  // Suspends the calling thread.
  static void Sleep(int milliseconds);

 protected:
  // Last step on the thread itself: gives up the thread's handle, so the object has no
  // thread any more; the thread ends when its start routine returns right after.
  void ExitThread();

 private:
  static void StartInThread(void* self);

  std::mutex m_HandleLock;              // guards m_pHandle
  platform::NativeThread* m_pHandle;    // owned handle; null when no thread runs
  std::atomic<uint32_t> m_nThreadId;    // written by the new thread before its body runs
  bool m_bBind;
  bool m_bBindFirst;
  int32_t m_nCpu;
  bool m_bBindSecond;
  char m_szName[512];
  int32_t m_nRegistrySlot;  // never assigned: -1
};

// The process-wide thread-table mutex, made and closed by the ordered start-up and exit.
// It guards a thread registry that nothing fills.
void CreateThreadTableMutex();
void DestroyThreadTableMutex();
CMutex* GetThreadTableMutex();

}  // namespace tavir_wux
