#include "udpnetwork/UdpClient.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

#include "event/FatalError.h"
#include "network/ServiceName.h"
#include "udpnetwork/UdpChannel.h"

namespace tavir_wux {

CChannel* CUdpClient::Connect(CServiceName* name) {
  int sock = socket(AF_INET, SOCK_DGRAM, 0);
  int on = 1;
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  setsockopt(sock, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  sockaddr_in local;
  memset(&local, 0, sizeof local);
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_ANY);
  // 16-bit arithmetic: the client of port 65535 binds port 0, a port the system picks.
  local.sin_port = htons(static_cast<uint16_t>(name->GetPort() + 1));
  if (bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
    ChannelError("udp bind fail");
  }
  return new CUdpChannel(sock, name->GetHost(), name->GetPort());
}

}  // namespace tavir_wux
