// Test support: plain IPv4 datagram sockets beside the channels under test - a bound
// socket, a pair of adjacent free ports, sending and a bounded receive, and whether this
// machine carries multicast on the loopback interface. One thread at a time; the caller
// owns and closes every socket these return.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "support/SocketProbe.h"

namespace wuxtest {

// The host that binds a datagram socket to every address.
const char kAnyAddress[] = "0.0.0.0";

// A datagram socket bound to host:port (port 0: any free one), or -1 when the bind fails.
inline int BoundUdpSocket(int port, const char* host = "127.0.0.1") {
  int s = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = inet_addr(host);
  a.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return -1;
  }
  return s;
}

// A port P such that P and P + 1 are both free for UDP on host just now.
inline int FreePortPair(const char* host = "127.0.0.1") {
  for (int attempt = 0; attempt < 100; ++attempt) {
    int first = BoundUdpSocket(0, host);
    int port = LocalPort(first);
    int second = port < 65535 ? BoundUdpSocket(port + 1, host) : -1;
    close(first);
    if (second >= 0) {
      close(second);
      return port;
    }
  }
  return -1;
}

// Sends bytes as one datagram to host:port; whether all of it went.
inline bool SendTo(int s, int port, const std::string& bytes, const char* host = "127.0.0.1") {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = inet_addr(host);
  to.sin_port = htons(static_cast<uint16_t>(port));
  return sendto(s, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
         static_cast<ssize_t>(bytes.size());
}

// The next datagram, or "" when none comes within waitMs.
inline std::string ReceiveFrom(int s, int waitMs) {
  pollfd entry = {s, POLLIN, 0};
  if (poll(&entry, 1, waitMs) != 1) return "";
  char buffer[8192];
  ssize_t n = recv(s, buffer, sizeof buffer, 0);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : "";
}

// A group of its own for this test process and the use n, so that parallel runs do not
// hear each other even where they happen to pick the same port.
inline std::string ProcessGroup(int n) {
  unsigned pid = static_cast<unsigned>(getpid());
  return "239." + std::to_string(n) + "." + std::to_string((pid >> 8) & 0xff) + "." + std::to_string(pid & 0xff);
}

// Whether this machine carries a datagram sent to group on the loopback interface to a
// member on the same interface. The member is bound to any address: one bound to the
// loopback address would never see a datagram sent to the group.
inline bool LoopbackMulticastWorks(const std::string& group) {
  int member = BoundUdpSocket(0, kAnyAddress);
  int probe = socket(AF_INET, SOCK_DGRAM, 0);
  ip_mreq membership{};
  membership.imr_multiaddr.s_addr = inet_addr(group.c_str());
  membership.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
  in_addr loopback;
  loopback.s_addr = htonl(INADDR_LOOPBACK);
  bool works = false;
  if (setsockopt(member, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) == 0 &&
      setsockopt(probe, IPPROTO_IP, IP_MULTICAST_IF, &loopback, sizeof loopback) == 0 &&
      SendTo(probe, LocalPort(member), "probe", group.c_str())) {
    works = ReceiveFrom(member, 5000) == "probe";
  }
  close(member);
  close(probe);
  return works;
}

}  // namespace wuxtest
