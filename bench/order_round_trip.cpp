// The order path through the engine on loopback against the local test front:
//  - the round trip from ReqOrderInsert to OnRspOrderInsert, median and p99, beside a
//    plain TCP request/response of the same sizes measured in the same run;
//  - order requests per second from one application thread onto the socket;
//  - responses per second decoded and delivered to the callback.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ftdfield/FtdData.h"
#include "session/StaticConnectReactor.h"
#include "startup/WuxRegister.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/UserApiImpl.h"

using namespace tavir_wux;

namespace {

typedef std::chrono::steady_clock Clock;

// Request and answer sizes of the plain TCP comparison: what the engine's order request
// and the front's answer take on the wire (FTDC package with its XMP and compression
// headers).
const size_t kRequestBytes = 32 + 4 + 325 + 6;
const size_t kAnswerBytes = 1024;

class OrderSpi : public CZenqFtdcUserSpi {
 public:
  void OnFrontConnected() override {
    std::lock_guard<std::mutex> lock(mutex);
    connected = true;
    changed.notify_all();
  }
  void OnRspOrderInsert(CFTDZenqInputOrderField*, CFTDZenqRspInfoField*, int, bool) override {
    answers.fetch_add(1, std::memory_order_release);
  }
  bool WaitConnected() {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [this] { return connected; });
  }
  // Spins until count answers came; false after 5 s.
  bool WaitAnswers(uint64_t count) {
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (answers.load(std::memory_order_acquire) < count) {
      if (Clock::now() > deadline) return false;
    }
    return true;
  }
  std::atomic<uint64_t> answers{0};
  std::mutex mutex;
  std::condition_variable changed;
  bool connected = false;
};

struct TempFlowDir {
  TempFlowDir() {
    char pattern[] = "/tmp/order_round_trip_XXXXXX";
    if (mkdtemp(pattern) != nullptr) path = std::string(pattern) + "/";
  }
  ~TempFlowDir() {
    if (path.empty()) return;
    unlink((path + "TraderApiresume.con").c_str());
    rmdir(path.c_str());
  }
  std::string path;
};

// An engine connected to front; null (and an error on state) when it does not connect.
CFtdcUserApiImpl* Connect(benchmark::State& state, CTestFront& front, OrderSpi& spi, const std::string& flowPath) {
  CWuxRegister::Init();
  SetStaticConnectReactor(false, false, -1);
  auto* engine =
      static_cast<CFtdcUserApiImpl*>(CZenqFtdcUserApi::CreateFtdcUserApi(flowPath.c_str(), "TraderApi", false));
  engine->RegisterSpi(&spi);
  engine->RegisterFront(front.Location().c_str());
  engine->Init();
  if (!spi.WaitConnected()) {
    state.SkipWithError("the engine did not connect");
    engine->Release();
    return nullptr;
  }
  return engine;
}

// The front's answer to an order: the order and the information, padded with a second
// record the handler skips, to about 1 KB on the wire.
TTestPackage OrderAnswer() {
  CFTDZenqInputOrderField order;
  strcpy(order.InstrumentID, "IF2401");
  CFTDZenqRspInfoField info;
  CFTDZenqOrderField padding;
  TTestPackage answer(0x5021, 1);
  answer.Add(info).Add(order).Add(padding);
  return answer;
}

