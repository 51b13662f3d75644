/*
 * Implements CThread. Create starts a native thread at StartInThread, which seeds the random
 * source, names and logs the thread, then runs InitInstance and Run, followed by ExitInstance and
 * ExitThread. m_HandleLock guards the handle, which Create, Join, ExitThread and the destructor
 * all touch. A global mutex, made and destroyed once by start-up and exit, guards the two-row
 * registry whose slot the destructor clears.
 */
#include "event/Thread.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include <unistd.h>

#include "event/Errors.h"
#include "event/EventMonitor.h"
#include "event/Mutex.h"
#include "platform/NativeThread.h"
#include "platform/ProcessIds.h"
#include "platform/Sleep.h"
#include "platform/ThreadRandom.h"

namespace tavir_wux {

namespace {

constexpr int kRegistrySize = 1024;

// Prefix of every full thread name; nothing sets it.
const char g_ThreadNamePrefix[512] = "";

CMutex* g_pThreadTableMutex = nullptr;  // owned; made and closed by start-up and exit
int32_t g_ThreadRegistry[2][kRegistrySize];  // guarded by g_pThreadTableMutex

[[noreturn]] void EndProcessAfterError() {
  // The error escaped the thread's body: the framework cannot go on, and the host must
  // see a failure. No unwinding and no exit-time code, like the fatal forms.
  fflush(nullptr);
  _exit(1);
}

}  // namespace

void CreateThreadTableMutex() {
  if (g_pThreadTableMutex == nullptr) {
    g_pThreadTableMutex = new CMutex;
  }
}

void DestroyThreadTableMutex() {
  delete g_pThreadTableMutex;
  g_pThreadTableMutex = nullptr;
}

CMutex* GetThreadTableMutex() { return g_pThreadTableMutex; }

CThread::CThread()
    : m_pHandle(nullptr),
      m_nThreadId(0),
      m_bBind(false),
      m_bBindFirst(false),
      m_nCpu(-1),
      m_bBindSecond(false),
      m_szName(),
      m_nRegistrySlot(-1) {}

CThread::~CThread() {
  // The slot is cleared only when it is in range, and not at all once the table mutex is
  // destroyed.
  if (m_nRegistrySlot >= 0 && m_nRegistrySlot < kRegistrySize && g_pThreadTableMutex != nullptr) {
    CLockGuard guard(g_pThreadTableMutex);
    g_ThreadRegistry[0][m_nRegistrySlot] = 0;
    g_ThreadRegistry[1][m_nRegistrySlot] = 0;
  }
  std::lock_guard<std::mutex> guard(m_HandleLock);
  if (m_pHandle != nullptr) {
    m_pHandle->Close();
    m_pHandle = nullptr;
  }
}

bool CThread::Create() {
  std::lock_guard<std::mutex> guard(m_HandleLock);
  // A second Create while a handle exists starts no other thread.
  if (m_pHandle != nullptr) {
    return true;
  }
  m_pHandle = platform::NativeThread::Start(&CThread::StartInThread, this, &m_nThreadId);
  return m_pHandle != nullptr;
}

void CThread::SetName(const char* name) {
  // strncpy leaves no terminator when the name fills the buffer, so the next line always sets one.
  strncpy(m_szName, name ? name : "", sizeof m_szName - 1);
  m_szName[sizeof m_szName - 1] = '\0';
}

void CThread::SetCpuBinding(int cpu, bool first, bool second) {
  m_bBind = true;
  m_nCpu = cpu;
  m_bBindFirst = first;
  m_bBindSecond = second;
}

bool CThread::IsCurrentThread() const { return platform::CurrentThreadId() == m_nThreadId.load(); }

bool CThread::Join() {
  platform::NativeThread* handle;
  {
    std::lock_guard<std::mutex> guard(m_HandleLock);
    if (m_pHandle == nullptr) {
      return true;
    }
    // Our own handle keeps the wait valid while the thread gives up the object's one.
    handle = m_pHandle->Duplicate();
  }
  bool waited = handle->Wait();
  // The duplicate is closed whatever the wait returned.
  handle->Close();
  return !waited;
}

void CThread::Sleep(int milliseconds) { platform::SleepMs(milliseconds); }

void CThread::ExitThread() {
  std::lock_guard<std::mutex> guard(m_HandleLock);
  if (m_pHandle != nullptr) {
    m_pHandle->Close();
    m_pHandle = nullptr;
  }
}

void CThread::StartInThread(void* self) {
  CThread* thread = static_cast<CThread*>(self);
  // The seed is the current second, so threads started within the same second get the same seed.
  platform::ThreadRandomSeed(static_cast<uint32_t>(time(nullptr)));

  char fullName[1024];
  if (thread->m_szName[0] != '\0') {
    // The full name is the prefix, a dot and the name, or the prefix alone for an unnamed thread.
    snprintf(fullName, sizeof fullName, "%s.%s", g_ThreadNamePrefix, thread->m_szName);
  } else {
    snprintf(fullName, sizeof fullName, "%s", g_ThreadNamePrefix);
  }
  platform::SetCurrentThreadName(fullName);
  long threadId = static_cast<long>(thread->m_nThreadId.load());
  printf("ThreadId[%ld], name[%s]\n", threadId, fullName);
  fflush(stdout);
  CEventMonitor::ReportEvent(LOG_INFO, "wux_frame", "%s, Pid[%ld] ThreadId[%ld], name[%s]",
                             "tavir_wux::CThread::StartInThread", static_cast<long>(platform::CurrentProcessId()),
                             threadId, fullName);

  // Only the two framework error types are caught, as pointers or as references, and each ends the
  // process. When InitInstance fails, Run is skipped but ExitInstance and ExitThread still run.
  try {
    if (thread->InitInstance()) {
      thread->Run();
    }
  } catch (CDesignError* error) {
    printf("design error:\n%s\nin file %s, line %d\n", error->GetMsg(), error->GetFile(), error->GetLine());
    EndProcessAfterError();
  } catch (CRuntimeError* error) {
    printf("runtime error:\n%s\nin file %s, line %d\n", error->GetMsg(), error->GetFile(), error->GetLine());
    EndProcessAfterError();
  } catch (const CDesignError& error) {
    printf("design error:\n%s\nin file %s, line %d\n", error.GetMsg(), error.GetFile(), error.GetLine());
    EndProcessAfterError();
  } catch (const CRuntimeError& error) {
    printf("runtime error:\n%s\nin file %s, line %d\n", error.GetMsg(), error.GetFile(), error.GetLine());
    EndProcessAfterError();
  }
  thread->ExitInstance();
  // The object's handle is closed last; a Join that duplicated it earlier still waits on its own
  // handle.
  thread->ExitThread();
}

}  // namespace tavir_wux
