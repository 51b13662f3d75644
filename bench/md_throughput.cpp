// Depth market data through the market-data library on loopback against the local test
// front: the front answers one request with a batch of delta packages (one depth record
// each, cycling over instruments whose snapshots the engine already stores); the engine
// merges each delta into its stored snapshot and delivers the whole record to the
// application's callback. Reported per batch:
//  - delivered_per_s: packages per second of engine-thread CPU time (the engine's one
//    reactor thread: socket reads, unframing, dispatch, merge, callback), and per second
//    of wall time end to end (the front's sending included);
//  - decode_per_s: the raw decode of the same packages (one record out of each) on this
//    thread in the same run, per second of its CPU time, and the ratio of the engine's
//    cost per package to it (engine_to_decode).
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ftdfield/FtdData.h"
#include "ftdprotocol/FieldSet.h"
#include "mduserapi/MduserApiImpl.h"
#include "startup/WuxRegister.h"
#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"

using namespace tavir_wux;

namespace {

typedef std::chrono::steady_clock Clock;

constexpr uint32_t kTidReqUserLogin = 0x5001;
constexpr uint32_t kTidRspUserLogin = 0x5002;
constexpr uint32_t kTidDeltaMarketData = 0x5070;
constexpr uint32_t kTidRtnDepthMarketData = 0x5071;
constexpr uint32_t kTidReqGetMarketTopic = 0x5082;
constexpr uint16_t kTopic = 100;
constexpr int kInstruments = 100;
constexpr int kBatch = 50000;

double ThreadCpuSeconds(clockid_t clock) {
  timespec now;
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class CountingSpi : public CZenqFtdcMduserSpi {
 public:
  void OnFrontConnected() override { Signal(&m_bConnected); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField*, int, bool) override {
    Signal(&m_bLoggedIn);
  }
  void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* depth) override {
    if (!m_bHaveClock) {
      pthread_getcpuclockid(pthread_self(), &m_EngineClock);
      m_bHaveClock = true;
    }
    volume += depth->Volume;  // the application reads the record
    delivered.fetch_add(1, std::memory_order_release);
  }

  bool Wait(const bool* flag) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Changed.wait_for(lock, std::chrono::seconds(10), [flag] { return *flag; });
  }
  // Polls every 100 us until count records came; false after 20 s. Not a spin: a reader
  // spinning on the counter would pull its cache line away from the engine's thread at
  // every record and charge the engine for it.
  bool WaitDelivered(uint64_t count) {
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    while (delivered.load(std::memory_order_acquire) < count) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
  }
  // The engine thread's CPU clock, known once a record came (read after WaitDelivered).
  clockid_t EngineClock() const { return m_EngineClock; }

  bool m_bConnected = false;  // guarded by m_Mutex
  bool m_bLoggedIn = false;   // guarded by m_Mutex
  std::atomic<uint64_t> delivered{0};
  int64_t volume = 0;  // engine thread only

 private:
  void Signal(bool* flag) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    *flag = true;
    m_Changed.notify_all();
  }
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  bool m_bHaveClock = false;  // engine thread; published with delivered
  clockid_t m_EngineClock{};
};

CFTDZenqDepthMarketDataField Snapshot(int i) {
  CFTDZenqDepthMarketDataField record;
  snprintf(record.InstrumentID, sizeof record.InstrumentID, "inst%04d", i);
  snprintf(record.TradingDay, sizeof record.TradingDay, "20261214");
  snprintf(record.UpdateTime, sizeof record.UpdateTime, "09:30:00");
  record.LastPrice = 5000 + i;
  record.BidPrice1 = record.LastPrice - 1;
  record.AskPrice1 = record.LastPrice + 1;
  record.BidVolume1 = 10;
  record.AskVolume1 = 12;
  return record;
}

// A change of one instrument: price, volume, the best levels and the time move.
CFTDZenqDepthMarketDataField Change(const CFTDZenqDepthMarketDataField& old, int step) {
  CFTDZenqDepthMarketDataField now = old;
  now.LastPrice += (step % 2 == 0) ? 1 : -1;
  now.BidPrice1 = now.LastPrice - 1;
  now.AskPrice1 = now.LastPrice + 1;
  now.Volume += 1;
  now.Turnover += now.LastPrice;
  now.UpdateMillisec = (step * 500) % 1000;
  return now;
}

// The batch of delta packages, built once, and the same packages as the engine reads them.
struct TBatch {
  std::vector<TTestPackage> deltas;
  std::vector<std::unique_ptr<CFTDCPackage>> decoded;
};

