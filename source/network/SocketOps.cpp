#include "network/SocketOps.h"

#include <netinet/in.h>

#include <cstdint>
#include <cstring>

#include "event/EventMonitor.h"
#include "platform/Socket.h"

namespace tavir_wux {

int SocketWriteResult(ssize_t sent, int failureLevel) {
  if (sent > 0) return static_cast<int>(sent);
  if (sent == 0) return -1;
  int error = platform::SocketError();
  if (IsWouldBlock(error)) return 0;
  CEventMonitor::ReportEvent(failureLevel, "wux_frame", "GET_LAST_SOCK_ERROR()=%d", error);
  return -1;
}

int ReceiveDatagram(int socket, int size, char* buffer, const char* channelName, sockaddr_storage* sender,
                    socklen_t* senderLength) {
  *senderLength = sizeof *sender;
  // MSG_TRUNC makes the result the datagram's full length, so a datagram cut to the
  // buffer is seen as such.
  ssize_t n = recvfrom(socket, buffer, static_cast<size_t>(size), MSG_TRUNC, reinterpret_cast<sockaddr*>(sender),
                       senderLength);
  if (n < 0) {
    int error = platform::SocketError();
    *senderLength = 0;
    return (IsWouldBlock(error) || error == 0) ? 0 : -1;
  }
  if (n == 0 || n > size) {
    // A stray empty or oversize datagram says nothing about the channel (and on a group
    // must not end the market data): drop it and keep receiving.
    CEventMonitor::ReportEvent(LOG_WARNING, "wux_frame", "%s discarded a datagram of %ld bytes (buffer %d)", channelName,
                               static_cast<long>(n), size);
    return 0;
  }
  return static_cast<int>(n);
}

bool BindWildcard(int socket, int family, int port) {
  if (family == AF_INET6) {
    sockaddr_in6 local;
    memset(&local, 0, sizeof local);
    local.sin6_family = AF_INET6;
    local.sin6_addr = in6addr_any;
    local.sin6_port = htons(static_cast<uint16_t>(port));
    return bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
  }
  sockaddr_in local;
  memset(&local, 0, sizeof local);
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_ANY);
  local.sin_port = htons(static_cast<uint16_t>(port));
  return bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
}

}  // namespace tavir_wux
