// Test support: looking at a socket from a test - the port it is bound to, a bounded wait
// until it has something to read, and a loopback port that refuses connections. Any
// thread; owns nothing.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wuxtest {

// The local port of an IPv4 or IPv6 socket (0 when it is not bound).
inline int LocalPort(int socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  return address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                                       : ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

// Whether the socket becomes readable (or reports an error or hang-up) within five
// seconds: a bound for a test that would otherwise hang, never a timing under test.
inline bool WaitReadable(int socket) {
  pollfd entry = {socket, POLLIN, 0};
  return poll(&entry, 1, 5000) == 1;
}

// A loopback port with nothing listening on it just now: connects are refused at once.
inline int RefusingPort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

}  // namespace wuxtest
