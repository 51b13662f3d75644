/*
 * Wraps a connected TCP socket. The constructor makes the socket non-blocking, turns Nagle's
 * algorithm off and stores both addresses as text. Reads map recv's results onto the channel's
 * 0/-1 convention, and writes send with MSG_NOSIGNAL.
 */
#include "tcpnetwork/TcpChannel.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstring>
#include <string>

#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "network/SocketOps.h"
#include "platform/Socket.h"

namespace tavir_wux {

namespace {

void CopyAddressText(const std::string& text, char* to, size_t size) {
  // Copies at most size-1 characters and always terminates: a 70-character address in a 64-byte
  // field keeps 63 characters.
  size_t n = text.size() < size - 1 ? text.size() : size - 1;
  memcpy(to, text.data(), n);
  to[n] = '\0';
}

}  // namespace

CTcpChannel::CTcpChannel(int socket) : CChannel(CHANNEL_STREAM, socket), m_nRemotePort(0) {
  m_LocalName[0] = '\0';
  m_RemoteName[0] = '\0';
  if (!platform::SetNonBlocking(socket)) {
    ChannelError("Can not set FIONBIO\n");
  }
  int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);  // failure ignored

  sockaddr_storage address;
  socklen_t length = sizeof address;
  std::string text;
  int port = 0;
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
      SockAddrToText(reinterpret_cast<sockaddr*>(&address), &text, &port)) {
    CopyAddressText(text, m_RemoteName, sizeof m_RemoteName);
    m_nRemotePort = static_cast<uint16_t>(port);
  }
  // length is reset because getpeername shortened it to the size of the peer's address.
  length = sizeof address;
  if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
      SockAddrToText(reinterpret_cast<sockaddr*>(&address), &text, &port)) {
    CopyAddressText(text, m_LocalName, sizeof m_LocalName);
  }
}

CTcpChannel::~CTcpChannel() { Disconnect(); }

int CTcpChannel::ReadImp(int size, char* buffer) {
  ssize_t n = recv(GetId(), buffer, static_cast<size_t>(size), 0);
  if (n > 0) return static_cast<int>(n);
  if (n == 0) return -1;  // the peer closed the connection
  // A read that would block, or finds no error recorded, gives 0, meaning nothing yet. Any other
  // error gives -1, the same as a close.
  int error = platform::SocketError();
  return (IsWouldBlock(error) || error == 0) ? 0 : -1;
}

int CTcpChannel::WriteImp(int length, const char* data) {
  return SocketWriteResult(send(GetId(), data, static_cast<size_t>(length), MSG_NOSIGNAL), LOG_WARNING);
}

bool CTcpChannel::DisconnectImp() {
  platform::CloseSocket(GetId());
  return false;
}

}  // namespace tavir_wux
