// Costs of the event loop: posting and draining, a timer check, and how long a posted
// event from another thread waits for a reactor that watches a socket, with and without
// the wake-up pipe's notification.
#include <benchmark/benchmark.h>

#include <vector>

#include "event/ClockSource.h"
#include "event/EventHandler.h"
#include "event/PipeEventHandler.h"
#include "event/SelectReactor.h"
#include "event/Semaphore.h"
#include "event/TimerHeap.h"

using namespace tavir_wux;

namespace {

class Counter : public CEventHandler {
 public:
  explicit Counter(CReactor* reactor) : CEventHandler(reactor) {}
  int HandleEvent(int, uint32_t, void*) override {
    ++count;
    return 0;
  }
  void OnTimer(int) override { ++count; }
  long count = 0;
};

class Waker : public CEventHandler {
 public:
  Waker(CReactor* reactor, CSemaphore* done) : CEventHandler(reactor), m_pDone(done) {}
  int HandleEvent(int, uint32_t, void*) override {
    m_pDone->Release();
    return 0;
  }

 private:
  CSemaphore* m_pDone;
};

void BM_PostAndDrain(benchmark::State& state) {
  CSelectReactor reactor(true);
  Counter counter(&reactor);
  const int batch = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) counter.PostEvent(i, 0, nullptr);
    reactor.RunOnePass();
  }
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_PostAndDrain)->Arg(1)->Arg(64)->Arg(4000);

void BM_TimerCheck(benchmark::State& state) {
  const int timers = static_cast<int>(state.range(0));
  CTimerHeap heap(0);
  std::vector<Counter*> handlers;
  for (int i = 0; i < timers; ++i) {
    handlers.push_back(new Counter(nullptr));
    heap.RegisterTimer(handlers.back(), 1, 1 + i % 100);
  }
  uint32_t now = 0;
  for (auto _ : state) {
    now += 1;
    heap.CheckTimer(now);
  }
  for (Counter* handler : handlers) delete handler;
}
BENCHMARK(BM_TimerCheck)->Arg(10)->Arg(1000);

// A posted event reaching a reactor that waits on its pipe's socket (up to 10 ms a pass).
void BM_CrossThreadWake(benchmark::State& state) {
  const bool notify = state.range(0) != 0;
  CSelectReactor reactor;
  CPipeEventHandler pipe(&reactor, false);
  if (!pipe.Init()) {
    state.SkipWithError("no pipe");
    return;
  }
  CSemaphore done;
  done.Create(0);
  Waker waker(&reactor, &done);
  reactor.Create();
  for (auto _ : state) {
    waker.PostEvent(1, 0, nullptr);
    if (notify) pipe.Notify();
    done.Wait();
  }
  reactor.Stop(0);
  reactor.Join();
}
BENCHMARK(BM_CrossThreadWake)->Arg(0)->Arg(1)->UseRealTime();

}  // namespace
