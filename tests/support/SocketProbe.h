// Test support: looking at a socket from a test - the port it is bound to, and a bounded
// wait until it has something to read. Any thread; owns nothing.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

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

}  // namespace wuxtest
