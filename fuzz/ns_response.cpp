// libFuzzer target: arbitrary name-server bytes through the engine's name-server session
// (channel layer and the name-server framing over a stream) into the factory that parses
// the answer, replaces its fronts and keeps the symbol. Must never crash, read or write
// out of bounds, stop the process on a front location, or stop making progress. Nothing
// connects: the factory's passes are never run.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "channelprotocol/ChannelProtocol.h"
#include "event/SelectReactor.h"
#include "support/PairChannel.h"
#include "vimboapi/zenquserapi/NsSessionFactory.h"

using namespace tavir_wux;

namespace {

class CFuzzFactory : public CNsSessionFactory {
 public:
  explicit CFuzzFactory(CReactor* reactor) : CNsSessionFactory(reactor, 1, "TraderApi") {}
  CSession* CreateSession(CChannel*, int) override { return nullptr; }
  // Takes the channel as the exchange in progress, as a connected name server would be.
  CNsSession* Adopt(CChannel* channel) {
    m_pNsSession = new CNsSession(m_pReactor, channel);
    m_pNsSession->SetNsSessionCallback(this);
    return m_pNsSession;
  }
  CNsSession* Current() const { return m_pNsSession; }
};

CSelectReactor* Reactor() {
  static CSelectReactor reactor(true);
  return &reactor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Skipped locations and port-0 fronts print a line each; libFuzzer reports on standard
  // error, so standard output is dropped rather than flooding the log.
  static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
  (void)quiet;
  CChannelProtocol::SetCacheBlockCount(1);
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) abort();
  CReactor* reactor = Reactor();
  {
    CFuzzFactory factory(reactor);
    // Owned by the session from here on.
    CNsSession* session = factory.Adopt(new wuxtest::PairChannel(CHANNEL_STREAM, fds[0]));
    // In pieces of up to 1000 bytes, as a name server may send them.
    const size_t piece = 1000;
    size_t sent = 0;
    int idle = 0;
    while (factory.Current() == session) {
      if (sent < size) {
        size_t n = size - sent < piece ? size - sent : piece;
        if (send(fds[1], data + sent, n, MSG_NOSIGNAL) != static_cast<ssize_t>(n)) abort();
        sent += n;
      }
      if (session->HandleInput() < 0) break;
      if (sent == size && ++idle > 8) break;
    }
    // A session the factory let go (an answer) is deleted here; one it still holds
    // (malformed or incomplete bytes) goes with the factory.
    if (factory.Current() != session) delete session;
    volatile size_t sink = factory.GetNsSymbol().size();
    (void)sink;
  }
  close(fds[1]);
  reactor->RunOnePass();  // drains the timer requests of the handlers just destroyed
  return 0;
}
