// The framework's hot paths, each measured beside a floor written in plain C in the same
// program and run, so that the figures to compare are ratios from one run:
//  - a request/response round trip over loopback TCP (request appended to a flow on the
//    application's thread, the client's reactor on its own thread), against a plain
//    threaded hand-off woken by an eventfd;
//  - the same round trip with the client stepped on the caller's thread, against a plain
//    poll/send/recv round trip;
//  - depth market data received from a socket through the whole stack (methods 0, 3 and
//    6), against a plain recv loop over the same bytes, and the zero-run expansion alone
//    against a memcpy of its output;
//  - the resident memory one delivered library adds when loaded.
// The peer of the round trips is a plain thread that answers every framed request.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <semaphore.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "channelprotocol/ChannelProtocol.h"
#include "compressprotocol/CompressProtocol.h"
#include "compressprotocol/CompressUtil.h"
#include "event/PipeEventHandler.h"
#include "event/SelectReactor.h"
#include "flow/CachedFlow.h"
#include "ftdfield/FtdData.h"
#include "ftdprotocol/FTDCProtocol.h"
#include "ftdprotocol/FTDCSubscriber.h"
#include "ftdprotocol/FtdcPackage.h"
#include "ftdprotocol/FtdcRspCallback.h"
#include "session/FTDCSession.h"
#include "support/LoopbackPair.h"
#include "support/PairChannel.h"
#include "support/SharedLibraries.h"
#include "xmpprotocol/XMPProtocol.h"

#include "MarketDataSamples.h"

using namespace tavir_wux;
using benchsupport::CMarketDataSubscriber;
using benchsupport::EnsureDescriptions;
using benchsupport::SampleMarketData;

namespace {

const uint32_t kTidRtnDepthMarketData = 0x5071;
const uint16_t kFieldDepthMarketData = 0x3051;
const int kRequestWire = 367;
const int kAnswerWire = 1024;
// XMP (4), compression (2), FTDC header (32), field header (4).
const int kFrameOverhead = 4 + 2 + 32 + 4;

std::string Be16(unsigned v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v)}; }

// One framed FTDC package as a peer sends it: XMP header, compression header (upper layer
// 1, plain), FTDC header and one field of fieldLength bytes.
std::string PeerFrame(uint32_t tid, int fieldLength) {
  std::string ftdc;
  ftdc += '\x0a';
  ftdc += 'R';
  ftdc += static_cast<char>(32);
  ftdc += 'L';
  ftdc += Be16(static_cast<unsigned>(fieldLength + 4));
  ftdc += Be16(0);
  ftdc += Be16(tid >> 16) + Be16(tid & 0xffff);
  ftdc += std::string(20, '\0');
  ftdc += Be16(0x0102) + Be16(static_cast<unsigned>(fieldLength));
  ftdc += std::string(static_cast<size_t>(fieldLength), 'a');
  std::string compressed = std::string("\x01\x00", 2) + ftdc;
  return std::string("\x02\x00", 2) + Be16(static_cast<unsigned>(compressed.size())) + compressed;
}

