// An idle engine with a live session against the local test front: the processor time its
// reactor thread uses while nothing happens (keep-alives and timer checks only), and the
// resident memory one engine with its session adds to the process; beside it, the cost of
// the bare wake-ups that the reactor's 10 ms wait time-out sets as a floor on this machine.
// The argument is the interval in seconds.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "event/Reactor.h"
#include "session/StaticConnectReactor.h"
#include "startup/WuxRegister.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

using namespace tavir_wux;

namespace {

class ConnectedSpi : public tavir_wux::CZenqFtdcUserSpi {
 public:
  void OnFrontConnected() override {
    std::lock_guard<std::mutex> lock(mutex);
    connected = true;
    changed.notify_all();
  }
  bool Wait() {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [this] { return connected; });
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool connected = false;
};

// Nanoseconds that thread tid has run on a processor (the scheduler's own account, not
// sampled at clock ticks).
long long ThreadRunNanos(uint32_t tid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/self/task/%u/schedstat", tid);
  FILE* file = fopen(path, "r");
  if (file == nullptr) return -1;
  long long nanos = -1;
  if (fscanf(file, "%lld", &nanos) != 1) nanos = -1;
  fclose(file);
  return nanos;
}

// Resident memory of the process in kilobytes.
long ResidentKb() {
  FILE* file = fopen("/proc/self/status", "r");
  if (file == nullptr) return -1;
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, file) != nullptr) {
    if (sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
  }
  fclose(file);
  return kb;
}

void BM_IdleEngineWithLiveSession(benchmark::State& state) {
  CWuxRegister::Init();
  SetStaticConnectReactor(false, false, -1);
  char dir[] = "/tmp/idle_engine_XXXXXX";
  if (mkdtemp(dir) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::string flowPath = std::string(dir) + "/";
  CTestFront front;
  const long baseKb = ResidentKb();
  ConnectedSpi spi;
  auto* engine =
      static_cast<CFtdcUserApiImplBase*>(CZenqFtdcUserApi::CreateFtdcUserApi(flowPath.c_str(), "TraderApi", false));
  engine->RegisterSpi(&spi);
  engine->RegisterFront(front.Location().c_str());
  engine->Init();
  if (!spi.Wait()) {
    state.SkipWithError("the engine did not connect");
    engine->Release();
    return;
  }
  const uint32_t tid = engine->GetReactor()->GetThreadId();
  const double seconds = static_cast<double>(state.range(0));
  long long nanos = 0;
  for (auto _ : state) {
    long long before = ThreadRunNanos(tid);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    nanos = ThreadRunNanos(tid) - before;
  }
  const double cpuPercent = 100.0 * static_cast<double>(nanos) / 1e9 / seconds;
  state.counters["cpu_percent_of_core"] = cpuPercent;
  state.counters["engine_rss_mb"] = static_cast<double>(ResidentKb() - baseKb) / 1024.0;
  engine->Release();
  unlink((flowPath + "TraderApiresume.con").c_str());
  rmdir(dir);
}

BENCHMARK(BM_IdleEngineWithLiveSession)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The floor under that figure on this machine: a thread that only waits on an idle socket
// for the reactor's wait time-out (10 ms) and reads the clock, as often as a reactor pass.
void BM_BareWaitLoopBaseline(benchmark::State& state) {
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
    state.SkipWithError("no socket pair");
    return;
  }
  const uint32_t tid = static_cast<uint32_t>(syscall(SYS_gettid));
  const double seconds = static_cast<double>(state.range(0));
  long long nanos = 0;
  for (auto _ : state) {
    long long before = ThreadRunNanos(tid);
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      pollfd entry = {pair[0], POLLIN, 0};
      poll(&entry, 1, 10);
    }
    nanos = ThreadRunNanos(tid) - before;
  }
  state.counters["cpu_percent_of_core"] = 100.0 * static_cast<double>(nanos) / 1e9 / seconds;
  close(pair[0]);
  close(pair[1]);
}

BENCHMARK(BM_BareWaitLoopBaseline)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
