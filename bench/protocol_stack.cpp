// Throughput of the FTDC protocol stack (channel layer, XMP framing, compression, FTDC)
// over a local stream socket pair: an order-insert request encoded from its record and
// sent, the same request received and decoded back into its record, and depth market
// data received compressed with each zero-run code and expanded. Packages per second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "channelprotocol/ChannelProtocol.h"
#include "compressprotocol/CompressProtocol.h"
#include "compressprotocol/CompressUtil.h"
#include "event/SelectReactor.h"
#include "flow/CachedFlow.h"
#include "ftdfield/FtdData.h"
#include "ftdprotocol/FTDCProtocol.h"
#include "ftdprotocol/FTDCSubscriber.h"
#include "ftdprotocol/FtdcPackage.h"
#include "network/Channel.h"
#include "support/PairChannel.h"
#include "xmpprotocol/XMPProtocol.h"

#include "MarketDataSamples.h"

using namespace tavir_wux;
using benchsupport::CMarketDataSubscriber;
using benchsupport::EnsureDescriptions;
using benchsupport::SampleMarketData;

namespace {

const uint32_t kTidReqOrderInsert = 0x5020;
const uint32_t kTidRtnDepthMarketData = 0x5071;
const uint16_t kFieldInputOrder = 0x3007;
const uint16_t kFieldDepthMarketData = 0x3051;


// The full stack over one end of a socket pair; the other end is the peer.
struct Stack {
  Stack() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) abort();
    peer = fds[1];
    // Only the peer end is made non-blocking; fds[0] goes to the channel as it is, and the stack
    // reads it only when HandleInput is called.
    fcntl(peer, F_SETFL, fcntl(peer, F_GETFL) | O_NONBLOCK);
    // Send buffers of 4 << 20 bytes (4 MiB, possibly capped by the kernel) on both ends, so a
    // whole batch of frames from Feed, or an encoded request, can queue without the sender
    // stalling.
    int size = 4 << 20;
    setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
    setsockopt(peer, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
    CChannelProtocol::SetCacheBlockCount(10);
    channel.reset(new wuxtest::PairChannel(CHANNEL_STREAM, fds[0]));
    channelLayer.reset(new CChannelProtocol(&reactor, channel.get(), 4358));
    xmp.reset(new CXMPProtocol(&reactor));
    // The layers are stacked bottom up, each attached onto the one below, with FTDC on top. Bytes
    // read by channelLayer pass up through XMP and compression to FTDC, and sends go down the same
    // chain.
    xmp->AttachLower(channelLayer.get(), 0);
    compress.reset(new CCompressProtocol(&reactor));
    compress->AttachLower(xmp.get(), 2);
    ftdc.reset(new CFTDCProtocol(&reactor));
    ftdc->AttachLower(compress.get(), 1);
  }
  // Layers are released top first, each before the lower layer it was attached to; only then is
  // the channel dropped, the peer closed and one reactor pass run.
  ~Stack() {
    ftdc.reset();
    compress.reset();
    xmp.reset();
    channelLayer.reset();
    channel.reset();
    close(peer);
    reactor.RunOnePass();
  }
  // Reads and discards all the stack has sent, until recv returns nothing, an error or end of
  // stream. This keeps the peer's receive buffer from filling and stalling later sends.
  void DrainPeer() {
    char buffer[65536];
    while (recv(peer, buffer, sizeof(buffer), MSG_DONTWAIT) > 0) {
    }
  }

  CSelectReactor reactor{true};
  int peer;
  std::unique_ptr<wuxtest::PairChannel> channel;
  std::unique_ptr<CChannelProtocol> channelLayer;
  std::unique_ptr<CXMPProtocol> xmp;
  std::unique_ptr<CCompressProtocol> compress;
  std::unique_ptr<CFTDCProtocol> ftdc;
};

CFTDZenqInputOrderField SampleOrder() {
  CFTDZenqInputOrderField order;
  strcpy(order.BrokerID, "9999");
  strcpy(order.ExchangeID, "SHFE");
  strcpy(order.InvestorID, "00001234");
  strcpy(order.UserID, "00001234");
  strcpy(order.InstrumentID, "rb2510");
  strcpy(order.UserOrderLocalID, "000000000042");
  order.OrderPriceType = '2';
  order.Direction = '0';
  order.OffsetFlag = '0';
  order.HedgeFlag = '1';
  order.LimitPrice = 3456.0;
  order.Volume = 3;
  order.TimeCondition = '3';
  order.VolumeCondition = '1';
  order.MinVolume = 1;
  return order;
}

// The FTDC package of one record: header, then the record as its field.
template <class T>
void PrepareRecord(CFTDCPackage* package, uint32_t tid, uint16_t fieldId, const T& record, uint16_t series,
                   uint32_t number) {
  TFTDCHeader* header = package->PreparePackage(tid, FTDC_CHAIN_LAST);
  header->SetRequestId(42);
  header->SetSequenceSeries(series);
  header->SetSequenceNumber(number);
  const CFieldDescribe& describe = T::m_Describe;
  // The field is sized by the describe's stream size, narrowed to 16 bits, and StructToStream
  // writes the record into it.
  char* body = package->AddField(fieldId, static_cast<uint16_t>(describe.m_nStreamSize));
  describe.StructToStream(&record, body, false);
  package->MakePackage();
}

