// Test support: a connected loopback TCP pair, both ends blocking and closed at scope end.
// One thread at a time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wuxtest {

struct LoopbackPair {
  int a = -1;  // connecting end
  int b = -1;  // accepted end
  LoopbackPair() {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener, 1) == 0 &&
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      a = socket(AF_INET, SOCK_STREAM, 0);
      if (connect(a, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        b = accept(listener, nullptr, nullptr);
      }
    }
    close(listener);
  }
  ~LoopbackPair() {
    if (a >= 0) close(a);
    if (b >= 0) close(b);
  }
  LoopbackPair(const LoopbackPair&) = delete;
  LoopbackPair& operator=(const LoopbackPair&) = delete;
};

}  // namespace wuxtest
