#include "testfront/TestReactorThread.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "event/EventHandler.h"
#include "event/SelectReactor.h"

namespace tavir_wux {

namespace {

constexpr int32_t EVENT_TEST_RUN = 0x7E5701;

// Work handed to the reactor thread, and its completion.
struct TReactorWork {
  const std::function<void()>* work;
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
};

// Wakes the reactor for work posted from the test's threads, so that a call does not wait
// for the end of the reactor's poll; and runs that work. An eventfd rather than the
// framework's wake-up pipe, whose set-up pauses 100 ms for every peer a test makes.
class CWorkHandler : public CEventHandler {
 public:
  explicit CWorkHandler(CReactor* reactor)
      : CEventHandler(reactor), m_nFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    reactor->RegisterIO(this);
  }
  ~CWorkHandler() override {
    if (m_nFd >= 0) close(m_nFd);
  }

  void Notify() {
    uint64_t one = 1;
    ssize_t written = write(m_nFd, &one, sizeof one);
    (void)written;  // a counter that is full wakes the reactor all the same
  }
  int HandleInput() override {
    uint64_t count;
    ssize_t got = read(m_nFd, &count, sizeof count);
    (void)got;
    return 0;
  }
  void GetIds(int* readId, int*) override { *readId = m_nFd; }
  int HandleEvent(int id, uint32_t, void* param) override {
    if (id != EVENT_TEST_RUN) return 0;
    TReactorWork* item = static_cast<TReactorWork*>(param);
    (*item->work)();
    std::lock_guard<std::mutex> guard(item->lock);
    item->done = true;
    item->finished.notify_all();
    return 0;
  }

 private:
  int m_nFd;  // owned
};

}  // namespace

class CTestReactorThread::CImpl {
 public:
  CSelectReactor m_Reactor;
  CWorkHandler m_Handler{&m_Reactor};  // declared after the reactor: goes first
  std::atomic<bool> m_bStarted{false};
};

CTestReactorThread::CTestReactorThread() : m_pImpl(new CImpl) {}

CTestReactorThread::~CTestReactorThread() { Stop(); }

CReactor* CTestReactorThread::GetReactor() { return &m_pImpl->m_Reactor; }

void CTestReactorThread::Start(const char* name) {
  m_pImpl->m_Reactor.SetName(name);
  m_pImpl->m_bStarted = m_pImpl->m_Reactor.Create();
}

void CTestReactorThread::Run(const std::function<void()>& work) {
  TReactorWork item;
  item.work = &work;
  CSelectReactor& reactor = m_pImpl->m_Reactor;
  if (!m_pImpl->m_bStarted || reactor.IsCurrentThread() ||
      !m_pImpl->m_Handler.PostEvent(EVENT_TEST_RUN, 0, &item)) {
    m_pImpl->m_Handler.SendEvent(EVENT_TEST_RUN, 0, &item);
    return;
  }
  m_pImpl->m_Handler.Notify();
  std::unique_lock<std::mutex> lock(item.lock);
  item.finished.wait(lock, [&] { return item.done; });
}

void CTestReactorThread::Stop() {
  if (!m_pImpl->m_bStarted) return;
  // Through the woken queue: a stop sent from here would wait for the end of the poll.
  Run([this] { m_pImpl->m_Reactor.Stop(0); });
  m_pImpl->m_bStarted = false;
  m_pImpl->m_Reactor.Join();
}

}  // namespace tavir_wux
