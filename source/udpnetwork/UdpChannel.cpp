/*
 * Wraps a UDP socket as a datagram channel: the constructor makes the socket non-blocking and
 * fixes the IPv4 peer that every write goes to, and each read records the IPv4 sender of the
 * datagram it took, which GetRemoteName, GetRemotePort and GetRemoteIp then report. The socket is
 * closed through Disconnect, also from the destructor.
 */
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
  // Stays empty until GetRemoteName fills it.
  m_RemoteName[0] = '\0';
  if (!platform::SetNonBlocking(socket)) {
    ChannelError("Can not set FIONBIO\n");
  }
  memset(&m_Peer, 0, sizeof m_Peer);
  m_Peer.sin_family = AF_INET;
  m_Peer.sin_port = htons(static_cast<uint16_t>(port));
  // inet_addr parses dotted text only and already returns network order, so no htonl is needed.
  m_Peer.sin_addr.s_addr = inet_addr(host);
}

CUdpChannel::~CUdpChannel() { Disconnect(); }

const char* CUdpChannel::GetRemoteName() {
  in_addr address;
  address.s_addr = m_nSenderIp;
  // m_nSenderIp is kept in network order, the form in_addr expects, and 64 bytes is far more than
  // the 16 an IPv4 text takes with its NUL.
  inet_ntop(AF_INET, &address, m_RemoteName, sizeof m_RemoteName);
  return m_RemoteName;
}

int CUdpChannel::ReadImp(int size, char* buffer) {
  sockaddr_storage sender;
  socklen_t length = 0;
  int n = ReceiveDatagram(GetId(), size, buffer, "CUdpChannel", &sender, &length);
  // A dropped datagram still names its sender.
  if (length >= sizeof(sockaddr_in) && sender.ss_family == AF_INET) {
    const sockaddr_in* v4 = reinterpret_cast<const sockaddr_in*>(&sender);
    // The address stays in network order while the port is turned to host order, so wire bytes
    // 0x1F 0x90 give 8080.
    m_nSenderIp = v4->sin_addr.s_addr;
    m_nSenderPort = ntohs(v4->sin_port);
  }
  return n;
}

int CUdpChannel::WriteImp(int length, const char* data) {
  // MSG_NOSIGNAL keeps a failed send from raising SIGPIPE.
  return SocketWriteResult(sendto(GetId(), data, static_cast<size_t>(length), MSG_NOSIGNAL,
                                  reinterpret_cast<sockaddr*>(&m_Peer), sizeof m_Peer),
                           LOG_WARNING);
}

bool CUdpChannel::DisconnectImp() {
  platform::CloseSocket(GetId());
  return false;
}

}  // namespace tavir_wux
