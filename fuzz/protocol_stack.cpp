// libFuzzer target: arbitrary peer bytes through the receive path of both stacks the
// framework builds - channel layer, XMP framing, compression and FTDC over a stream, and
// FTDC straight on the channel layer over datagrams - with a subscribed series and a
// session that disconnects on every error event, as the sessions do. Must never crash,
// read or write out of bounds, or stop making progress.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "channelprotocol/ChannelProtocol.h"
#include "compressprotocol/CompressProtocol.h"
#include "event/SelectReactor.h"
#include "ftdprotocol/FTDCProtocol.h"
#include "ftdprotocol/FTDCSubscriber.h"
#include "ftdprotocol/FtdcPackage.h"
#include "network/Channel.h"
#include "support/PairChannel.h"
#include "xmpprotocol/XMPProtocol.h"

using namespace tavir_wux;

namespace {


class CSubscriber : public CFTDCSubscriber {
 public:
  explicit CSubscriber(int count) : m_nCount(count) {}
  void SetCommPhaseNo(uint16_t) override {}
  uint16_t GetSequenceSeries() override { return 2; }
  int GetReceivedCount() override { return m_nCount; }
  int HandleMessage(CFTDCPackage* package) override {
    Touch(package);
    ++m_nCount;
    return 0;
  }
  // Reads every byte handed up, so that a view past its buffer shows.
  static void Touch(CPackage* package) {
    unsigned char sum = 0;
    for (int i = 0; i < package->Length(); ++i) sum += static_cast<unsigned char>(package->Address()[i]);
    g_nSink += sum;
  }
  static volatile unsigned g_nSink;

 private:
  int m_nCount;
};

volatile unsigned CSubscriber::g_nSink = 0;

class CResponses : public CProtocolCallback {
 public:
  int HandlePackage(CPackage* package, CProtocol*) override {
    CSubscriber::Touch(package);
    return 0;
  }
};

// Disconnects as a session does: the channel closes and the FTDC end points go.
class CSession : public CEventHandler {
 public:
  CSession(CReactor* reactor, CChannel* channel) : CEventHandler(reactor), m_pChannel(channel) {}
  int HandleEvent(int, uint32_t, void*) override {
    if (ftdc != nullptr) ftdc->Clear();
    m_pChannel->Disconnect();
    disconnected = true;
    return 0;
  }
  CFTDCProtocol* ftdc = nullptr;
  bool disconnected = false;

 private:
  CChannel* m_pChannel;
};

CSelectReactor* Reactor() {
  static CSelectReactor reactor(true);
  return &reactor;
}

void Run(bool stream, int subscriberCount, const uint8_t* data, size_t size) {
  int fds[2];
  if (socketpair(AF_UNIX, stream ? SOCK_STREAM : SOCK_DGRAM, 0, fds) != 0) abort();
  CReactor* reactor = Reactor();
  {
    wuxtest::PairChannel channel(stream ? CHANNEL_STREAM : CHANNEL_DATAGRAM, fds[0]);
    CSession session(reactor, &channel);
    CSubscriber subscriber(subscriberCount);
    CResponses responses;
    CChannelProtocol channelLayer(reactor, &channel, stream ? 4358 : 4352);
    channelLayer.SetSession(&session);
    std::unique_ptr<CXMPProtocol> xmp;
    std::unique_ptr<CCompressProtocol> compress;
    CFTDCProtocol ftdc(reactor);
    if (stream) {
      xmp.reset(new CXMPProtocol(reactor));
      xmp->AttachLower(&channelLayer, 0);
      xmp->SetSession(&session);
      compress.reset(new CCompressProtocol(reactor));
      compress->AttachLower(xmp.get(), 2);
      ftdc.AttachLower(compress.get(), 1);
    } else {
      ftdc.AttachLower(&channelLayer, 0);
    }
    ftdc.SetSession(&session);
    ftdc.SetPackageCallback(&responses);
    ftdc.RegisterSubscriber(&subscriber);
    session.ftdc = &ftdc;

    // Stream: the bytes in pieces of up to 3000; datagrams: up to 1500 each.
    const size_t piece = stream ? 3000 : 1500;
    size_t sent = 0;
    int idle = 0;
    while (!session.disconnected) {
      if (sent < size) {
        size_t n = size - sent < piece ? size - sent : piece;
        if (send(fds[1], data + sent, n, MSG_NOSIGNAL) != static_cast<ssize_t>(n)) abort();
        sent += n;
      }
      int result = channelLayer.HandleInput();
      if (result < 0) {
        // A pass that ends early without ending the connection would leave its package
        // in front of every later one.
        if (!session.disconnected) abort();
        break;
      }
      // Every input event either ends the connection or consumes what it read, so once
      // everything is sent a few more events must find nothing.
      if (sent == size && ++idle > 8) break;
    }
    xmp.reset();
    compress.reset();
  }
  close(fds[1]);
  reactor->RunOnePass();  // drains the timer requests of the layers just destroyed
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  CChannelProtocol::SetCacheBlockCount(1);
  // The first byte picks the stack and the subscriber's count.
  const bool stream = (data[0] & 1) == 0;
  const int count = data[0] >> 1;
  Run(stream, count, data + 1, size - 1);
  return 0;
}
