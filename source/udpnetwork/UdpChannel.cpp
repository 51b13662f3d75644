#include "udpnetwork/UdpChannel.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cstring>

#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "network/SocketOps.h"
#include "platform/Socket.h"

namespace tavir_wux {

CUdpChannel::CUdpChannel(int socket, const char* host, int port)
    : CChannel(CHANNEL_DATAGRAM, socket), m_nSenderIp(0), m_nSenderPort(0) {
  m_RemoteName[0] = '\0';
  if (!platform::SetNonBlocking(socket)) {
    ChannelError("Can not set FIONBIO\n");
  }
  memset(&m_Peer, 0, sizeof m_Peer);
  m_Peer.sin_family = AF_INET;
  m_Peer.sin_port = htons(static_cast<uint16_t>(port));
  m_Peer.sin_addr.s_addr = inet_addr(host);
}

CUdpChannel::~CUdpChannel() { Disconnect(); }

const char* CUdpChannel::GetRemoteName() {
  in_addr address;
  address.s_addr = m_nSenderIp;
  inet_ntop(AF_INET, &address, m_RemoteName, sizeof m_RemoteName);
  return m_RemoteName;
}

int CUdpChannel::ReadImp(int size, char* buffer) {
  sockaddr_in sender;
  socklen_t length = sizeof sender;
  // MSG_TRUNC makes the result the datagram's full length, so a datagram cut to the
  // buffer is seen as such.
  ssize_t n = recvfrom(GetId(), buffer, static_cast<size_t>(size), MSG_TRUNC, reinterpret_cast<sockaddr*>(&sender),
                       &length);
  if (n < 0) {
    int error = platform::SocketError();
    return (IsWouldBlock(error) || error == 0) ? 0 : -1;
  }
  if (length >= sizeof(sockaddr_in) && sender.sin_family == AF_INET) {
    m_nSenderIp = sender.sin_addr.s_addr;
    m_nSenderPort = ntohs(sender.sin_port);
  }
  if (n == 0 || n > size) {
    // A stray empty or oversize datagram says nothing about the channel: drop it and keep
    // receiving, rather than ending the session.
    CEventMonitor::ReportEvent(LOG_WARNING, "wux_frame", "CUdpChannel discarded a datagram of %ld bytes (buffer %d)",
                               static_cast<long>(n), size);
    return 0;
  }
  return static_cast<int>(n);
}

int CUdpChannel::WriteImp(int length, const char* data) {
  ssize_t n = sendto(GetId(), data, static_cast<size_t>(length), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&m_Peer),
                     sizeof m_Peer);
  if (n > 0) return static_cast<int>(n);
  if (n == 0) return -1;
  int error = platform::SocketError();
  if (IsWouldBlock(error)) return 0;
  CEventMonitor::ReportEvent(LOG_WARNING, "wux_frame", "GET_LAST_SOCK_ERROR()=%d", error);
  return -1;
}

bool CUdpChannel::DisconnectImp() {
  platform::CloseSocket(GetId());
  return false;
}

}  // namespace tavir_wux