TBatch MakeBatch() {
  TBatch batch;
  std::vector<CFTDZenqDepthMarketDataField> markets;
  for (int i = 0; i < kInstruments; ++i) markets.push_back(Snapshot(i));
  const CFieldDescribe& describe = CFTDZenqDepthMarketDataField::m_Describe;
  for (int n = 0; n < kBatch; ++n) {
    CFTDZenqDepthMarketDataField& market = markets[n % kInstruments];
    CFTDZenqDepthMarketDataField now = Change(market, n);
    CFTDZenqDepthMarketDataField delta = CTestExchange::ByteDelta(now, market);
    memcpy(delta.InstrumentID, now.InstrumentID, sizeof delta.InstrumentID);
    market = now;
    TTestPackage package(kTidDeltaMarketData, 0);
    package.echoRequestId = false;
    package.requestId = kTopic;
    package.Add(delta);
    batch.deltas.push_back(package);
    std::unique_ptr<CFTDCPackage> raw(new CFTDCPackage);
    raw->ConstructAllocate(4000, 1000);
    raw->PreparePackage(kTidDeltaMarketData, FTDC_CHAIN_LAST)->SetRequestId(kTopic);
    char* body = raw->AddField(describe.m_FieldID, static_cast<uint16_t>(describe.m_nStreamSize));
    describe.StructToStream(&delta, body, false);
    raw->MakePackage();
    batch.decoded.push_back(std::move(raw));
  }
  return batch;
}

// Decodes every depth record of every package once; the CPU seconds it took (CPU time,
// as for the engine's thread, so that other load on the machine counts in neither).
double DecodeSeconds(const TBatch& batch, int64_t* sink) {
  const CFieldDescribe& describe = CFTDZenqDepthMarketDataField::m_Describe;
  const double start = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (const std::unique_ptr<CFTDCPackage>& package : batch.decoded) {
    const char* begin = package->Address() + package->GetFieldSetHeaderLength();
    CFieldSetIterator it(begin, package->Address() + package->Length(), &describe);
    for (; it.HasField(); it.Next()) {
      CFTDZenqDepthMarketDataField record;
      it.Retrieve(&record);
      *sink += record.Volume;
    }
  }
  return ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

void BM_DepthDeltasDeliveredThroughTheMarketDataLibrary(benchmark::State& state) {
  CWuxRegister::Init();
  char dirTemplate[] = "/tmp/md_throughput_XXXXXX";
  std::string flowPath = std::string(mkdtemp(dirTemplate)) + "/";
  const TBatch batch = MakeBatch();

  CTestFront front;
  CFTDZenqRspUserLoginField login;
  snprintf(login.TradingDay, sizeof login.TradingDay, "20261214");
  front.Answer(kTidReqUserLogin, {TTestPackage(kTidRspUserLogin, 0).Add(login).Add(CFTDZenqRspInfoField())});
  // Each market-topic request is answered by the whole batch, sent on the front's thread.
  front.Answer(kTidReqGetMarketTopic, batch.deltas);

  CountingSpi spi;
  CZenqFtdcMduserApi* api = CZenqFtdcMduserApi::CreateFtdcMduserApi(flowPath.c_str());
  api->RegisterSpi(&spi);
  api->RegisterFront(front.Location().c_str());
  api->Init();
  CFTDZenqReqUserLoginField request;
  snprintf(request.UserID, sizeof request.UserID, "bench");
  snprintf(request.BrokerID, sizeof request.BrokerID, "b1");
  snprintf(request.Password, sizeof request.Password, "bench");
  if (!spi.Wait(&spi.m_bConnected) || api->ReqUserLogin(&request, 1) != 0 || !spi.Wait(&spi.m_bLoggedIn)) {
    state.SkipWithError("no login");
    api->Release();
    return;
  }
  // The stored snapshots the deltas merge into.
  for (int i = 0; i < kInstruments; ++i) {
    TTestPackage snapshot(kTidRtnDepthMarketData, 0);
    snapshot.echoRequestId = false;
    snapshot.requestId = kTopic;
    front.Push(snapshot.Add(Snapshot(i)));
  }
  if (!spi.WaitDelivered(kInstruments)) {
    state.SkipWithError("no snapshots");
    api->Release();
    return;
  }
  const clockid_t engineClock = spi.EngineClock();

  double engineCpu = 0;
  double wall = 0;
  double decode = 0;
  int64_t sink = 0;
  uint64_t expected = kInstruments;
  for (auto _ : state) {
    expected += kBatch;
    double cpuStart = ThreadCpuSeconds(engineClock);
    Clock::time_point start = Clock::now();
    api->GetMarketTopic("SHFE");
    if (!spi.WaitDelivered(expected)) {
      state.SkipWithError("the batch did not arrive");
      break;
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    engineCpu += ThreadCpuSeconds(engineClock) - cpuStart;
    wall += seconds;
    state.SetIterationTime(seconds);
    decode += DecodeSeconds(batch, &sink);
  }
  const double packages = static_cast<double>(state.iterations()) * kBatch;
  state.SetItemsProcessed(static_cast<int64_t>(packages));
  state.counters["delivered_per_s"] = packages / engineCpu;
  state.counters["delivered_per_s_wall"] = packages / wall;
  state.counters["decode_per_s"] = packages / decode;
  state.counters["engine_ns_per_pkg"] = engineCpu / packages * 1e9;
  state.counters["decode_ns_per_pkg"] = decode / packages * 1e9;
  state.counters["engine_to_decode"] = engineCpu / decode;
  benchmark::DoNotOptimize(sink);
  api->Release();
  std::string command = "rm -rf " + flowPath;
  if (system(command.c_str()) != 0) fprintf(stderr, "could not remove %s\n", flowPath.c_str());
}
BENCHMARK(BM_DepthDeltasDeliveredThroughTheMarketDataLibrary)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