bool ReadAll(int socket, char* buffer, size_t length) {
  size_t got = 0;
  while (got < length) {
    ssize_t n = recv(socket, buffer + got, length - got, 0);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

bool SendAll(int socket, const char* data, size_t length) {
  size_t sent = 0;
  while (sent < length) {
    ssize_t n = send(socket, data + sent, length - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

void NoDelay(int socket) {
  int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// The peer of the round trips: answers every XMP frame it reads with the answer frame,
// until the connection closes.
class Answerer {
 public:
  explicit Answerer(int socket) : m_nSocket(socket), m_Answer(PeerFrame(0x1234, kAnswerWire - kFrameOverhead)) {
    NoDelay(socket);
    m_Thread = std::thread([this] { Run(); });
  }
  ~Answerer() {
    shutdown(m_nSocket, SHUT_RDWR);
    m_Thread.join();
  }
  int RequestBytes() const { return m_nRequestBytes.load(); }

 private:
  void Run() {
    std::vector<char> buffer(65536);
    for (;;) {
      if (!ReadAll(m_nSocket, buffer.data(), 4)) return;
      size_t rest = static_cast<unsigned char>(buffer[1]) +
                    ((static_cast<unsigned char>(buffer[2]) << 8) | static_cast<unsigned char>(buffer[3]));
      if (!ReadAll(m_nSocket, buffer.data() + 4, rest)) return;
      m_nRequestBytes.store(static_cast<int>(rest + 4));
      if (!SendAll(m_nSocket, m_Answer.data(), m_Answer.size())) return;
    }
  }

  int m_nSocket;
  std::string m_Answer;
  std::atomic<int> m_nRequestBytes{0};
  std::thread m_Thread;
};

// The request as the engine appends it to its flow: an FTDC package of one field.
void BuildRequest(CFTDCPackage* package) {
  package->ConstructAllocate(4000, 1000);
  package->PreparePackage(0x5020, FTDC_CHAIN_LAST);
  package->GetFTDCHeader()->SetRequestId(42);
  memset(package->AddField(0x0102, kRequestWire - kFrameOverhead), 'q', kRequestWire - kFrameOverhead);
  package->MakePackage();
}

// Posts the same semaphore the floor's poll thread posts.
class ReleasingHandler : public CFtdcRspCallback {
 public:
  explicit ReleasingHandler(sem_t* done) : m_pDone(done) {}
  int HandleResponse(CFTDCPackage*, CFTDCSession*) override {
    if (m_pDone != nullptr) sem_post(m_pDone);
    ++answers;
    return 0;
  }
  int64_t answers = 0;

 private:
  sem_t* m_pDone;
};

// ---- Round trips through the framework.

void BM_RoundTripThreaded(benchmark::State& state) {
  wuxtest::LoopbackPair pair;
  CSelectReactor reactor;
  CPipeEventHandler pipe(&reactor, false);
  if (!pipe.Init()) {
    state.SkipWithError("no wake-up pipe");
    return;
  }
  sem_t done;
  sem_init(&done, 0, 0);
  ReleasingHandler handler(&done);
  int client = dup(pair.a);
  NoDelay(client);
  CFTDCSession* session = new CFTDCSession(&reactor, new wuxtest::PairChannel(CHANNEL_STREAM, client));
  session->SetTcpSendNoDelayFlag(NO_DELAY_EACH);
  session->RegisterRspHandler(&handler);
  CCachedFlow flow(false, 1000, 32768, 4);
  flow.AttachObserver(&pipe);
  session->Publish(&flow, 0, 0);
  reactor.RegisterIO(session);
  Answerer answerer(pair.b);
  CFTDCPackage request;
  BuildRequest(&request);
  reactor.Create();
  for (auto _ : state) {
    flow.Append(request.Address(), request.Length());
    while (sem_wait(&done) != 0) {
    }
  }
  reactor.Stop(0);
  reactor.Join();
  flow.DetachObserver(&pipe);
  delete session;
  sem_destroy(&done);
  state.SetLabel("request " + std::to_string(answerer.RequestBytes()) + " B");
}
BENCHMARK(BM_RoundTripThreaded)->UseRealTime();

void BM_RoundTripStepped(benchmark::State& state) {
  wuxtest::LoopbackPair pair;
  CSelectReactor reactor;
  ReleasingHandler handler(nullptr);
  int client = dup(pair.a);
  NoDelay(client);
  CFTDCSession* session = new CFTDCSession(&reactor, new wuxtest::PairChannel(CHANNEL_STREAM, client));
  session->SetTcpSendNoDelayFlag(NO_DELAY_EACH);
  session->RegisterRspHandler(&handler);
  CCachedFlow flow(false, 1000, 32768, 4);
  session->Publish(&flow, 0, 0);
  reactor.RegisterIO(session);
  Answerer answerer(pair.b);
  CFTDCPackage request;
  BuildRequest(&request);
  for (auto _ : state) {
    int64_t expected = handler.answers + 1;
    flow.Append(request.Address(), request.Length());
    while (handler.answers < expected) reactor.RunOnePass();
  }
  delete session;
  state.SetLabel("request " + std::to_string(answerer.RequestBytes()) + " B");
}
BENCHMARK(BM_RoundTripStepped)->UseRealTime();

// ---- Plain C floors of the round trips.

struct FloorClient {
  int socket;
  std::string request;
  std::vector<char> buffer = std::vector<char>(65536);
  // Reads one whole answer frame.
  bool ReadAnswer() { return ReadAll(socket, buffer.data(), kAnswerWire); }
};

void BM_FloorRoundTripThreaded(benchmark::State& state) {
  wuxtest::LoopbackPair pair;
  NoDelay(pair.a);
  Answerer answerer(pair.b);
  FloorClient floor{pair.a, PeerFrame(0x5020, kRequestWire - kFrameOverhead)};
  int wake = eventfd(0, EFD_NONBLOCK);
  sem_t done;
  sem_init(&done, 0, 0);
  std::atomic<bool> stop{false};
  std::thread poller([&] {
    pollfd fds[2] = {{wake, POLLIN, 0}, {pair.a, POLLIN, 0}};
    size_t got = 0;
    while (!stop.load(std::memory_order_relaxed)) {
      if (poll(fds, 2, 10) <= 0) continue;
      if (fds[0].revents & POLLIN) {
        uint64_t count;
        if (read(wake, &count, sizeof count) == sizeof count) {
          SendAll(pair.a, floor.request.data(), floor.request.size());
        }
      }
      if (fds[1].revents & POLLIN) {
        ssize_t n = recv(pair.a, floor.buffer.data(), floor.buffer.size(), MSG_DONTWAIT);
        if (n > 0) got += static_cast<size_t>(n);
        if (got >= static_cast<size_t>(kAnswerWire)) {
          got -= kAnswerWire;
          sem_post(&done);
        }
      }
    }
  });
  for (auto _ : state) {
    uint64_t one = 1;
    if (write(wake, &one, sizeof one) != sizeof one) abort();
    while (sem_wait(&done) != 0) {
    }
  }
  stop.store(true);
  poller.join();
  sem_destroy(&done);
  close(wake);
}
BENCHMARK(BM_FloorRoundTripThreaded)->UseRealTime();

void BM_FloorRoundTripStepped(benchmark::State& state) {
  wuxtest::LoopbackPair pair;
  NoDelay(pair.a);
  Answerer answerer(pair.b);
  FloorClient floor{pair.a, PeerFrame(0x5020, kRequestWire - kFrameOverhead)};
  fcntl(pair.a, F_SETFL, fcntl(pair.a, F_GETFL) | O_NONBLOCK);
  for (auto _ : state) {
    SendAll(pair.a, floor.request.data(), floor.request.size());
    size_t got = 0;
    while (got < static_cast<size_t>(kAnswerWire)) {
      pollfd fd = {pair.a, POLLIN, 0};
      poll(&fd, 1, 10);
      ssize_t n = recv(pair.a, floor.buffer.data(), floor.buffer.size(), MSG_DONTWAIT);
      if (n > 0) got += static_cast<size_t>(n);
    }
  }
}
BENCHMARK(BM_FloorRoundTripStepped)->UseRealTime();

// ---- Depth market data.

// The FTDC body of one depth market data package (series 3, numbered number).
std::string MarketDataBody(uint32_t number) {
  CFTDCPackage package;
  package.ConstructAllocate(4000, 1000);
  TFTDCHeader* header = package.PreparePackage(kTidRtnDepthMarketData, FTDC_CHAIN_LAST);
  header->SetSequenceSeries(3);
  header->SetSequenceNumber(number);
  const CFieldDescribe& describe = CFTDZenqDepthMarketDataField::m_Describe;
  CFTDZenqDepthMarketDataField md = SampleMarketData();
  char* body = package.AddField(kFieldDepthMarketData, static_cast<uint16_t>(describe.m_nStreamSize));
  describe.StructToStream(&md, body, false);
  package.MakePackage();
  return std::string(package.Address(), package.Length());
}

std::string Compressed(const std::string& body, uint8_t method) {
  if (method == COMPRESS_METHOD_NONE) return body;
  std::vector<char> squeezed(body.size() * 2 + 16);
  unsigned int length = static_cast<unsigned int>(squeezed.size());
  if (method == COMPRESS_METHOD_ZERO_RUN_E0) {
    CompressUtil::CompressZeroRunE0(body.data(), static_cast<unsigned int>(body.size()), squeezed.data(), &length);
  } else {
    CompressUtil::CompressZeroRunFF(body.data(), static_cast<unsigned int>(body.size()), squeezed.data(), &length);
  }
  return std::string(squeezed.data(), length);
}

// Wire frames (XMP, compression header with method, FTDC) of count packages.
std::string MarketDataWire(int count, uint8_t method) {
  std::string wire;
  for (int i = 0; i < count; ++i) {
    std::string body = Compressed(MarketDataBody(static_cast<uint32_t>(i + 1)), method);
    size_t content = body.size() + 2;
    wire += std::string{2, 0, static_cast<char>(content >> 8), static_cast<char>(content & 0xFF)};
    wire += std::string{1, static_cast<char>(method)};
    wire += body;
  }
  return wire;
}

const char* MethodLabel(uint8_t method) {
  return method == COMPRESS_METHOD_NONE ? "plain" : method == COMPRESS_METHOD_ZERO_RUN_E0 ? "zero-run E0" : "zero-run FF";
}

// A socket pair with large buffers; the peer end sends, the other receives.
struct SocketPair {
  int receiving = -1;
  int peer = -1;
  SocketPair() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) abort();
    receiving = fds[0];
    peer = fds[1];
    int size = 4 << 20;
    setsockopt(receiving, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    setsockopt(peer, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    fcntl(peer, F_SETFL, fcntl(peer, F_GETFL) | O_NONBLOCK);
  }
};

const int kMarketDataBatch = 256;

// Whole stack: the peer sends a batch, the session's reactor pass reads and decodes it.
void BM_MarketData(benchmark::State& state) {
  EnsureDescriptions();
  const uint8_t method = static_cast<uint8_t>(state.range(0));
  SocketPair pair;
  CSelectReactor reactor(true);
  CFTDCSession* session = new CFTDCSession(&reactor, new wuxtest::PairChannel(CHANNEL_STREAM, pair.receiving));
  CMarketDataSubscriber subscriber;
  session->RegisterSubscriber(&subscriber);
  reactor.RegisterIO(session);
  const std::string wire = MarketDataWire(kMarketDataBatch, method);
  for (auto _ : state) {
    subscriber.count = 0;  // the batch is numbered from 1 again
    size_t sent = 0;
    while (sent < wire.size()) {
      ssize_t n = send(pair.peer, wire.data() + sent, wire.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n > 0) sent += static_cast<size_t>(n);
      reactor.RunOnePass();
    }
    while (subscriber.count < kMarketDataBatch) reactor.RunOnePass();
  }
  if (subscriber.decoded != static_cast<int64_t>(state.iterations()) * kMarketDataBatch) {
    state.SkipWithError("packages lost");
  }
  delete session;
  close(pair.peer);
  state.SetItemsProcessed(subscriber.decoded);
  state.SetLabel(MethodLabel(method));
}
BENCHMARK(BM_MarketData)
    ->Arg(COMPRESS_METHOD_NONE)
    ->Arg(COMPRESS_METHOD_ZERO_RUN_E0)
    ->Arg(COMPRESS_METHOD_ZERO_RUN_FF);

// Floor: the same bytes sent and taken by a plain recv loop; items are packages.
void BM_FloorMarketData(benchmark::State& state) {
  const uint8_t method = static_cast<uint8_t>(state.range(0));
  EnsureDescriptions();
  SocketPair pair;
  const std::string wire = MarketDataWire(kMarketDataBatch, method);
  std::vector<char> buffer(4358);
  for (auto _ : state) {
    size_t sent = 0;
    size_t received = 0;
    while (received < wire.size()) {
      if (sent < wire.size()) {
        ssize_t n = send(pair.peer, wire.data() + sent, wire.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) sent += static_cast<size_t>(n);
      }
      ssize_t n = recv(pair.receiving, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (n > 0) received += static_cast<size_t>(n);
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  close(pair.peer);
  close(pair.receiving);
  state.SetItemsProcessed(state.iterations() * kMarketDataBatch);
  state.SetLabel(MethodLabel(method));
}
BENCHMARK(BM_FloorMarketData)
    ->Arg(COMPRESS_METHOD_NONE)
    ->Arg(COMPRESS_METHOD_ZERO_RUN_E0)
    ->Arg(COMPRESS_METHOD_ZERO_RUN_FF);

// The zero-run expansion of one depth market data body alone; bytes are expanded bytes.
void BM_Expand(benchmark::State& state) {
  EnsureDescriptions();
  const uint8_t method = static_cast<uint8_t>(state.range(0));
  const std::string body = MarketDataBody(1);
  const std::string squeezed = Compressed(body, method);
  std::vector<char> out(4096);
  for (auto _ : state) {
    unsigned int length = static_cast<unsigned int>(out.size());
    benchmark::DoNotOptimize(squeezed.data());
    int r = method == COMPRESS_METHOD_ZERO_RUN_E0
                ? CompressUtil::DecompressZeroRunE0(squeezed.data(), static_cast<unsigned int>(squeezed.size()),
                                                    out.data(), &length)
                : CompressUtil::DecompressZeroRunFF(squeezed.data(), static_cast<unsigned int>(squeezed.size()),
                                                    out.data(), &length);
    benchmark::DoNotOptimize(r);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
  state.SetLabel(std::string(MethodLabel(method)) + ", " + std::to_string(squeezed.size()) + " -> " +
                 std::to_string(body.size()) + " B");
}
BENCHMARK(BM_Expand)->Arg(COMPRESS_METHOD_ZERO_RUN_E0)->Arg(COMPRESS_METHOD_ZERO_RUN_FF);

// Floor of the expansion: copying the expanded body once.
void BM_FloorExpand(benchmark::State& state) {
  EnsureDescriptions();
  const std::string body = MarketDataBody(1);
  std::vector<char> out(4096);
  for (auto _ : state) {
    benchmark::DoNotOptimize(body.data());
    memcpy(out.data(), body.data(), body.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_FloorExpand);

// Wire to struct of one depth market data field, and a plain swap loop as its floor.
void BM_FieldToStruct(benchmark::State& state) {
  EnsureDescriptions();
  const std::string body = MarketDataBody(1);
  const CFieldDescribe& describe = CFTDZenqDepthMarketDataField::m_Describe;
  const char* stream = body.data() + body.size() - describe.m_nStreamSize;
  CFTDZenqDepthMarketDataField md;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stream);
    describe.StreamToStruct(&md, stream, false);
    benchmark::DoNotOptimize(md);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FieldToStruct);

// ---- Resident memory of loading one library.

// Kilobytes of the given smaps_rollup line ("Rss:", "Private_Dirty:", ...) of this process.
long RollupKb(const char* key) {
  FILE* file = fopen("/proc/self/smaps_rollup", "r");
  if (file == nullptr) return -1;
  char line[256];
  long value = -1;
  size_t keyLength = strlen(key);
  while (fgets(line, sizeof line, file) != nullptr) {
    if (strncmp(line, key, keyLength) == 0) {
      value = strtol(line + keyLength, nullptr, 10);
      break;
    }
  }
  fclose(file);
  return value;
}

// In a child: loads the runtime libraries first (the floor), then the delivered library;
// reports the kilobytes each load added to the resident and private memory.
void BM_LoadLibraryMemory(benchmark::State& state) {
  const char* name = wuxtest::kLibraries[state.range(0)];
  const std::string path = wuxtest::LibraryPath(name);
  long figures[4] = {-1, -1, -1, -1};
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) abort();
    pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      long out[4];
      long rss0 = RollupKb("Rss:");
      long private0 = RollupKb("Private_Clean:") + RollupKb("Private_Dirty:");
      const char* runtime[] = {"libstdc++.so.6", "libgcc_s.so.1", "libcrypto.so.3", "libssl.so.3"};
      for (const char* lib : runtime) dlopen(lib, RTLD_NOW | RTLD_GLOBAL);
      long rss1 = RollupKb("Rss:");
      long private1 = RollupKb("Private_Clean:") + RollupKb("Private_Dirty:");
      void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      long rss2 = RollupKb("Rss:");
      long private2 = RollupKb("Private_Clean:") + RollupKb("Private_Dirty:");
      out[0] = rss1 - rss0;
      out[1] = private1 - private0;
      out[2] = handle != nullptr ? rss2 - rss1 : -1;
      out[3] = handle != nullptr ? private2 - private1 : -1;
      if (write(fds[1], out, sizeof out) != sizeof out) _exit(1);
      _exit(0);
    }
    close(fds[1]);
    if (read(fds[0], figures, sizeof figures) != sizeof figures) figures[2] = -1;
    close(fds[0]);
    waitpid(child, nullptr, 0);
  }
  if (figures[2] < 0) {
    state.SkipWithError(("cannot load " + path + " (run from the build directory)").c_str());
    return;
  }
  state.counters["runtime_rss_kb"] = static_cast<double>(figures[0]);
  state.counters["runtime_private_kb"] = static_cast<double>(figures[1]);
  state.counters["library_rss_kb"] = static_cast<double>(figures[2]);
  state.counters["library_private_kb"] = static_cast<double>(figures[3]);
  state.SetLabel(name);
}
BENCHMARK(BM_LoadLibraryMemory)->DenseRange(0, 2)->Iterations(1);

}  // namespace

namespace {

// Prints the usual table and keeps each benchmark's real time per iteration (ns) and
// counters, from which main prints the ratios after the run. The machines are shared, so
// run with --benchmark_repetitions=5 (or more) and the medians are compared.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the median stands for the benchmark; it comes after the runs.
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
      Figure& figure = figures[run.run_name.str()];
      figure.nanoseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      for (const auto& counter : run.counters) figure.counters[counter.first] = counter.second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  struct Figure {
    double nanoseconds = 0;
    std::map<std::string, double> counters;
  };
  std::map<std::string, Figure> figures;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto time = [&](const std::string& name) {
    auto it = reporter.figures.find(name);
    return it == reporter.figures.end() ? 0.0 : it->second.nanoseconds;
  };
  auto ratio = [&](const char* what, const std::string& measured, const std::string& floor, const char* target) {
    double a = time(measured);
    double b = time(floor);
    if (a > 0 && b > 0) printf("%-44s %6.2fx its floor   (target %s)\n", what, a / b, target);
  };
  printf("\nRatios (time per operation against the plain floor of the same run):\n");
  ratio("round trip, reactor thread + flow hand-off", "BM_RoundTripThreaded/real_time",
        "BM_FloorRoundTripThreaded/real_time", "1.3x");
  ratio("round trip, stepped on the caller's thread", "BM_RoundTripStepped/real_time",
        "BM_FloorRoundTripStepped/real_time", "1.2x");
  const char* methods[] = {"0", "3", "6"};
  for (const char* method : methods) {
    std::string measured = std::string("BM_MarketData/") + method;
    double ns = time(measured);
    double floor = time(std::string("BM_FloorMarketData/") + method);
    if (ns <= 0 || floor <= 0) continue;
    printf("depth market data, method %s: %9.0f packages/s, %6.2fx its floor   (target 1.5M packages/s for method 3)\n",
           method, kMarketDataBatch * 1e9 / ns, ns / floor);
  }
  ratio("zero-run expansion E0 (method 3)", "BM_Expand/3", "BM_FloorExpand", "3x faster than before");
  ratio("zero-run expansion FF (method 6)", "BM_Expand/6", "BM_FloorExpand", "3x faster than before");
  for (int i = 0; i < 3; ++i) {
    auto it = reporter.figures.find("BM_LoadLibraryMemory/" + std::to_string(i) + "/iterations:1");
    if (it == reporter.figures.end()) continue;
    printf("loading %-18s adds %6.0f KB resident (%6.0f KB private); its runtime libraries %6.0f KB\n",
           wuxtest::kLibraries[i], it->second.counters["library_rss_kb"],
           it->second.counters["library_private_kb"], it->second.counters["runtime_rss_kb"]);
  }
  return 0;
}
