// zenq_testfront: a local test front playing a plausible exchange for the demos.
//   zenq_testfront [port [compression method [market topic]]]
// Listens on 127.0.0.1:port (0: a port the system chooses, printed at start), compresses
// what it sends with method 0, 3 or 6, and sends market data on the market topic (100 by
// default). Moves the followed markets every 500 ms; ends on SIGINT or SIGTERM.
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "startup/WuxRegister.h"
#include "testfront/DemoExchange.h"

namespace {

// A whole decimal number in [low, high], or false.
bool ParseNumber(const char* text, long low, long high, long* value) {
  char* end = nullptr;
  errno = 0;
  long parsed = strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || parsed < low || parsed > high) return false;
  *value = parsed;
  return true;
}

int Usage() {
  fprintf(stderr, "usage: zenq_testfront [port (0-65535) [compression method (0, 3 or 6) [market topic (1-65535)]]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long port = 0, method = 0, topic = 100;
  if (argc > 4) return Usage();
  if (argc > 1 && !ParseNumber(argv[1], 0, 65535, &port)) return Usage();
  if (argc > 2 && (!ParseNumber(argv[2], 0, 6, &method) || (method != 0 && method != 3 && method != 6))) {
    return Usage();
  }
  if (argc > 3 && !ParseNumber(argv[3], 1, 65535, &topic)) return Usage();

  // Blocked before any thread starts, so that only the wait below takes them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  tavir_wux::CWuxRegister::Init();
  {
    tavir_wux::CDemoExchange demo(static_cast<int>(port), static_cast<uint8_t>(method), static_cast<uint16_t>(topic));
    printf("zenq_testfront listening on %s, market topic %ld\n", demo.Front().Location().c_str(), topic);
    fflush(stdout);
    const timespec tick = {0, 500 * 1000 * 1000};
    for (;;) {
      int signal = sigtimedwait(&stops, nullptr, &tick);
      if (signal == SIGINT || signal == SIGTERM) break;
      demo.Exchange().Tick();
    }
  }
  tavir_wux::CWuxRegister::Exit();
  return 0;
}
