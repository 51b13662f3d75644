// An idle engine with a live session against the local test front: the processor time its
// reactor thread uses while nothing happens (keep-alives and timer checks only), and the
// resident memory one engine with its session adds to the process. The argument is the
// idle interval in seconds.
#include <benchmark/benchmark.h>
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

// Clock ticks (user and system) that thread tid has used.
long ThreadTicks(uint32_t tid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/self/task/%u/stat", tid);
  FILE* file = fopen(path, "r");
  if (file == nullptr) return -1;
  char line[1024] = {0};
  size_t n = fread(line, 1, sizeof line - 1, file);
  fclose(file);
  line[n] = '\0';
  // Fields after the parenthesised name: state is field 3, utime 14, stime 15.
  const char* rest = strrchr(line, ')');
  if (rest == nullptr) return -1;
  long utime = 0;
  long stime = 0;
  if (sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime) != 2) return -1;
  return utime + stime;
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
  long ticks = 0;
  for (auto _ : state) {
    long before = ThreadTicks(tid);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    ticks = ThreadTicks(tid) - before;
  }
  const double cpuPercent = 100.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  state.counters["cpu_percent_of_core"] = cpuPercent;
  state.counters["engine_rss_mb"] = static_cast<double>(ResidentKb() - baseKb) / 1024.0;
  engine->Release();
  unlink((flowPath + "TraderApiresume.con").c_str());
  rmdir(dir);
}

BENCHMARK(BM_IdleEngineWithLiveSession)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