// Wire frames (XMP, compression header with method, FTDC) of count packages.
template <class T>
std::string Frames(uint32_t tid, uint16_t fieldId, const T& record, uint16_t series, int count, uint8_t method) {
  std::string wire;
  CFTDCPackage package;
  package.ConstructAllocate(4000, 1000);
  // Scratch space for one compressed body. The length goes in as its capacity and comes back as
  // the compressed size.
  std::vector<char> squeezed(8192);
  for (int i = 0; i < count; ++i) {
    // Packages are numbered 1 to count within the series, so each call of Frames yields a batch
    // numbered from 1.
    PrepareRecord(&package, tid, fieldId, record, series, static_cast<uint32_t>(i + 1));
    std::string body(package.Address(), package.Length());
    if (method != COMPRESS_METHOD_NONE) {
      unsigned int length = static_cast<unsigned int>(squeezed.size());
      if (method == COMPRESS_METHOD_ZERO_RUN_E0) {
        CompressUtil::CompressZeroRunE0(body.data(), body.size(), squeezed.data(), &length);
      } else {
        CompressUtil::CompressZeroRunFF(body.data(), body.size(), squeezed.data(), &length);
      }
      body.assign(squeezed.data(), length);
    }
    // The braced strings are initializer lists, not count-and-char: {2,0,hi,lo} is 4 bytes and
    // {1,method} is 2. The content length counts those 2 bytes plus the body, high byte first. For
    // example, a 400-byte body gives 402, written as 0x01 0x92. It must stay below 65536.
    size_t content = body.size() + 2;
    wire += std::string{2, 0, static_cast<char>(content >> 8), static_cast<char>(content & 0xFF)};
    wire += std::string{1, static_cast<char>(method)};
    wire += body;
  }
  return wire;
}

// Decodes the first field of every response back into a record.
class COrderResponses : public CProtocolCallback {
 public:
  int HandlePackage(CPackage* package, CProtocol*) override {
    CFTDCPackage* ftdc = static_cast<CFTDCPackage*>(package);
    CFTDZenqInputOrderField order;
    // Only packages whose order field is retrieved (GetSingleField above zero) count as decoded.
    // The callback returns 0 for every package.
    if (ftdc->GetSingleField(&CFTDZenqInputOrderField::m_Describe, &order) > 0) ++decoded;
    benchmark::DoNotOptimize(order);
    return 0;
  }
  int64_t decoded = 0;
};

// Pushes the wire into the stack in whatever pieces the peer's socket accepts. After each attempt
// HandleInput reads from the stack's end, which frees room for the next send. The last call picks
// up bytes from the final send.
void Feed(Stack* stack, const std::string& wire) {
  size_t sent = 0;
  while (sent < wire.size()) {
    ssize_t n = send(stack->peer, wire.data() + sent, wire.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) sent += n;
    stack->channelLayer->HandleInput();
  }
  stack->channelLayer->HandleInput();
}

void BM_EncodeOrderInsert(benchmark::State& state) {
  EnsureDescriptions();
  Stack stack;
  CCachedFlow flow(false, 10000, 16384, 10);
  // The flow is published on FTDC, so PublishSend takes the packages appended to it and sends them
  // down through channelLayer.
  stack.ftdc->Publish(&flow, 1, 0, false);
  CFTDCPackage package;
  package.ConstructAllocate(4000, 1000);
  const CFTDZenqInputOrderField order = SampleOrder();
  for (auto _ : state) {
    // Each iteration rebuilds the same request, with series and number 0, and appends it to the
    // flow.
    PrepareRecord(&package, kTidReqOrderInsert, kFieldInputOrder, order, 0, 0);
    flow.Append(package.Address(), package.Length());
    stack.ftdc->PublishSend(true, stack.channelLayer.get());
    // Discarding what was sent each iteration keeps the peer's buffer from filling over millions
    // of iterations.
    stack.DrainPeer();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeOrderInsert);

void BM_DecodeOrderInsert(benchmark::State& state) {
  EnsureDescriptions();
  Stack stack;
  COrderResponses responses;
  stack.ftdc->SetPackageCallback(&responses);
  const int batch = 64;
  // The 64 uncompressed frames are built once, outside the loop, so the timing covers only
  // reading, unframing and decoding.
  const std::string wire =
      Frames(kTidReqOrderInsert, kFieldInputOrder, SampleOrder(), 0, batch, COMPRESS_METHOD_NONE);
  for (auto _ : state) Feed(&stack, wire);
  // Every iteration must yield all 64 records; any shortfall marks the run as failed rather than
  // reporting a lower rate.
  if (responses.decoded != static_cast<int64_t>(state.iterations()) * batch) state.SkipWithError("packages lost");
  state.SetItemsProcessed(responses.decoded);
}
BENCHMARK(BM_DecodeOrderInsert);

void BM_ExpandMarketData(benchmark::State& state) {
  EnsureDescriptions();
  Stack stack;
  CMarketDataSubscriber subscriber;
  stack.ftdc->RegisterSubscriber(&subscriber);
  const int batch = 64;
  // The compression method comes from the benchmark's argument. The label reads FF for any method
  // other than E0.
  const uint8_t method = static_cast<uint8_t>(state.range(0));
  const std::string wire =
      Frames(kTidRtnDepthMarketData, kFieldDepthMarketData, SampleMarketData(), 3, batch, method);
  for (auto _ : state) {
    subscriber.count = 0;  // the batch is numbered from 1 again
    Feed(&stack, wire);
  }
  if (subscriber.decoded != static_cast<int64_t>(state.iterations()) * batch) state.SkipWithError("packages lost");
  state.SetItemsProcessed(subscriber.decoded);
  state.SetLabel(method == COMPRESS_METHOD_ZERO_RUN_E0 ? "zero-run E0" : "zero-run FF");
}
BENCHMARK(BM_ExpandMarketData)->Arg(COMPRESS_METHOD_ZERO_RUN_E0)->Arg(COMPRESS_METHOD_ZERO_RUN_FF);

}  // namespace
