#include "udpnetwork/UdpClient.h"
#include "platform/Socket.h"

#include <sys/socket.h>

#include "event/FatalError.h"
#include "network/ServiceName.h"
#include "network/SocketOps.h"
#include "udpnetwork/UdpChannel.h"

namespace tavir_wux {

CChannel* CUdpClient::Connect(CServiceName* name) {
  int sock = platform::OpenSocket(AF_INET, SOCK_DGRAM, 0);
  int on = 1;
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  setsockopt(sock, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  // 16-bit arithmetic: the client of port 65535 binds port 0, a port the system picks.
  if (!BindWildcard(sock, AF_INET, name->GetPort() + 1)) {
    ChannelError("udp bind fail");
  }
  return new CUdpChannel(sock, name->GetHost(), name->GetPort());
}

}  // namespace tavir_wux
