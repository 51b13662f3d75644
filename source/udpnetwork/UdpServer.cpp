/*
 * Opens and binds a UDP socket on the service's port when constructed, then hands that socket out
 * once as a channel whose peer is the service host at port+1. m_bHandedOut decides who closes the
 * socket: the server before Accept, the channel after.
 */
#include "udpnetwork/UdpServer.h"

#include <sys/socket.h>

#include "event/FatalError.h"
#include "network/ServiceName.h"
#include "network/SocketOps.h"
#include "platform/Socket.h"
#include "udpnetwork/UdpChannel.h"

namespace tavir_wux {

CUdpServer::CUdpServer(CServiceName* name)
    : CServerBase(name), m_nSocket(-1), m_pOwnName(new CServiceName(name->GetLocation())), m_bHandedOut(false) {
  m_nSocket = platform::OpenSocket(AF_INET, SOCK_DGRAM, 0);
  int on = 1;
  setsockopt(m_nSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  setsockopt(m_nSocket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  if (!BindWildcard(m_nSocket, AF_INET, m_pOwnName->GetPort())) {
    ChannelError("udp bind fail");
  }
}

CUdpServer::~CUdpServer() {
  // Once handed out the channel owns the socket; closing it here would close it under the channel.
  if (!m_bHandedOut) platform::CloseSocket(m_nSocket);
  delete m_pOwnName;
}

CChannel* CUdpServer::Accept() {
  if (m_bHandedOut) return nullptr;
  m_bHandedOut = true;
  // The uint16_t cast wraps, so port 65535 gives peer port 0.
  return new CUdpChannel(m_nSocket, m_pOwnName->GetHost(), static_cast<uint16_t>(m_pOwnName->GetPort() + 1));
}

}  // namespace tavir_wux