void Percentiles(benchmark::State& state, std::vector<double>& samples, const char* prefix) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters[std::string(prefix) + "_median_us"] = samples[samples.size() / 2];
  state.counters[std::string(prefix) + "_p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

// A plain TCP request/response pair on loopback: the server thread answers every request
// of kRequestBytes with kAnswerBytes.
class PlainPeer {
 public:
  PlainPeer() {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    listen(listener, 1);
    m_Client = socket(AF_INET, SOCK_STREAM, 0);
    connect(m_Client, reinterpret_cast<sockaddr*>(&address), sizeof address);
    m_Server = accept(listener, nullptr, nullptr);
    close(listener);
    int one = 1;
    setsockopt(m_Client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    setsockopt(m_Server, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    m_Thread = std::thread([this] {
      std::string request(kRequestBytes, '\0');
      std::string answer(kAnswerBytes, 'a');
      while (ReadAll(m_Server, &request[0], request.size())) {
        if (send(m_Server, answer.data(), answer.size(), MSG_NOSIGNAL) < 0) break;
      }
    });
  }
  ~PlainPeer() {
    shutdown(m_Client, SHUT_RDWR);
    m_Thread.join();
    close(m_Client);
    close(m_Server);
  }
  bool RoundTrip() {
    static const std::string request(kRequestBytes, 'r');
    char answer[kAnswerBytes];
    return send(m_Client, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()) &&
           ReadAll(m_Client, answer, sizeof answer);
  }

 private:
  static bool ReadAll(int fd, char* to, size_t length) {
    while (length > 0) {
      ssize_t n = recv(fd, to, length, 0);
      if (n <= 0) return false;
      to += n;
      length -= static_cast<size_t>(n);
    }
    return true;
  }
  int m_Client = -1;
  int m_Server = -1;
  std::thread m_Thread;
};

void BM_OrderRoundTrip(benchmark::State& state) {
  TempFlowDir dir;
  CTestFront front;
  // When the front's script ran: splits the round trip into the outbound leg (request
  // call until the front has the request) and the inbound one (front's answer until the
  // callback).
  std::atomic<int64_t> scriptAt{0};
  const std::vector<TTestPackage> answer{OrderAnswer()};
  front.AnswerWith(0x5020, [&scriptAt, &answer](const TReceivedPackage&) {
    scriptAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
    return answer;
  });
  OrderSpi spi;
  CFtdcUserApiImpl* engine = Connect(state, front, spi, dir.path);
  if (engine == nullptr) return;
  PlainPeer plain;
  std::vector<double> outboundUs;
  std::vector<double> inboundUs;
  std::vector<double> callUs;  // the request call itself, on the application's thread
  CFTDZenqInputOrderField order;
  strcpy(order.InstrumentID, "IF2401");
  std::vector<double> engineUs;
  std::vector<double> plainUs;
  uint64_t sent = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    const int result = engine->ReqOrderInsert(&order, static_cast<int>(++sent));
    Clock::time_point returned = Clock::now();
    if (result != 0 || !spi.WaitAnswers(sent)) {
      state.SkipWithError("an order went unanswered");
      break;
    }
    Clock::time_point middle = Clock::now();
    callUs.push_back(std::chrono::duration<double, std::micro>(returned - start).count());
    if (!plain.RoundTrip()) {
      state.SkipWithError("the plain round trip failed");
      break;
    }
    Clock::time_point end = Clock::now();
    engineUs.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
    const Clock::time_point script{Clock::duration(scriptAt.load(std::memory_order_acquire))};
    outboundUs.push_back(std::chrono::duration<double, std::micro>(script - start).count());
    inboundUs.push_back(std::chrono::duration<double, std::micro>(middle - script).count());
    plainUs.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
  }
  Percentiles(state, engineUs, "engine");
  Percentiles(state, plainUs, "plain");
  Percentiles(state, outboundUs, "outbound");
  Percentiles(state, inboundUs, "inbound");
  Percentiles(state, callUs, "call");
  if (!engineUs.empty()) {
    state.counters["median_ratio"] = state.counters["engine_median_us"] / state.counters["plain_median_us"];
  }
  engine->Release();
}
BENCHMARK(BM_OrderRoundTrip)->Iterations(20000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_OrderRequestsOntoTheSocket(benchmark::State& state) {
  TempFlowDir dir;
  CTestFront front;
  OrderSpi spi;
  CFtdcUserApiImpl* engine = Connect(state, front, spi, dir.path);
  if (engine == nullptr) return;
  CFTDZenqInputOrderField order;
  strcpy(order.InstrumentID, "IF2401");
  const int batch = 5000;  // well below the 10000 unsent packages a flow holds
  int64_t refused = 0;
  for (auto _ : state) {
    front.ClearRequests();
    for (int i = 0; i < batch; ++i) {
      if (engine->ReqOrderInsert(&order, i) != 0) ++refused;
    }
    if (!front.WaitForRequests(static_cast<size_t>(batch - refused), 10000)) {
      state.SkipWithError("requests did not reach the front");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * batch);
  state.counters["refused"] = static_cast<double>(refused);
  engine->Release();
}
BENCHMARK(BM_OrderRequestsOntoTheSocket)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ResponsesDecodedAndDelivered(benchmark::State& state) {
  CWuxRegister::Init();
  TempFlowDir dir;
  OrderSpi spi;
  auto* engine =
      static_cast<CFtdcUserApiImpl*>(CZenqFtdcUserApi::CreateFtdcUserApi(dir.path.c_str(), "TraderApi", false));
  engine->RegisterSpi(&spi);
  // One answer as the response path receives it: header, information and the order.
  CFTDCPackage package;
  package.ConstructAllocate(4000, 1000);
  package.PreparePackage(0x5021, FTDC_CHAIN_LAST)->SetSequenceSeries(1);
  CFTDZenqRspInfoField info;
  CFTDZenqInputOrderField order;
  strcpy(order.InstrumentID, "IF2401");
  for (const CFieldDescribe* describe : {&CFTDZenqRspInfoField::m_Describe, &CFTDZenqInputOrderField::m_Describe}) {
    char* body = package.AddField(describe->m_FieldID, static_cast<uint16_t>(describe->m_nStreamSize));
    describe->StructToStream(describe == &CFTDZenqRspInfoField::m_Describe ? static_cast<const void*>(&info)
                                                                           : static_cast<const void*>(&order),
                             body, false);
  }
  package.MakePackage();
  // The engine is not started: this thread stands in for its reactor thread.
  for (auto _ : state) {
    engine->HandleResponse(&package, nullptr);
  }
  state.SetItemsProcessed(static_cast<int64_t>(spi.answers.load()));
  engine->Release();
}
BENCHMARK(BM_ResponsesDecodedAndDelivered)->UseRealTime();

}  // namespace
